#pragma once

#include "engine/ui/Alignment.h"

namespace engine {

class SceneObject;

/// The room that an element asks for along one axis. A negative value is no wish.
struct SizeRequest {
    float min = -1;
    float preferred = -1;
    /// Its weight in sharing out the room that is left over.
    float flexible = -1;
};

/// A component that knows how large its object wants to be. It calls `MarkLayoutDirty` when the answer changes, and
/// when it is enabled or disabled.
class LayoutSource {
public:
    /// Widths are settled before heights are asked for, so a height may depend on the rectangle's width.
    virtual SizeRequest Measure(Axis axis) = 0;
    /// Among the sources of one object the highest priority counts, and among equals the greatest wish.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

/// A component that sizes its own object, or sizes and places its children.
class LayoutController {
public:
    virtual void FitSelf(Axis) {}
    virtual void ArrangeChildren(Axis) {}

protected:
    ~LayoutController() = default;
};

/// Keeps the objects whose layout is out of date, and brings them up to date once a frame, after the late updates.
class Layout {
public:
    /// What all sources on an object ask for together. No value is negative, and `preferred` is at least `min`.
    static SizeRequest Measure(const SceneObject& object, Axis axis);

    static void MarkDirty(SceneObject& object);
    /// Marks it only if it fits itself to its parent.
    static void MarkParentResized(SceneObject& object);
    /// Settles everything now, for code that must read the result in the same frame.
    static void Flush();
};

} // namespace engine
