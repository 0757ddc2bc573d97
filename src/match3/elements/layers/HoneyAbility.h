#pragma once

#include "match3/board/Ability.h"

namespace Match3Engine {

class BorderedTile;
class Slot;

/// Honey holds a cell's chip fast and takes the hits meant for the cell, one level in each board event.
class HoneyAbility : public Ability {
public:
    static void Describe(TypeBuilder<HoneyAbility>& type);

    /// Makes honey on a cell.
    static Ref<HoneyAbility> Pour(Ref<Slot> slot, int level, bool isBase);

    void SetLevel(int newLevel, bool base);
    void Initialize();
    void TryCrush();
    /// A hit that doesn't ask whether this event has had one.
    void Attack();
    void UpdateBorder();

    bool OnMatch() override { return true; }
    bool OnMatchNear(int) override { return OnExplode(); }
    bool OnExplode() override;
    bool OnPressDown(IHandlerVisitor&) override { return true; }
    bool OnPressUp(IHandlerVisitor&) override { return true; }
    bool OnClick(IHandlerVisitor& visitor) override;
    bool OnSwap(IHandlerVisitor& visitor, Side swapSide) override;
    bool OnMove(IHandlerVisitor&, Vec3) override { return true; }
    void OnFocused() override;
    int GetLayer() const override { return 20; }
    void SetLayer(int) override {}

    void OnDestroy() override;

    int eventCountBorn = 0;
    /// A pot that never breaks.
    bool isBase = false;
    int level = 0;
    bool destorying = false;
    Ref<BorderedTile> border;

private:
    /// The thin look and the thick one.
    std::vector<Ref<BorderedTile>> borders;
};

namespace HoneyExtension {
/// Redraws the honey of a cell and its neighbours: at once, or after drips toward them.
void UpdateNearHoney(Ref<Slot> slot, bool particles);
} // namespace HoneyExtension

} // namespace Match3Engine
