#pragma once

#include "match3/board/chips/CollectItemData.h"
#include "match3/elements/Immovable.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class Slot;

/// The base of all that stands on a cell over, or instead of, a chip. By itself it is a box that freezes the chip
/// under it and loses a level with each hit; the other kinds put their own rules together from its protected steps.
class Block : public Immovable {
public:
    static void Describe(TypeBuilder<Block>& type);

    /// The chip under it.
    Ref<Chip> GetChip() const override;
    void Initialize() override;

    // A true answer tells the cell that the block has consumed the hit.
    virtual bool ProcessMatchIn() { return true; }
    virtual bool ProcessExplodeIn();
    virtual bool ProcessMatchNear(int nearId);
    /// A hit that counts even when the block has been hit in this board event already.
    virtual void BombExplodeInForceTryCrush();
    virtual void TryCrush();

    /// Enters the item cache under its exact class.
    void OnCreate() override;
    /// Leaves the cache and its cell.
    void OnDestroy() override;

    bool IsDestroing = false;
    /// For a block of several cells, the anchor.
    Ref<Slot> slot;
    /// The cells under a block of several cells.
    std::vector<Ref<Slot>> InnerSlots;
    /// The one of those at which a booster was aimed.
    Ref<Slot> ActiveSlotForHammer;
    /// The hits that it still takes.
    int level = 1;
    /// Unless it is -1, only matches of this colour hurt it.
    int color = -1;
    /// The tint by colour.
    std::vector<Color> colors;
    /// The art by level, from level 1.
    std::vector<Asset<engine::Sprite>> sprites;
    Ref<engine::SpriteRenderer> sr;
    /// The board event, and the explosion, of its birth or last hit.
    int eventCountBorn = 0;
    int bombEventCountBorn = 0;

protected:
    /// Notes the board event and stops the cell's gravity.
    void OccupyCell();
    /// `OccupyCell`, and locks the chip there; both are remembered for `UncoverCell`.
    void CoverCell(bool hideChip = true);
    /// Gives the cell its gravity back, and the chip its locks and art; a placeholder chip is destroyed.
    void UncoverCell();
    /// Takes the object's renderer into `sr`, drawn over the rows above.
    void TakeRenderer();
    /// Shows the picture of the present level; without one, the last.
    void ShowLevel(const std::vector<Asset<engine::Sprite>>& art);

    bool WasHitThisEvent() const;
    bool WasHitByThisExplosion() const;
    void NoteEvent();
    void NoteEventAndExplosion();
    /// Notes the board event; false when it has been noted before.
    bool TakeEvent();
    /// Both keep the board's grid up to date.
    void SetLevelOnGrid(int value);
    void LoseLevel() { SetLevelOnGrid(level - 1); }

    /// For a block that is being destroyed: its cell is unlocked, falls again and shows no block on the grid.
    void VacateCell() const;
    /// A bow tie on its cell takes a match.
    void HitBowTie(bool onlyIfActive = true) const;

    bool _defChipLockSwap = false;
    bool _defChipLockMatch = false;
    bool _defChipLockGravity = false;
    bool _defChipLockReplace = false;
    bool _defSlotGravity = true;
};

} // namespace Match3Engine
