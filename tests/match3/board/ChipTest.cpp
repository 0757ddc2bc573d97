/*
 * Follows chips through their motion and states: falling, walking a path, passing a portal,
 * hinting, being matched and being destroyed. Motion is checked by running a known number of
 * frames or seconds and reading position, velocity and the playing clip. The session's busy
 * counters tie chips to the rest of the board: moving chips raise them, and some answers of a chip
 * change while they are held. BusyHold raises such a counter for the length of a block, which lets
 * a test create that state without real movement.
 */
#include "match3/board/chips/Chip.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/chips/ChipDef.h"
#include "support/BoardTest.h"

using namespace Match3Engine;

using ChipTest = BoardTest;

namespace {

// A layer whose sole effect is to lend its match lock to the chip that carries it.
struct MatchLock : Ability {
    MatchLock() { _lockMatch = true; }
    int GetLayer() const override { return 0; }
    void SetLayer(int) override {}
};

} // namespace

TEST_F(ChipTest, FallsFasterAndFasterAndLandsWithABump)
{
    Start("rgb gbr rbr");
    const Ref<Chip> chip = ChipAt(1, 0);
    const Vec3 home = chip->parentSlot->WorldPosition();
    // One cell up and one to the left of its home, so the chip has to come down diagonally.
    chip->SetWorldPosition(home + Vec3(-1, 1, 0));
    RunFrames(1);
    const float frame = engine::Time::Delta();
    // The speed starts at 2 and grows by 40 per second, so a second frame of equal length gives 2
    // + 80 x frame.
    EXPECT_NEAR(chip->velocity, 2 + 40 * frame, 1e-4f);
    EXPECT_EQ(Session().gravity, 1);
    EXPECT_NEAR(chip->moveVector.x / -chip->moveVector.y, 56.56f / 40, 1e-4f) << "sideways first";
    RunFrames(1);
    EXPECT_NEAR(chip->velocity, 2 + 80 * frame, 1e-4f);

    ASSERT_TRUE(RunUntil([&] { return !chip->move; }, 2));
    EXPECT_TRUE(engine::SamePosition(chip->WorldPosition(), home));
    EXPECT_EQ(chip->velocity, 0);
    // The counter must return to zero on landing, or the board would go on counting a falling
    // chip.
    EXPECT_EQ(Session().gravity, 0);
    EXPECT_TRUE(chip->animController->IsPlaying("ChipBump"));
}

TEST_F(ChipTest, WalksAPathInQuickeningSteps)
{
    Start("r g b y p");
    const Ref<Chip> chip = ChipAt(0, 0);
    // Starts at the far end of the column: the chip first goes up to (0, 4) and then down cell by
    // cell.
    const std::vector<Position> path{{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}};
    chip->Move(path);
    EXPECT_EQ(Session().pathing, 1);
    // 0.135 + 0.09 + 3 x 0.045 s, each a few frames.
    RunSeconds(0.3);
    EXPECT_TRUE(chip->pathing);
    RunSeconds(0.15);
    EXPECT_FALSE(chip->pathing);
    EXPECT_EQ(Session().pathing, 0);
    EXPECT_TRUE(engine::SamePosition(chip->WorldPosition(), SlotAt(0, 0)->WorldPosition()));

    chip->Move(path);
    chip->DestroyChip();
    EXPECT_FALSE(chip->destroing) << "a walking chip isn't destroyed";
    Rest();
}

TEST_F(ChipTest, GoesThroughAPortalInTwoHalfSteps)
{
    Start("r b I # O g", {{'I', R"(ptl_idx="-1")"}, {'O', R"(ptl_idx="1")"}});
    const Ref<Chip> chip = ChipAt(0, 3);
    const Vec3 entry = chip->WorldPosition(), exit = SlotAt(0, 1)->WorldPosition();
    // The exit has to be empty before the chip can move in.
    ChipAt(0, 1)->HideChip();
    chip->Move({{0, 1}});
    EXPECT_TRUE(chip->animController->IsPlaying("PortalIn"));
    // Half of a first step of 0.135 s is about 0.07 s. The chip is still at the entry at 0.05 s
    // and has jumped to the exit by 0.09 s, without being drawn in between.
    RunSeconds(0.05);
    EXPECT_TRUE(engine::SamePosition(chip->WorldPosition(), entry));
    RunSeconds(0.04);
    EXPECT_TRUE(engine::SamePosition(chip->WorldPosition(), exit));
    EXPECT_TRUE(chip->animController->IsPlaying("PortalOut"));
    Rest();
    EXPECT_EQ(ChipAt(0, 1), chip);
}

