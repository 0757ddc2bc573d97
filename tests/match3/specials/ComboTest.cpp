#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "gametool/soak/BoardFaults.h"
#include "match3/blockers/Block.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/screens/helper/Character.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/chips/Splash.h"
#include "match3/specials/combos/BoostManager.h"
#include "match3/specials/effects/flights/FlyFishBombAnimation.h"
#include "support/BoardTest.h"
#include "support/HitProbe.h"

using namespace Match3Engine;
using enum BombType;
using testing::ElementsAreArray, testing::IsEmpty;

/// Combos of two special chips, and the bombs that they make.
class ComboTest : public BoardTest {
protected:
    using Groups = std::vector<std::string>;

    /// 'S' is a purple splash.
    static void Play(std::string_view picture)
    {
        Start(picture, {{'S', R"(epdType="6" tile="4")"}});
        Session().enableShuffle = false;
        for (const Ref<Slot>& slot : Board().allSlots)
            slot->AddAbility(Make<HitProbe>());
    }

    static std::string Name(Position cell) { return fmt::format("{},{}", cell.x, cell.y); }

    /// Swaps, and gives the cells on which bombs went off: those of a frame together, in the order of the frames.
    static Groups Blasts(Position from, Position to)
    {
        std::map<const Chip*, Position> lastCell;
        std::set<const Chip*> gone;
        std::map<std::int64_t, std::set<std::string>> byFrame;
        const auto watch = [&] {
            for (const Ref<Chip>& chip : Board().allChips) {
                if (!chip || chip->powerup != Chip::PowerupType::Bomb || gone.contains(chip.Get()))
                    continue;
                if (const Ref<Slot> slot = chip->GetSlot())
                    lastCell[chip.Get()] = {slot->x, slot->y};
                if (chip->destroing && lastCell.contains(chip.Get())) {
                    gone.insert(chip.Get());
                    byFrame[engine::Time::FrameCount()].insert(Name(lastCell[chip.Get()]));
                }
            }
        };
        gametool::SwapCells(from, to);
        for (int frame = 0; frame < 8 * 60; ++frame) {
            watch();
            RunFrames();
        }
        Rest();
        Groups groups;
        for (const auto& [frame, cells] : byFrame)
            groups.push_back(engine::Join(std::vector(cells.begin(), cells.end()), " "));
        return groups;
    }

    static std::vector<Ref<FlyFishBombAnimation>> Fish() { return SceneObject::FindAll<FlyFishBombAnimation>(); }
};

TEST_F(ComboTest, ARainbowSetsOffItsBombsOneByOneAndASplashAllTogether)
{
    // Both boards have a bomb in the middle of the bottom row of their picture, to the right of the special chip.
    // The rainbow turns the red chips into bombs from the top down, and sets them off from the last one back, after
    // its partner. The splash's partner goes off at once; the bombs that it paints go off together.
    constexpr char Rainbow[] = "gbryg bygbr r*ggy ygbrb brgyr";
    constexpr char Splash[] = "gbyrg byrgb ygbyr rSbbr";
    const Groups inTurn{"1,2", "1,0", "4,0", "3,1", "0,2", "4,3", "2,4"};
    struct Case {
        const char* board;
        BombType kind;
        Groups blasts;
    };
    const Case cases[]{
        {Rainbow, Bomb_H, inTurn},
        {Rainbow, Bomb_V, inTurn},
        // A blast that reaches the next bomb sets it off early.
        {Rainbow, Bomb_Square, {"1,2", "1,0", "4,0", "3,1", "0,2", "2,4 4,3"}},
        {Rainbow, Bomb_X, inTurn},
        {Rainbow, Bomb_FishFly, {"1,2", "1,0", "0,2 4,0", "3,1", "4,3", "2,4"}},
        // Only chips that the partner's blast has spared are painted.
        {Splash, Bomb_H, {"1,0", "0,3 1,1 3,2 4,3"}},
        {Splash, Bomb_V, {"1,0", "0,3 3,2 4,3"}},
        {Splash, Bomb_Square, {"1,0", "0,3 4,3"}},
        {Splash, Bomb_X, {"1,0", "0,3 1,1"}},
        // The partner's fish lands on the painted ones before they go off.
        {Splash, Bomb_FishFly, {"1,0", "3,2", "0,3", "4,3"}},
    };
    for (const auto& [board, kind, blasts] : cases) {
        const int y = board == Rainbow ? 2 : 0;
        for (const bool specialMoves : {true, false}) {
            SCOPED_TRACE(fmt::format("{} with {}, {} moved", board == Rainbow ? "rainbow" : "splash",
                                     engine::EnumName(kind), specialMoves ? "special" : "bomb"));
            Play(board);
            Board().AddPowerup(2, y, 0, kind, ChipType::ChipGreen);
            Rest();
            const Position special{1, y}, bomb{2, y};
            EXPECT_THAT(specialMoves ? Blasts(special, bomb) : Blasts(bomb, special), ElementsAreArray(blasts));
            EXPECT_EQ(MovesLeft(), 19);
            EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
            EXPECT_EQ(Session()._mixRainbow_BombType, -1);
        }
    }
}

