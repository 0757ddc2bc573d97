#pragma once

#include "match3/tutorial/actions/FUEAction.h"
#include "match3/tutorial/actions/SceneSlot.h"

namespace Match3Engine {

/// A step that is played on given cells: one is lit, and only some can be touched.
class FUEBaseSlotAction : public FUEAction {
public:
    virtual Ref<Slot> FindSlot(Vec2 position) { return SceneSlot::At(position).slot; }
    virtual void InitSlots();
    virtual void SetAvailColliders(bool state);
    virtual Vec3 GetCenterOfSwap() { return (centerSlot.SlotPosition() + nearSlot.SlotPosition()) / 2.f; }
    virtual Vec3 GetArrowRotation() const;
    /// A step that teaches a swap names the partner of its lit cell, which the player must be able to touch too. A
    /// step for a tap or a booster lights one cell and has no partner.
    virtual bool SwapsWithNearCell() const { return false; }

protected:
    /// Highlights the centre cell, with all pointers on it.
    void PointAtCenter();
    /// After `InitSlots`: when the lit cell, or the partner of a swap, is not on this board or not among the cells that
    /// the player may touch, nobody could follow the step. It is not shown then, and the board stays free until its
    /// condition ends, instead of being held for ever.
    bool LeaveBoardFree();
    /// Gives the whole board and the HUD's buttons back, with hints, for a step that is not shown.
    void FreeBoard();

    SceneSlot centerSlot, nearSlot;
    std::vector<SceneSlot> availSlots;
};

} // namespace Match3Engine
