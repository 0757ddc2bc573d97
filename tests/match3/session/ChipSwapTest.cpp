/*
 * Plays swaps and taps on small boards drawn as text and checks what they cost, what they match
 * and what they leave behind. Swap and Tap come from the board fixture; where a test has to step
 * in before the board is at rest, it uses Drag or the game tool's own calls and runs the frames
 * itself. Many tests end by asking for board faults, which finds damage that the picture alone
 * would not show.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/KeyValueStore.h"
#include "gametool/soak/BoardFaults.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/covers/BubbleAbility.h"
#include "match3/refill/DodController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/specials/chips/Bomb.h"
#include "support/BoardTest.h"

using namespace Match3Engine;
using testing::ContainsRegex, testing::EndsWith, testing::HasSubstr, testing::IsEmpty, testing::MatchesRegex;

class ChipSwapTest : public BoardTest {
protected:
    /// Dragging 3,0 to the left lines up three red chips.
    static constexpr char Plain[] = "gbypg ypgby rrbrp";

    // Starts the swap and returns, so a test can interfere while the chips are still on their way.
    static void Drag(Position from, Side side) { AnimationAssistant::main->SwapChipTo(ChipAt(from.x, from.y), side); }
};

TEST_F(ChipSwapTest, OnlyASwapThatMatchesCostsAMove)
{
    // A goal of 99 is far out of reach, so the level does not end under the test, and red chips
    // are still counted.
    Start(Plain, {}, GoalXml(ChipType::ChipRed, 99));
    int failures = 0;
    SessionAssistant::OnSwapfailCountWasChanged.Add([&] { ++failures; });

    const int events = SessionAssistant::EventCount();
    Swap({0, 2}, {1, 2});
    // A swap that bounces counts as an event though it leaves the board as it was. One that points
    // off the board counts as a failure only.
    EXPECT_EQ(SessionAssistant::EventCount(), events + 1);
    Swap({0, 0}, {-1, 0});
    EXPECT_EQ(SessionAssistant::EventCount(), events + 1);
    EXPECT_EQ(Picture(), Plain);
    EXPECT_EQ(MovesLeft(), 20);
    EXPECT_EQ(failures, 2);

    Swap({3, 0}, {2, 0});
    EXPECT_EQ(MovesLeft(), 19);
    EXPECT_GE(Collected(ChipType::ChipRed), 3);
    EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
    // Each entry ends in the cells from and to, so 0212 is the bounced swap and 3020 the one that
    // matched; the swap off the board left none. Both say 20 moves, because the entry is written
    // before the move is taken off.
    EXPECT_THAT(engine::KeyValueStore::GetString("manualMoves"),
                MatchesRegex(".*\\|step0_mvs20_[0-9]{13}_0212;step0_mvs20_[0-9]{3,4}_3020;"));
}

TEST_F(ChipSwapTest, ASwapWhoseSoundIsGoneWhenReadAgainStillCostsItsMoveAndResolves)
{
    using engine::Files;
    const std::string recording = engine::DataFolder() + "/output.raw";
    // SDL reads these variables when the audio device is opened, so they must be set before it is
    // created. The disk driver writes the sound to a file and needs no sound card.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const engine::AudioDevice device;
    const std::string file = engine::DataFolder() + "/SwapSuccess.wav";
    const char* const name = "match3/sounds/SwapSuccess.wav";
    Files::Write(file, engine::Assets::Load<engine::TextAsset>(name)->text).OrThrow();
    // The file is read anew on each request, so deleting it later makes the next read throw.
    engine::Assets::BuiltIn().AddFile(name, [file] {
        if (std::optional<std::string> bytes = Files::Read(file))
            return *std::move(bytes);
        throw engine::Error("cannot be read");
    });

    Start(Plain, {}, GoalXml(ChipType::ChipRed, 99));
    // The swap sound was heard long ago, and its file has gone since.
    const auto sound = engine::Assets::Load<engine::AudioClip>(name);
    sound->Samples();
    RunSeconds(engine::AudioClip::IdleSeconds + 1);
    // By the time another clip has been read, the idle one must have let go of its samples. If it
    // still held them, the swap would play from memory and never miss the file.
    engine::Assets::Load<engine::AudioClip>("match3/sounds/SwapFailed")->Samples();
    ASSERT_FALSE(sound->IsRead());
    Files::Delete(file).OrThrow();

    const std::string logged = Logged([] { Swap({3, 0}, {2, 0}); });
    EXPECT_THAT(logged, HasSubstr(name));
    EXPECT_EQ(MovesLeft(), 19);
    EXPECT_GE(Collected(ChipType::ChipRed), 3);
    EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
}

TEST_F(ChipSwapTest, WallsAndTheCheckerRefuseASwap)
{
    // The W is the same chip as in Plain with a wall on its right, which stands between the two
    // cells of a swap that would otherwise match.
    Start("gbypg ypgby rrWrp", {{'W', R"(tile="2" wr="true")"}});
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Picture(), Plain);

    Start(Plain);
    // The swap is again the one that matches on this board, so an unchanged picture can only come
    // from the checker.
    AnimationAssistant::main->SwapChecker = [](Ref<Chip> first, Ref<Chip>) { return first->id == ChipType::ChipRed; };
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Picture(), Plain);
}

TEST_F(ChipSwapTest, AForcedSwapStaysAndIsFree)
{
    Start(Plain);
    // The two chips match nothing where they land, and would go back without this flag.
    AnimationAssistant::main->forceSwap = true;
    Swap({0, 2}, {1, 2});
    EXPECT_EQ(Picture(), "bgypg ypgby rrbrp");
    EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(ChipSwapTest, AChipMovesIntoAnEmptyCellOnlyToMatch)
{
    // The row of # keeps the gap below it from being refilled. Moving the chip at 1,0 into it
    // leaves no three in line, so it goes back; moving the one at 3,0 completes three.
    Start("gbypg ypgby ####p rr_rg");
    Swap({1, 0}, {2, 0});
    EXPECT_THAT(Picture(), EndsWith("rr_rg"));
    Swap({3, 0}, {2, 0});
    EXPECT_THAT(Picture(), ContainsRegex(" _.{4}$"));
    EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(ChipSwapTest, TheShapeOfAMatchDecidesItsSpecialChip)
{
    const struct {
        const char* picture;
        Position from, to;
        std::optional<BombType> bomb;
    } cases[] = {{"gbrpg rrgry", {2, 1}, {2, 0}, BombType::Bomb_V},
                 {"rg rb gr ry", {1, 1}, {0, 1}, BombType::Bomb_H},
                 {"rrg rbr", {2, 0}, {1, 0}, BombType::Bomb_FishFly},
                 {"grby brpg rgrr", {0, 0}, {1, 0}, BombType::Bomb_Square},
                 {"gbrpy rrgrr", {2, 1}, {2, 0}, std::nullopt}};
    for (const auto& [picture, from, to, bomb] : cases) {
        SCOPED_TRACE(picture);
        Start(picture);
        gametool::SwapCells(from, to);
        // The special chip is caught as soon as it appears, before a cascade can move it or set it
        // off.
        ASSERT_TRUE(
            RunUntil([&] { return ChipAt(to.x, to.y) && ChipAt(to.x, to.y)->powerup != Chip::PowerupType::None; }, 1));
        const auto made = ChipAt(to.x, to.y)->GetComponent<Bomb>();
        // Five in a row also gives a chip with a powerup, but one without a Bomb component, hence
        // the empty value.
        EXPECT_EQ(made ? std::optional(made->BombType) : std::nullopt, bomb);
        Rest();
        EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
    }
}

TEST_F(ChipSwapTest, TheSurvivorOfABrokenSwapStandsFreeInItsCell)
{
    Start(Plain);
    const Ref<Chip> survivor = ChipAt(0, 0);
    const int layer = survivor->GetLayer();
    Drag({0, 0}, Side::Top);
    RunFrames(3);
    // Removes the partner while both chips are moving. The one left over must get back the layer
    // it had at rest, and the broken swap is free.
    ChipAt(0, 1)->HideChip();
    Rest();
    EXPECT_EQ(survivor->GetLayer(), layer);
    EXPECT_EQ(MovesLeft(), 20);
    EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
}

TEST_F(ChipSwapTest, AChipThatOutlivesItsMatchCanBeSwappedAgain)
{
    Start("gbypg ypgby Lrbrp", {{'L', R"(tile="0" lcks="1")"}});
    const Ref<Chip> roped = ChipAt(0, 0);
    Swap({3, 0}, {2, 0});
    // The lock takes the hit in place of the chip. A Ref tests false once its object is destroyed,
    // so this says that the chip is still there.
    ASSERT_TRUE(roped);
    EXPECT_FALSE(roped->LockSwap());

    // A bubble takes the hit, and the chip stays where it was matched: in a line of three, and in four that make a
    // bomb.
    const struct {
        const char* picture;
        Position bubbled, from, to;
    } cases[] = {{Plain, {0, 0}, {3, 0}, {2, 0}}, {"gyrbg rrbrp ybgyb", {0, 1}, {2, 2}, {2, 1}}};
    for (const auto& [picture, at, from, to] : cases) {
        SCOPED_TRACE(picture);
        Start(picture);
        const Ref<Chip> bubbled = ChipAt(at.x, at.y);
        const auto bubble = ContentAssistant::main->GetItem<BubbleAbility>("1005_BubbleAbility");
        bubble->Initialize(1);
        bubbled->AddAbility(bubble);
        Swap(from, to);
        // The bubble was made for a single hit, so it must be gone while its chip lives on.
        ASSERT_TRUE(bubbled && !bubble);
        EXPECT_FALSE(bubbled->LockSwap());
        EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
    }
}

TEST_F(ChipSwapTest, ATapCostsAMoveOnlyWhenTheChipGoesOff)
{
    Start("gbypg ypgby rr-rp");
    {
        // While this hold is in scope a match counts as running, and the tap must neither cost a
        // move nor set off the bomb. It has to end before the second tap.
        const BusyHold matchElsewhere(Busy::matching);
        gametool::TapCell({2, 0});
    }
    EXPECT_EQ(MovesLeft(), 20);
    const Ref<Chip> bomb = ChipAt(2, 0);
    Tap({2, 0});
    EXPECT_EQ(MovesLeft(), 19);
    EXPECT_FALSE(bomb);
}

TEST_F(ChipSwapTest, APlainChipDraggedOntoASplashSetsNothingOff)
{
    Start("gbypg ypgby rrSrp", {{'S', R"(tile="2" epdType="6")"}});
    const std::string before = Picture();
    ASSERT_EQ(ChipAt(2, 0)->powerup, Chip::PowerupType::Splash);
    Swap({2, 1}, {2, 0});
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(ChipSwapTest, AThreeNearTheTopAllowsTheRefillOnlyAShortCascade)
{
    // The dragged chip completes three in the row given; four in a line allow one; a bounce allows the most.
    const struct {
        const char* picture;
        Position from, to;
        // With four rows, a three in the top row, y 3, allows 1, and the rows below it 2, 4 and 9.
        // Four in the bottom row allow 1 where a three allows 9. The last swap matches nothing and
        // bounces.
        int chain;
    } cases[] = {{"rrbyp gbrpg ypgby gbypg", {2, 2}, {2, 3}, 1}, {"gbypg rrbrp gbypg ypgby", {3, 2}, {2, 2}, 2},
                 {"gbypg ypgby rrbrp gbypg", {3, 1}, {2, 1}, 4}, {"gbypg ypgby gbypg rrbrp", {3, 0}, {2, 0}, 9},
                 {"gbypg ypgby gbrpg rrbrp", {2, 1}, {2, 0}, 1}, {"gbypg ypgby gbypg rrbrp", {0, 3}, {1, 3}, 9}};
    for (const auto& [picture, from, to, chain] : cases) {
        SCOPED_TRACE(picture);
        Start(picture);
        // Cleared so that the value read afterwards can only come from this swap.
        DodController::Instance()->DetaultMaxChain = 0;
        Swap(from, to);
        EXPECT_EQ(DodController::Instance()->DetaultMaxChain, chain);
    }
}
