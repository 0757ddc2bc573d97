#pragma once

#include "core/Basics.h"

namespace engine {
class Collider2D;
}

namespace Match3Engine {

class Chip;
class Slot;

/// A cell as a tutorial step holds it. It may be empty, and remembers where a cell was that has gone.
class SceneSlot {
public:
    SceneSlot() = default;
    explicit SceneSlot(Ref<Slot> slot) : slot(slot) {}
    /// The cell in that column and row.
    static SceneSlot At(Vec2 position);

    explicit operator bool() const { return static_cast<bool>(slot); }
    Vec3 SlotPosition();
    /// On the screen.
    Vec3 SlotWorldPosition();
    Ref<engine::Collider2D> Collider() const;
    void SetTouchable(bool touchable) const;
    bool Holds(Ref<Chip> chip) const;

    Ref<Slot> slot;

private:
    Vec3 slotPosition{0};
    Vec3 slotWorldPosition{0};
};

} // namespace Match3Engine
