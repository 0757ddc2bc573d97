/*
 * Checks when a booster is taken from the player's stock: when it does its work, and not when it
 * is refused, free, timed or has nowhere to land. Where a start booster is tested, stock and
 * selection are set before the level opens, so that the opening finds them. Script commands passed
 * to Play act as the player and state the stock, moves and board to expect.
 */
#include "game/GameController.h"
#include "gametool/script/Script.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/screens/boosters/FreeBoosterObj.h"
#include "match3/screens/hud/HUDController.h"
#include "player/ProgressData.h"
#include "player/boosters/LevelBoostersSettingsPack.h"
#include "support/BoardTest.h"

using namespace Match3Engine;
using gametool::Play;

namespace {

constexpr char Plain[] = "gybg ppbp gbyg";

class Boosters : public BoardTest {
protected:
    static GameController& Game() { return *GameController::Instance(); }
};

TEST_F(Boosters, TheMittenIsKeptWhenTheNeighbourRefuses)
{
    Play("own 1 OvenMitten");
    Start("gybg ppbp gByg", {{'B', R"(box="BOX_EMPTY" bx_lvl="1")"}});
    // The box at 1,0 refuses the swap, so the mitten stays in stock and stays in hand for the taps
    // that follow.
    Play("tap Boosters/Mitten\nswap 0,0 1,0\nexpect sound wrong_match\nwait 2\nexpect owns 1 OvenMitten");
    // Trading y and g at 2,0 and 3,0 makes no line, yet it stands: the mitten pays for it and the
    // 20 moves are untouched.
    Play("tap-cell 2,0\ntap-cell 3,0\nwait 2\nrest\nexpect owns 0 OvenMitten\nexpect moves 20");
    Play(R"(expect board "gybg ppbp g.gy")");
}

TEST_F(Boosters, ALineIsClearedBeyondItsHoles)
{
    Play("own 1 CakeSpade");
    // The hole at x = 1 lies between the tapped cell and the box at x = 0, so the clearing must
    // pass over it.
    Start("gybg ppbp B#BB", {{'B', R"(box="BOX_EMPTY" bx_lvl="1")"}});
    Play("tap Boosters/Spade\ntap-cell 3,0\nwait 0.8");
    for (const int x : {0, 2, 3})
        EXPECT_FALSE(SlotAt(x, 0)->GetBlock()) << x;
}

TEST_F(Boosters, TimedAndWonStartBoostersCostNoStock)
{
    Play("own 2 Bomb_Square\nown 2 Bomb_Rainbow");
    Game().UseInfinityTimedSquareBomb(600);
    Game().SelectFreeBooster(BoosterType::Bomb_Rainbow);
    Start(Plain);
    // Both bombs are on the board, one timed and one free, and the two stocks still read 2.
    Play("expect powerups 2\nexpect owns 2 Bomb_Square\nexpect owns 2 Bomb_Rainbow");
}

TEST_F(Boosters, AStartBoosterThatFindsNoCellCostsNoStock)
{
    // Special chips are never replaced, so a board of them leaves the chosen bomb nowhere to land.
    Play("own 2 Bomb_Square");
    Game().SelectBooster(BoosterType::Bomb_Square);
    Start("-|-| |-|- -|-|");
    Play("wait-for input-free\nexpect owns 2 Bomb_Square");
    EXPECT_FALSE(Game().IsBoosterSelected(BoosterType::Bomb_Square));
}

TEST_F(Boosters, LateStartBoostersWaitForMovesThatThePlayerCanMake)
{
    Play("own 1 Bomb_Rainbow");
    Game().SelectBooster(BoosterType::Bomb_Rainbow);
    // Under a number beyond the campaign, the balance in force would be that of its last level.
    gametool::OpenLevel(gametool::SketchLevel(Plain, {}, R"(<LevelBalance mvs="20" bInStep="1"/>)"), 30);
    // The swap turns the row ppbp into pppb, a match. The stock is still 1 when the board opens
    // and drops only after this move.
    Play("expect owns 1 Bomb_Rainbow\nswap 3,1 2,1\nwait-for owns 0 Bomb_Rainbow\nwait-for input-free");
}

TEST_F(Boosters, StartBoostersLandOnlyOnChipsThatAreStillThere)
{
    using Powerup = Chip::PowerupType;
    // Chips cleared while the start boosters are on their way: just before the second is aimed, while it waits for the
    // board, and while it flies; still bursting, or gone. One plain chip is spared, or none.
    const struct {
        // Seconds between the first power-up's landing and the clearing.
        double after;
        // True removes the chips outright; false sends them through DestroyChip, which leaves them
        // bursting for a while.
        bool gone;
        bool spare;
    } cases[] = {{0, false, true}, {0, true, true}, {0.6, false, true}, {1.6, false, true}, {1.6, false, false}};
    for (const auto& [after, gone, spare] : cases) {
        SCOPED_TRACE(testing::Message() << "after " << after << (gone ? " gone" : " bursting")
                                        << (spare ? " with" : " without") << " a spare chip");
        Play("own 1 Bomb_H\nown 1 Bomb_Rainbow");
        Game().SelectBooster(BoosterType::Bomb_H);
        Game().SelectBooster(BoosterType::Bomb_Rainbow);
        gametool::OpenLevel(gametool::SketchLevel(Plain, {}, R"(<LevelBalance mvs="20" bInStep="1"/>)"), 30);
        Play("swap 3,1 2,1");
        const auto powerups = [] {
            return std::ranges::count_if(Board().GetSlots([](Ref<Slot>) { return true; }), [](Ref<Slot> slot) {
                return slot->GetChip() && slot->GetChip()->powerup != Powerup::None;
            });
        };
        ASSERT_TRUE(RunUntil([&] { return powerups() == 1; }));
        RunSeconds(after);
        Ref<Slot> spared;
        for (const Ref<Slot>& slot : Board().GetSlots(
                 [](Ref<Slot> slot) { return slot->GetChip() && slot->GetChip()->powerup == Powerup::None; })) {
            // The first plain chip found is kept as the only target; with none spared, the second
            // booster has nothing to land on.
            if (spare && !spared)
                spared = slot;
            else if (gone)
                engine::Destroy(slot->GetChip()->Owner());
            else
                slot->GetChip()->DestroyChip();
        }
        RunFrames(1);
        if (spare) {
            ASSERT_TRUE(RunUntil([&] { return powerups() == 2; }));
            ASSERT_TRUE(spared->GetChip());
            EXPECT_EQ(spared->GetChip()->powerup, Powerup::Rainbow);
        }
        Play("wait-for input-free\nexpect owns 0 Bomb_H");
        // Without a target the second booster is not charged, while the first is paid for either
        // way.
        Play(spare ? "expect owns 0 Bomb_Rainbow" : "expect owns 1 Bomb_Rainbow");
    }
}

TEST_F(Boosters, AVideoPrizeAddsMovesAndCostsNoStock)
{
    Play("own 1 BonusMoves2");
    Start(Plain);
    Game().SelectBooster(BoosterType::BonusMoves2);
    Session().freeboserObj = ContentAssistant::main->GetItem<FreeBoosterObj>("002FreeBoosterBombShow_Trail", Vec3(0));
    HUDController::Instance()->BoostersFromMatch3SceneWatchAd();
    // The 20 moves and the prize of 2 make 22, and the owned booster is left alone.
    Play("wait-for moves 22\nwait-for input-free\nexpect owns 1 BonusMoves2");
}

TEST_F(Boosters, TheHelpOfferChargesThePriceItShows)
{
    Play("own 1000 coins\nown 0 Bomb_Square");
    // A reference into the live settings, so the edits below reach the window that opens next.
    auto& offer = Game().LevelBoosterSettings()->levelBoosterSettingsList.at(0).value.at(0);
    offer.randomBooster = false;
    offer.boosterType = BoosterType::Bomb_Square;
    offer.boosterStage = {0, 1, 2};
    offer.failsCount = {2, 4, 6};
    // The second tap on Buy must not charge again: 1000 - 350 leaves 650, where two charges would
    // leave 300.
    Play("window NoobHelp\nexpect text x350\ntap NoobHelp/Buy\ntap --anyway NoobHelp/Buy\nwait-for closed NoobHelp");
    Play("expect owns 650 coins\nexpect owns 3 Bomb_Square");
}

} // namespace