TEST_F(ComboTest, TwoFishLaunchThreeFromTheTargetCellAndLeaveTheOtherCellEmpty)
{
    constexpr char Board9[] =
        "rgbyrgbyr byrgbyrgb rgbyrgbyr byrgbyrgb rgbyrgbyr byrgbyrgb rgbyrgbyr byrgbyrgb rgbyrgbyr";
    for (const bool fromLeft : {true, false}) {
        SCOPED_TRACE(fromLeft ? "moved right" : "moved left");
        Play(Board9);
        const Position from{fromLeft ? 4 : 5, 4}, to{fromLeft ? 5 : 4, 4};
        Board().AddPowerup(4, 4, 0, Bomb_FishFly, 0);
        Board().AddPowerup(5, 4, 0, Bomb_FishFly, 0);
        Rest();
        HitProbe::hits.clear();
        gametool::SwapCells(from, to);
        ASSERT_TRUE(RunUntil([] { return Fish().size() == 3; }));
        EXPECT_FALSE(ChipAt(from.x, from.y));
        RunSeconds(0.1);

        // Their cell is hit with the first fish and with the third, and then its four neighbours all at once.
        std::vector<std::string> cells;
        for (const HitProbe::Hit& hit : HitProbe::hits)
            cells.push_back(Name(hit.cell));
        ASSERT_EQ(cells.size(), 6u);
        EXPECT_EQ(cells[0], Name(to));
        EXPECT_EQ(cells[1], Name(to));
        EXPECT_LT(HitProbe::hits[0].frame, HitProbe::hits[1].frame);
        EXPECT_THAT(
            std::vector(cells.begin() + 2, cells.end()),
            testing::UnorderedElementsAre(Name({to.x - 1, 4}), Name({to.x + 1, 4}), Name({to.x, 3}), Name({to.x, 5})));
        EXPECT_EQ(HitProbe::hits[2].frame, HitProbe::hits[5].frame);

        // They set out for three cells, and each lands where it was last aiming.
        std::map<const FlyFishBombAnimation*, Position> firstAims, aims;
        HitProbe::hits.clear();
        while (!Fish().empty()) {
            for (const auto& fish : Fish()) {
                if (fish->targetSlot) {
                    aims[fish.Get()] = {fish->targetSlot->x, fish->targetSlot->y};
                    firstAims.try_emplace(fish.Get(), aims[fish.Get()]);
                }
            }
            RunFrames();
        }
        std::set<Position> setOutFor;
        for (const auto& [fish, target] : firstAims)
            setOutFor.insert(target);
        EXPECT_EQ(setOutFor.size(), 3u);
        EXPECT_EQ(aims.size(), 3u);
        for (const auto& [fish, target] : aims)
            EXPECT_TRUE(std::ranges::any_of(HitProbe::hits, [&](const HitProbe::Hit& hit) {
                return hit.cell == target;
            })) << Name(target);
        Rest();
        EXPECT_EQ(MovesLeft(), 19);
        EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
    }
}

