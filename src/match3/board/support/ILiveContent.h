#pragma once

#include "core/Basics.h"

namespace Dravik::GameCore {

/// A clone that stands in a register of live ones, so that all can be removed at once.
class ILiveContent : public Component {
public:
    static inline std::vector<Ref<ILiveContent>> all;

    static void Add(Ref<ILiveContent> clone);
    static void KillEverything();

    /// The template that it was cloned from.
    Ref<ILiveContent> original() const { return _original; }
    void SetOriginal(Ref<ILiveContent> value) { _original = value; }
    bool EqualContent(Ref<ILiveContent> content) const;
    void Kill();

    virtual void Initialize() {}
    virtual void OnKill() {}

private:
    Ref<ILiveContent> _original;
};

} // namespace Dravik::GameCore