TEST_F(ChipTest, WhileChipsFallAChipBesideAGapWaits)
{
    Start("rg- gyr rbr");
    const Ref<Chip> above = ChipAt(0, 2), beside = ChipAt(1, 1), bomb = ChipAt(2, 2), plain = ChipAt(2, 0);
    // Leaves a gap below one chip and beside another. No frame runs in this test, so nothing falls
    // in to fill it.
    ChipAt(0, 1)->HideChip();
    EXPECT_TRUE(above->IsMatcheble()) << "nothing falls";
    {
        // Counts as a falling chip until the block ends; the chip away from the gap is matchable
        // throughout.
        const BusyHold falling(Busy::gravity);
        EXPECT_FALSE(above->IsMatcheble());
        EXPECT_FALSE(beside->IsMatcheble());
        EXPECT_FALSE(beside->IsRainbowMatcheble());
        EXPECT_TRUE(plain->IsMatcheble());
    }
    EXPECT_TRUE(beside->IsMatcheble());

    ASSERT_TRUE(bomb->LockMatch());
    // A match lock keeps the bomb from splashes but not from a rainbow match, and being matchable
    // by a rainbow doesn't make it a target for one.
    EXPECT_TRUE(bomb->IsRainbowMatcheble());
    EXPECT_FALSE(bomb->IsSplashMatcheble());
    EXPECT_FALSE(bomb->IsChipCanBeTargetByRainbow());

    plain->SetLockMatch(true);
    EXPECT_FALSE(plain->IsChipCanBeTargetByRainbow());
    // The bonus outweighs the match lock for Trash but not for Coin.
    plain->bonus = Chip::BonusType::Trash;
    EXPECT_TRUE(plain->IsChipCanBeTargetByRainbow());
    plain->bonus = Chip::BonusType::Coin;
    EXPECT_FALSE(plain->IsChipCanBeTargetByRainbow());
    EXPECT_TRUE(plain->IsChipCanBeFocusedByPlane());
    plain->chipType = "Lamp";
    EXPECT_FALSE(plain->IsChipCanBeFocusedByPlane());
    EXPECT_EQ(std::pair(Chip::GetPotencial(3), Chip::GetPotencial(4)), std::pair(30, 0));
}

TEST_F(ChipTest, AHintLastsUntilTheNextMoveAndLeavesTheArtWhereItWas)
{
    Start("rgb g*r rbr");
    const Ref<Chip> rainbow = ChipAt(1, 1);
    const auto orders = [&] {
        std::vector<int> all;
        for (const auto& sprite : rainbow->artRoot->GetComponentsInChildren<engine::SpriteRenderer>())
            all.push_back(sprite->SortingOrder());
        return all;
    };
    const std::vector<int> before = orders();

    rainbow->Flashing(0);
    EXPECT_TRUE(rainbow->animController->IsPlaying("Flashing"));
    rainbow->StopFlashing();
    EXPECT_EQ(orders(), before) << "nothing raised it, so nothing lowers it";

    rainbow->Flashing(0, WantTo::Down, true);
    EXPECT_TRUE(rainbow->animController->IsPlaying("ChipWantDown"));
    // The raised hint lifts the art by 100, and the next event takes the same 100 away.
    EXPECT_EQ(orders().front(), before.front() + 100);
    SessionAssistant::OnEventCountWasChanged.Raise();
    EXPECT_EQ(orders(), before);
    EXPECT_FALSE(rainbow->animController->IsPlaying("ChipWantDown"));
    // A second event must change nothing; lowering again would leave the art 100 below its place.
    SessionAssistant::OnEventCountWasChanged.Raise();
    EXPECT_EQ(orders(), before);

    rainbow->SetArtRootActive();
    RunSeconds(0.25);
    EXPECT_TRUE(rainbow->animController->IsPlaying("RainbowIdle"));
}

TEST_F(ChipTest, ARainbowWaitsForTheGrassToBeCut)
{
    Start("-gbrg rgbyr g*ygb");
    const Ref<Chip> rainbow = ChipAt(1, 0), bomb = ChipAt(0, 2);
    {
        const BusyHold cutting(Busy::grassCutRound);
        // Both are told to go while the hold lasts: the bomb obeys at once, while the rainbow just
        // notes the request.
        rainbow->DestroyChip();
        bomb->DestroyChip();
        EXPECT_TRUE(bomb->destroing);
        EXPECT_FALSE(rainbow->destroing);
        EXPECT_TRUE(rainbow->IsDelayDestroying);
        RunSeconds(2);
        EXPECT_FALSE(rainbow->destroing);
    }
    // The wait doesn't end with the hold: at 0.9 s the rainbow is still whole, and it has to go
    // within the 2 s after that.
    RunSeconds(0.9);
    EXPECT_FALSE(rainbow->destroing);
    // The reference turns false once the chip is gone, so it is tested before the chip is read.
    ASSERT_TRUE(RunUntil([&] { return !rainbow || rainbow->destroing; }, 2));
    Rest();
}

TEST_F(ChipTest, ALockRecordKeepsWhatItsLayersLent)
{
    Start("rgb gbr rbr");
    const Ref<Chip> chip = ChipAt(1, 1);
    const Ref<MatchLock> ice = Make<MatchLock>();
    chip->AddAbility(ice);
    // Taken while the layer is on, so the record holds the lock as the chip reports it, not just
    // what the chip has set itself.
    const ChipDef locks(chip);
    chip->RemoveAbility(ice);
    EXPECT_FALSE(chip->LockMatch());
    // Writes the lock to the chip itself, which keeps it without the layer.
    locks.Restore(chip);
    EXPECT_TRUE(chip->LockMatch());
    EXPECT_FALSE(chip->LockSwap());
}
