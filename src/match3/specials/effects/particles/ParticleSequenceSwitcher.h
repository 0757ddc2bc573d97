#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class ParticleSequence;

/// Keeps exactly one of several sequences enabled.
class ParticleSequenceSwitcher : public Component {
public:
    static void Describe(TypeBuilder<ParticleSequenceSwitcher>& type);

    /// Goes on to the next.
    void Switch();
    /// Takes all the sequences of its own object.
    void Reset();

    void OnCreate() override;

    std::vector<Ref<ParticleSequence>> components;

private:
    int m_current = 0;
    int m_count = 0;
};

} // namespace Match3Engine
