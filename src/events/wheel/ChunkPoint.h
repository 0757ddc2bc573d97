#pragma once

#include "core/Basics.h"

/// A peg on the rim of the wheel of fortune, which clicks when the pointer strikes it, at most once in a while.
class ChunkPoint : public Component {
public:
    static constexpr float QuietSeconds = 0.8f;
    /// How near, in degrees about the wheel's centre, the pointer comes to a peg that it strikes.
    static constexpr float ContactDegrees = 4;

    static void Describe(TypeBuilder<ChunkPoint>& type);

    /// The pointer has struck the peg.
    void OnCollisionEnter();

    void OnStart() override;
    void Update() override;

    bool hit = false;
    float time = 0;

private:
    bool touching = false;
};