TEST_F(ComboTest, TwoSplashesPaintInTheHelpersColourIfItIsOneElseInYellow)
{
    struct Case {
        std::optional<int> collects;
        int paint;
    };
    for (const auto& [collects, paint] : {Case{ChipType::ChipGreen, ChipType::ChipGreen}, Case{ChipType::None, 3},
                                          Case{ChipType::Bomb_H, 3}, Case{{}, 3}}) {
        SCOPED_TRACE(collects ? std::to_string(*collects) : "no helper");
        Play("rgbyr byrgb rgSSr byrgb");
        const auto game = GameController::Instance();
        ASSERT_TRUE(game && game->currentNPC);
        const auto helper = game->currentNPC;
        if (collects)
            helper->ChipToCollect = static_cast<ChipType::Value>(*collects);
        else
            game->currentNPC = nullptr;
        const auto splash = ChipAt(2, 1)->GetComponent<Splash>();
        gametool::SwapCells({2, 1}, {3, 1});
        RunSeconds(0.2);
        EXPECT_EQ(splash->ActPowerup, paint);
        Rest();
        game->currentNPC = helper;
        EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
    }
}

TEST_F(ComboTest, TwoSplashesPassOverAChipThatHasNoCell)
{
    Play("rgbyr byrgb rgSSr byrgb");
    gametool::SwapCells({2, 1}, {3, 1});
    // As a chip that a blocker throws, or a fish in flight, while the splashes choose their targets.
    RunSeconds(1);
    const Ref<Chip> loose = Board().GetNewSimpleChip(-1, -1, Vec3(0, 9, 0), ChipType::ChipBlue, 0, 0, true);
    RunSeconds(0.4);
    EXPECT_EQ(loose->id, ChipType::ChipBlue);
    engine::Destroy(loose->Owner());
    Rest();
    EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
    EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(ComboTest, AWellTurnsFiveChipsOfOtherColoursIntoItsOwnTheSameWayEachTime)
{
    std::vector<std::string> runs;
    for (int run = 0; run < 2; ++run) {
        Play("rgbyrgbyr byrgbyrgb rgbyrgbyr byrgbyrgb");
        const Ref<Slot> home = SlotAt(0, 0);
        home->GetChip()->HideChip();
        const auto well = ContentAssistant::main->GetItem<Block>("Well", home->WorldPosition());
        well->slot = home;
        well->level = 3;
        well->id = ChipType::ChipRed;
        well->Initialize();
        home->SetBlock(well);
        RunFrames();
        const std::string before = Picture();

        BoostManager::ApplyChipConvertWell(std::vector(5, home->Owner()), 0, 0, ChipType::ChipRed, 5);
        EXPECT_EQ(Session().matching, 1);
        // Before the new chips can match.
        const auto reds = [] { return std::ranges::count(Picture(), 'r'); };
        const auto redsBefore = reds();
        ASSERT_TRUE(RunUntil([&] { return reds() >= redsBefore + 5; }));
        const std::string after = Picture();
        std::string changed;
        for (size_t i = 0; i < before.size(); ++i)
            changed += before[i] == after[i] ? '.' : after[i];
        // Red chips are the well's own, and are never taken.
        EXPECT_EQ(std::ranges::count(changed, 'r'), 5) << changed;
        EXPECT_EQ(std::ranges::count(changed, '.') + 5, std::ssize(changed)) << changed;
        runs.push_back(changed);
        Rest();
        EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(ComboTest, ATappedRainbowBurstsItsCommonestColourAndAChipMovedOntoASplashGoesBack)
{
    // Green is the commonest colour; its chips burst together with the rainbow.
    Play("gbryg bygbr r*ggy ygbrb brgyr");
    HitProbe::matches.clear();
    Tap({1, 2});
    std::set<std::string> burst;
    for (const HitProbe::Hit& hit : HitProbe::matches) {
        EXPECT_EQ(hit.frame, HitProbe::matches.front().frame);
        burst.insert(Name(hit.cell));
    }
    EXPECT_EQ(burst, (std::set<std::string>{"0,4", "4,4", "2,3", "2,2", "3,2", "1,1", "2,0", "1,2"}));
    EXPECT_EQ(MovesLeft(), 19);

    // Only a splash that is moved goes off.
    const char* board = "gbyrg byrgb ygbyr rSbgr";
    Play(board);
    HitProbe::hits.clear();
    HitProbe::matches.clear();
    Swap({2, 0}, {1, 0});
    EXPECT_THAT(HitProbe::hits, IsEmpty());
    EXPECT_THAT(HitProbe::matches, IsEmpty());
    EXPECT_EQ(MovesLeft(), 20);
    EXPECT_EQ(ChipAt(1, 0)->powerup, Chip::PowerupType::Splash);
}
