/*
 * Checks the lessons in two ways: the shipped ones are opened by level and played by touch, and
 * single steps are written as small assets and run on sketched boards. Teach starts such a step
 * and ExpectEnd waits for its callback, then calls ExpectFreePlay to see that the step gave back
 * all that it held. LessonTest walks through the Lessons table, one gesture for each step. Free
 * functions measure how much of the board the speech covers and follow the pointing hand in units
 * of cells. A finished lesson is recorded in the player's save, so tests that open lessons
 * repeatedly call ResetAllFue.
 */
#include "engine/colliders/Collider2D.h"
#include "engine/data/KeyValueStore.h"
#include "engine/ui/CutOutImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Script.h"
#include "gametool/script/Targets.h"
#include "match3/board/cells/Slot.h"
#include "match3/input/ControlAssistant.h"
#include "match3/input/boosters/BoosterButton.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/FieldCamera.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/tutorial/FUEController.h"
#include "match3/tutorial/FUESettings.h"
#include "match3/tutorial/actions/FUEBoosterUseActions.h"
#include "match3/tutorial/actions/FUEPowerupActions.h"
#include "match3/tutorial/actions/SceneSlot.h"
#include "match3/tutorial/data/FUESearchStepData.h"
#include "match3/tutorial/data/FUEStepData.h"
#include "match3/tutorial/window/UIFUEMaskController.h"
#include "match3/tutorial/window/UIMatch3FUEWindow.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "support/BoardTest.h"
#include "ui/windows/UIMainController.h"

using namespace Match3Engine;
using engine::Rect;
using gametool::Play;

namespace {

class TutorialTest : public BoardTest {
protected:
    static Ref<UIMatch3FUEWindow> Window()
    {
        return UIMainController::Instance()->GetWindow<UIMatch3FUEWindow>("Match3FUE");
    }
    static bool IsCompleted(const std::string& key)
    {
        return StorageController::Instance()->Data().fueData.IsFueCompleted(key);
    }

    // Covers the different ways in which a step can hold the board: its window, the control lock,
    // the swap filter, the bomb's double tap, the session's flags and counters, and the colliders
    // of single cells.
    static void ExpectFreePlay()
    {
        EXPECT_FALSE(Window()->IsWindowVisible());
        EXPECT_FALSE(ControlAssistant::IsLocked());
        EXPECT_FALSE(AnimationAssistant::main->SwapChecker);
        EXPECT_FALSE(Bomb::LockDoubleTapForBomb);
        EXPECT_TRUE(Session().isPlaying && Session().showHint);
        EXPECT_EQ(gametool::RaisedCounters(), "");
        EXPECT_TRUE(HUDController::Instance()->NPCFrameContainer->IsActive());
        // A cell left untouchable could hold the only match.
        std::string untouchable;
        // A slot without a collider is passed over. The others are collected first, so that one
        // failure names all the cells that stayed switched off.
        for (const Ref<Slot>& slot : FieldAssistant::main->allSlots)
            if (const auto collider = SceneSlot(slot).Collider(); collider && !collider->IsEnabled())
                untouchable += fmt::format(" {},{}", slot->x, slot->y);
        EXPECT_EQ(untouchable, "") << "cells that take no touch";
    }

    /// Plays one step, given by its kind and fields, on the open board.
    void Teach(std::string_view kind, std::string_view fields = "", std::string_view data = "", double settle = 1.5)
    {
        // The path is also the key under which the lesson is recorded. A new number for each step,
        // lesson1, lesson2 and so on, keeps a completed step from standing in the way of the next.
        const std::string path = fmt::format("lesson{}", ++lessons);
        // Doubled braces are literal ones for fmt. The fields and the data are pasted in front of
        // further entries, so a fragment that is not empty has to end with a comma. Their own
        // braces need no doubling, as they come in as arguments.
        AddAsset(path + ".asset", fmt::format(R"({{"type": "FUEMechanic", "actions": [{{"type": "{}", {} "data": {{{}
            "popupTextKey": "match3fue.goal", "popupShownPositions": [[0, -660], [0, 460], [0, 0]]}}}}]}})",
                                              kind, fields, data));
        // Reset before StartTutor, because a step that cannot be followed may end, and call back,
        // at once.
        ended = false;
        Session().Owner()->GetOrAddComponent<Match3Engine::FUEController>()->StartTutor(
            path, engine::Assets::Load<FUEMechanic>(path), false, [this] { ended = true; });
        // Gives the window time to open. Callers pass a short time, or 0, to look at the step
        // before that.
        gametool::Wait(settle);
    }

    void ExpectEnd()
    {
        // Five seconds is the limit for steps that end by themselves as well, so a longer one has
        // to be waited out before this call.
        EXPECT_TRUE(gametool::WaitUntil([this] { return ended; }, 5));
        Rest();
        ExpectFreePlay();
    }

    // Grows over the whole test and is not reset by a new board, so the paths made by Teach stay
    // distinct.
    int lessons = 0;
    // Set by the callback given to StartTutor. It tells that the lesson is over, not whether the
    // player followed it.
    bool ended = false;

    /// The speech leaves in sight what the step lights and what it points with.
    static void ExpectSpeechClear()
    {
        std::vector<std::string> shown{"Pointers/Hand", "Pointers/Arrow", "Pointers/Ripple"};
        // A mask with no alpha lights nothing, so its hole may lie under the speech.
        if (Window()->mask->outImage->color.a > 0)
            shown.emplace_back("Mask/Hole");
        for (const char* speech : {"Speech/Card", "Speech/Chef"})
            for (const std::string& other : shown)
                Play(fmt::format("expect not overlap {} {}", speech, other));
    }

    /// A swap of the lit cell with a neighbour that the step does not let the player touch.
    static std::optional<std::string> ForbiddenSwap(const FUEAction& step)
    {
        // Gives nothing for a step that is not about cells, and for a booster that is already
        // armed, where the touch goes to the booster and is not a swap.
        const auto* data = dynamic_cast<const FUESlotStepData*>(&step.GetActionData());
        if (!data || dynamic_cast<const FUEArmedBoosterAction*>(&step))
            return {};
        // Takes the first neighbour that exists and is not listed. For a lit cell 3,1 with 3,1 and
        // 2,1 to touch on a board four wide, 4,1 is off the board and 2,1 is allowed, so the
        // result is a swap of 3,1 with 3,2.
        for (const Vec2& offset : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            const Vec2 other = data->centerSlot + offset;
            if (std::ranges::count(data->availSlots, other) == 0 && SlotAt(int(other.x), int(other.y)))
                return fmt::format("swap {},{} {},{}", data->centerSlot.x, data->centerSlot.y, other.x, other.y);
        }
        return {};
    }
};

// One row of the table below: which level to open, what to do there and what it may cost.
struct Lesson {
    int level;
    /// What the player does in each step.
    std::vector<std::string> gestures;
    // Setting off a special costs a move just as a swap does: level 2 has a swap, a tap on a cell
    // and a tap on the speech, and spends 2.
    int movesSpent = 0;
    // Has to be set where the gestures contain Arm, since the test reads it without asking. The
    // stock of this booster drops by one.
    std::optional<BoosterType> booster;
};

// For steps that a touch at no particular place moves on.
constexpr char Anywhere[] = "tap 50%,60%";
/// Stands for a tap on the button of the lesson's booster.
constexpr char Arm[] = "arm";

// Has to have as many rows as FUESettings has lessons, which the test asserts first. The levels
// must differ, because they name the test cases.
const Lesson Lessons[] = {
    {1, {"swap 3,5 3,4", "swap 4,2 3,2", Anywhere}, 2},
    {2, {"swap 3,4 3,3", "tap-cell 3,3", "tap Speech/OK"}, 2},
    {3, {"swap 5,3 4,3", "tap-cell 4,3"}, 2},
    {4, {"swap 2,3 3,3", "tap-cell 3,3"}, 2},
    {5, {"swap 4,4 4,3", "swap 4,3 4,4"}, 2},
    {6, {"swap 3,3 4,3"}, 1},
    {7, {Arm, "tap-cell 4,3"}, 0, BoosterType::WoodenSpoon},
    {8, {"swap 4,4 5,4"}, 1},
    {9, {Anywhere}},
    {10, {Anywhere}},
    {11, {Anywhere}},
    {12, {Anywhere}},
    {13, {Arm, "swap 3,5 3,4"}, 0, BoosterType::OvenMitten},
    {14, {Anywhere}},
    {15, {Anywhere}},
    {16, {Anywhere}},
    {17, {Arm, "tap-cell 3,1"}, 0, BoosterType::PastryBag},
    {21, {Arm, "tap-cell 6,3"}, 0, BoosterType::CakeSpade},
    {22, {Anywhere}},
    {23, {Anywhere, Anywhere}},
    {27, {Anywhere}},
    {30, {Anywhere}},
    {32, {Anywhere}},
};

class LessonTest : public TutorialTest, public testing::WithParamInterface<Lesson> {};

TEST_P(LessonTest, ItIsPlayedByTouchAndHandsTheLevelOver)
{
    const Lesson& lesson = GetParam();
    // A shipped lesson without a row here, or a row without a lesson, fails at once instead of
    // going unnoticed.
    ASSERT_EQ(FUESettings::Load()->settings.size(), std::size(Lessons));
    gametool::OpenLesson(lesson.level);
    const int moves = MovesLeft();
    // Coins and lives are noted before the lesson and must be the same after it, whatever was done
    // in between.
    const int coins = StorageController::Instance()->Progress().Coins();
    const int lives = GameController::Instance()->GetHearts();
    int stock = 0;
    Asset<FUEAction> played;
    for (const std::string& gesture : lesson.gestures) {
        SCOPED_TRACE(gesture + "\n" + gametool::DescribeBoard());
        // Waits for a step other than the last one played. The window alone would not do, as it
        // may still show the step just finished.
        ASSERT_TRUE(gametool::WaitUntil(
            [&] { return Match3Engine::FUEController::actionCurrent != played && Window()->IsWindowVisible(); }, 10));
        played = Match3Engine::FUEController::actionCurrent;
        // Lets the window come to rest, as the checks below measure where its parts are.
        gametool::Wait(1.1);
        // A step that lists additional items must have put something under the window's root; for
        // the others the window's own pointer has to be active.
        const auto* pointers = dynamic_cast<const FUEWithAdditionalItemsStepData*>(&played->GetActionData());
        if (pointers && !pointers->additionalItems.empty())
            EXPECT_GT(Window()->root->ChildCount(), 0) << "nothing is pointed at";
        else
            EXPECT_TRUE(Window()->dir->IsActive());
        // An aimed booster's tip stays clear of the helper, which a lesson lifts over its dark.
        Play("expect not overflow\nexpect not raw-key\nexpect not overlap Aiming/Tip HelperFrame\n"
             "expect not lone-word Speech");
        ExpectSpeechClear();
        // Tries a swap that the step does not allow before the right gesture. Neither the picture
        // nor the number of moves may change, and the step has to be still there for the gesture
        // that follows.
        if (const auto forbidden = ForbiddenSwap(*played)) {
            const std::string board = Picture();
            const int movesBefore = MovesLeft();
            Play(*forbidden + "\nwait 1");
            EXPECT_EQ(Picture(), board) << *forbidden;
            EXPECT_EQ(MovesLeft(), movesBefore);
        }
        if (gesture == Arm) {
            // Counted at the moment of arming, so a booster handed out earlier in the lesson does
            // not disturb the comparison with stock - 1.
            stock = GameController::Instance()->GetBoosterCount(*lesson.booster);
            // The buttons follow the order of the enum starting with WoodenSpoon, which therefore
            // has index 0. A booster outside the bar throws in at().
            const auto button =
                HUDController::Instance()->boosterButtons.at(int(*lesson.booster) - int(BoosterType::WoodenSpoon));
            // A real tap at the button's place on the screen, so something lying over the button
            // would be noticed.
            gametool::Tap(engine::RectTransform::Of(button->Owner()).ScreenCenter());
        } else {
            Play(gesture);
        }
    }
    gametool::Wait(3);
    Rest();
    ExpectFreePlay();
    EXPECT_EQ(MovesLeft(), moves - lesson.movesSpent);
    EXPECT_EQ(StorageController::Instance()->Progress().Coins(), coins);
    EXPECT_EQ(GameController::Instance()->GetHearts(), lives);
    if (lesson.booster) {
        EXPECT_EQ(GameController::Instance()->GetBoosterCount(*lesson.booster), stock - 1);
        // A booster lesson is recorded with the next move.
        SessionAssistant::SetMovesCount(moves - 1);
        gametool::Wait(0.5);
    }
    const std::string key = FUESettings::Load()->GetFUE(lesson.level, Match3Type::Default, "")->key;
    EXPECT_TRUE(IsCompleted(key));
    // Reads the save back from storage. The flag in memory alone would be lost if the game ended
    // now.
    const auto written = LocalStorage::ReadLastGoodSave();
    EXPECT_TRUE(written && written->fueData.IsFueCompleted(key)) << "a game ended now would teach it again";

    // Opens the same level once more. Now that the lesson is recorded, four seconds must pass with
    // no window and no hold on the board.
    gametool::OpenLesson(lesson.level);
    gametool::Wait(4);
    ExpectFreePlay();
}

// The level makes the name, such as Level7, so a single lesson can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Shipped, LessonTest, testing::ValuesIn(Lessons),
                         [](const auto& info) { return fmt::format("Level{}", info.param.level); });

// The smallest upright box around the points, given in any order: 0,0, 2,1 and 1,3 give the box
// from 0,0 to 2,3. There must be at least one point, since the first one seeds both corners.
Rect Around(const std::vector<Vec2>& points)
{
    Vec2 low = points.front(), high = points.front();
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

Rect OnScreen(const engine::RectTransform& rect)
{
    // All four corners are converted and boxed again, because a turned or mirrored rectangle does
    // not keep its lowest corner lowest on the screen.
    const Rect& local = rect.LocalRect();
    return Around({rect.LocalToScreen(local.Min()), rect.LocalToScreen(local.Max()),
                   rect.LocalToScreen({local.x, local.Max().y}), rect.LocalToScreen({local.Max().x, local.y})});
}

float Overlap(const Rect& one, const Rect& other)
{
    // The common part runs from the larger of the low corners to the smaller of the high ones.
    // Boxes from 0,0 to 4,4 and from 2,3 to 6,8 share 2 by 1, so 2. Boxes that only touch, or lie
    // apart, give 0.
    const Vec2 low = glm::max(one.Min(), other.Min()), high = glm::min(one.Max(), other.Max());
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}

/// The screen pixels of the board's cells and of the booster bar that the speech hides.
float HiddenBySpeech()
{
    std::vector<Rect> played;
    // A slot's position is its middle and slotOffset the distance between neighbours, so half of
    // it on each side gives the cell's full square.
    const float half = FieldAssistant::main->slotOffset / 2;
    for (const Ref<Slot>& slot : FieldAssistant::main->allSlots) {
        const Vec3 middle = slot->WorldPosition();
        played.push_back(Around({Vec2(FieldCamera::WorldToScreenPoint(middle - Vec3(half, half, 0))),
                                 Vec2(FieldCamera::WorldToScreenPoint(middle + Vec3(half, half, 0)))}));
    }
    for (const Ref<BoosterButton>& button : HUDController::Instance()->boosterButtons)
        played.push_back(OnScreen(engine::RectTransform::Of(button->Owner())));
    played.push_back(OnScreen(engine::RectTransform::Of(gametool::RequireObject("HUD/BoosterPlate"))));
    // A pixel may be counted more than once, as under a button and under the plate behind it. The
    // sum is therefore good for telling nothing hidden from something hidden, not as an exact
    // area, and the tests ask just for less than 1.
    float hidden = 0;
    for (const char* part : {"Speech/Card", "Speech/Chef"})
        for (const Rect& box : played)
            hidden += Overlap(OnScreen(engine::RectTransform::Of(gametool::RequireObject(part))), box);
    return hidden;
}

TEST_F(TutorialTest, TheSpeechLeavesTheBoardAndTheBoostersInSightWhereThereIsRoom)
{
    // At the places that their steps give, these speeches hid rows of the board, or the booster bar, on a phone's
    // screen, a taller one or a tablet's.
    for (const char* screen : {"1080x1920", "1080x2340", "1536x2048"})
        for (const auto& [level, steps] : {std::pair{7, 2}, {13, 2}, {16, 1}}) {
            Play(std::string("screen ") + screen);
            // A booster's lesson is learnt once it is followed; each screen sees it anew.
            CreatePersistentManagers();
            StorageController::Instance()->Data().fueData.ResetAllFue();
            gametool::OpenLesson(level);
            Asset<FUEAction> played;
            for (int step = 0; step < steps; ++step) {
                ASSERT_TRUE(gametool::WaitUntil(
                    [&] { return Match3Engine::FUEController::actionCurrent != played && Window()->IsWindowVisible(); },
                    10));
                played = Match3Engine::FUEController::actionCurrent;
                gametool::Wait(1.1);
                // Less than one pixel instead of 0, to allow for rounding in the conversion to the
                // screen.
                EXPECT_LT(HiddenBySpeech(), 1) << screen << ", level " << level << ", step " << step + 1;
                // Carries out the step that is shown, which brings up the next one for the
                // following round.
                Play("play");
            }
        }
}

TEST_F(TutorialTest, TheBombSpeechHidesNoneOfTheBoardInATallWindowOrAWideOne)
{
    // Above and below the board there is no room in a wide window, nor at the design size: the bomb's speech lay over
    // its top row.
    for (const char* screen : {"720x1600", "1080x1920", "1920x1080", "1280x720"}) {
        Play(std::string("screen ") + screen);
        CreatePersistentManagers();
        StorageController::Instance()->Data().fueData.ResetAllFue();
        gametool::OpenLesson(4);
        ASSERT_TRUE(gametool::WaitUntil([] { return Window()->IsWindowVisible(); }, 10));
        gametool::Wait(1.1);
        EXPECT_LT(HiddenBySpeech(), 1) << screen;
        // Moving the speech off the board must not push it onto the hole or the pointers, nor, as
        // checked next, out of the window.
        ExpectSpeechClear();
        Play("expect not outside Speech/Card Match3FUE\nexpect not outside Speech/Chef Match3FUE");
    }
}

/// Where the fingertip of the step's hand goes, in cells from the middle of the cell that the player is to take: the
/// chip that a swap moves over to the other cell, or the one that a tap sets off.
struct HandPath {
    /// Where it rests before it moves, and where it stops.
    Vec2 start, end;
    /// The cell that the swap takes the chip to, from the same middle; (0, 0) for a tap.
    Vec2 other;
    /// Some step of the motion goes back towards the taken cell.
    bool turnsBack = false;
};

// Works out which cell is taken and which is its goal, then samples the hand's position over time
// and projects it on the line between the two. It needs a step on show whose window is open.
HandPath FollowHand()
{
    Position taken, other;
    const FUEAction& step = *Match3Engine::FUEController::actionCurrent;
    if (const auto* special = dynamic_cast<const FUEPowerupAction*>(&step)) {
        // A special goes to its partner.
        taken = {special->centerSlot.slot->x, special->centerSlot.slot->y};
        other = {special->nearSlot.slot->x, special->nearSlot.slot->y};
    } else {
        // The partner goes onto the lit cell, where the match forms.
        const auto& cells = dynamic_cast<const FUESlotStepData&>(step.GetActionData());
        // The roles are the reverse of the special's: here the near cell is the one that moves.
        // For a tap both cells are the same and path.other comes out as 0,0.
        other = {static_cast<int>(cells.centerSlot.x), static_cast<int>(cells.centerSlot.y)};
        taken = {static_cast<int>(cells.nearSlot.x), static_cast<int>(cells.nearSlot.y)};
    }
    const float pitch = FieldAssistant::main->slotOffset;
    const Vec2 middle(FieldAssistant::main->GetSlot(taken.x, taken.y)->WorldPosition());
    HandPath path;
    path.other = Vec2(FieldAssistant::main->GetSlot(other.x, other.y)->WorldPosition()) - middle;
    // Divided by the pitch, a neighbour is one unit away, so the limits used later do not depend
    // on the size of the board.
    path.other /= pitch;

    const auto window = UIMainController::Instance()->GetWindow<UIMatch3FUEWindow>("Match3FUE");
    const std::vector<Ref<engine::SceneObject>> items = window->root->ChildList();
    // The step is to show exactly one pointing item, and its parts are searched for the one named
    // Hand.
    EXPECT_EQ(items.size(), 1);
    const std::vector<Ref<engine::SceneObject>> parts = items.at(0)->ChildList();
    const auto hand = std::ranges::find(parts, std::string("Hand"), &engine::SceneObject::Name);
    if (hand == parts.end())
        throw std::runtime_error("the step points with no hand");
    // Two rounds of its motion; along the swap, the start is the nearest point to the taken cell and the end the
    // farthest. A tap's hand stays where it is.
    const Vec2 way = glm::dot(path.other, path.other) > 0 ? glm::normalize(path.other) : Vec2(0);
    float nearest = 100, farthest = -100, last = 0;
    // 64 samples at 0.05 s make 3.2 s. A drop in the projection of more than 0.01 and less than
    // 0.5 counts as turning back: from 0.60 to 0.55 does, from 1.0 to 0.0 is a new round.
    for (int sample = 0; sample < 64; ++sample) {
        const Vec2 tip = (Vec2((*hand)->WorldPosition()) - middle) / pitch;
        // How far the fingertip has come towards the other cell: 0 in the middle of the taken
        // cell, 1 in the middle of the next. A tip at 0.2,0.1 on a swap to the right gives 0.2.
        const float along = glm::dot(tip, way);
        if (sample == 0 || along < nearest)
            nearest = along, path.start = tip;
        if (sample == 0 || along > farthest)
            farthest = along, path.end = tip;
        // A jump back by a whole cell is the motion starting again.
        if (sample > 0 && along < last - 0.01f && along > last - 0.5f)
            path.turnsBack = true;
        last = along;
        gametool::Wait(0.05);
    }
    // Without a direction the projection is 0 in every sample, so a tap is judged by the first
    // point alone.
    if (glm::dot(path.other, path.other) == 0)
        path.end = path.start;
    return path;
}

/// On the chip: within its cell and, where the hand is to take it, nearer its middle than its edge. A tap's hand
/// touches the lit chip at its corner, beside the ripple on it.
bool IsOnTheChip(Vec2 tip, Vec2 middle, bool tap)
{
    // A cell reaches 0.5 from its middle on each axis. A tip 0.35 to the side is thus still in the
    // cell, which will do for a tap, but is too far out for the hand of a swap.
    const float reach = tap ? 0.45f : 0.3f;
    return std::abs(tip.x - middle.x) < reach && std::abs(tip.y - middle.y) < reach;
}

TEST_F(TutorialTest, TheHandTakesTheChipThatMovesAndCarriesItOverToItsPartner)
{
    // Every swap of the lessons, in each of the four ways, a special's swap, the oven mitten's swipe, and a tap. A
    // fingertip between two chips, or on the edge beside the one that moves, was read as pointing at the neighbour.
    const std::pair<int, int> steps[] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {4, 0},
                                         {5, 0}, {5, 1}, {6, 0}, {8, 0}, {13, 1}};
    for (const auto& [level, step] : steps) {
        SCOPED_TRACE(fmt::format("level {}, step {}", level, step + 1));
        gametool::OpenLesson(level);
        // Plays the steps before the wanted one and leaves the loop with that one open: for step 1
        // the first round plays step 0 and the second breaks off.
        for (int played = 0;; ++played) {
            ASSERT_TRUE(gametool::WaitUntil([] { return Window()->IsWindowCompletelyOpen(); }, 10));
            gametool::Wait(1.2);
            if (played == step)
                break;
            Play("play");
            gametool::Wait(0.5);
        }
        const HandPath path = FollowHand();
        const auto cells = [&] {
            return fmt::format("start {:.2f},{:.2f} end {:.2f},{:.2f} other {:.2f},{:.2f}", path.start.x, path.start.y,
                               path.end.x, path.end.y, path.other.x, path.other.y);
        };
        // An exact comparison works here: for a tap, path.other is the difference of one cell's
        // position with itself.
        const bool tap = path.other == Vec2(0);
        EXPECT_TRUE(IsOnTheChip(path.start, Vec2(0), tap)) << cells();
        EXPECT_TRUE(IsOnTheChip(path.end, path.other, tap)) << cells();
        EXPECT_FALSE(path.turnsBack) << cells();
        // Forgets what has been learnt, so that the next entry gets its lesson even when it is for
        // the same level.
        StorageController::Instance()->Data().fueData.ResetAllFue();
    }
}

TEST_F(TutorialTest, TheCookieLessonPutsAnArrowOnEveryCookieAndOnNoOtherCell)
{
    // The cookies lie in a heap: arrows above them stood on the cookies and the treats of the row above.
    constexpr int Cookie = 6;
    // The cookies are found by their chip id on the board itself, and the arrows among the
    // window's items, so the two lists are compared by place and not by order.
    gametool::OpenLesson(12);
    ASSERT_TRUE(gametool::WaitUntil([] { return Window()->IsWindowCompletelyOpen(); }, 10));
    gametool::Wait(1.2);
    std::vector<Vec2> cookies;
    for (const Ref<Chip>& chip : FieldAssistant::main->allChips)
        if (chip && chip->id == Cookie)
            cookies.emplace_back(chip->WorldPosition());
    const std::vector<Ref<engine::SceneObject>> arrows = Window()->root->ChildList();
    EXPECT_EQ(cookies.size(), 17);
    // An assertion, because with unequal numbers the places compared below would mean little.
    ASSERT_EQ(arrows.size(), cookies.size());
    const float pitch = FieldAssistant::main->slotOffset;
    // The arrows may move, so they are looked at three times, 0.3 s apart.
    for (int sample = 0; sample < 3; ++sample, gametool::Wait(0.3))
        for (const Ref<engine::SceneObject>& arrow : arrows) {
            // Corners 0 and 2 lie opposite each other, so their mean is the middle of the arrow
            // and their difference its size.
            const auto corners = engine::RectTransform::Of(arrow->ChildList().at(0)).WorldCorners();
            const Vec2 low(corners[0]), high(corners[2]);
            const Vec2 middle = (low + high) / 2.f;
            const auto on =
                std::ranges::min_element(cookies, {}, [&](Vec2 cookie) { return glm::distance(cookie, middle); });
            // Within a quarter of a cell of the nearest cookie. An arrow half a cell above its
            // cookie, between two rows, fails.
            EXPECT_LT(glm::distance(*on, middle), pitch / 4);
            EXPECT_LE(high.y - low.y, pitch) << "the arrow stays within its cookie's cell";
        }
}

TEST_F(TutorialTest, OnlyTheTaughtSwapWorksAndALessonLeftHalfWayComesAgain)
{
    gametool::OpenLesson(1);
    Play("wait-for window Match3FUE\nwait 1.2");
    const std::string before = Picture();
    // This is the swap that the lesson teaches in its second step; during the first it must be
    // refused as well. The next one starts from a cell of the first step but leads to one outside
    // it.
    Swap({4, 2}, {3, 2});
    Swap({3, 4}, {3, 3});
    // Going back must not close the lesson either.
    Play("back\nexpect window Match3FUE");
    EXPECT_EQ(Picture(), before);

    Start("gybg ppbp gbyg");
    // Both flags are static and would outlive the board on which the lesson was broken off, so a
    // new start has to reset them.
    EXPECT_FALSE(FUEMatchSlotsAction::showingMatch || Match3Engine::FUEController::fueInProgress);
    ExpectFreePlay();
    EXPECT_FALSE(IsCompleted("first_matches"));
}

TEST_F(TutorialTest, ALevelGetsTheFirstLessonForItAndThatLessonsFirstStepsOnItsTrack)
{
    // Both lessons have a step for level 7. The early one wins by coming first, while the step
    // with match3Type 3 is found only in the late one. The early lesson's level 3 step has no
    // actions and its level 7 step has one, which tells them apart below.
    AddAsset("lessons.asset", R"({"type": "FUESettings", "disableFUE": true, "settings": [
      {"type": "FUESettingsItem", "key": "early", "steps": [
        {"condition": {"match3Level": 3}, "mechanic": {"type": "FUEMechanic", "actions": []}},
        {"condition": {"match3Level": 7}, "mechanic": {"type": "FUEMechanic", "actions": [{"type": "FUELockAction"}]}}]},
      {"type": "FUESettingsItem", "key": "late", "steps": [
        {"condition": {"match3Level": 7}, "mechanic": {"type": "FUEMechanic", "actions": []}},
        {"condition": {"match3Level": 7, "match3Type": 3}, "mechanic": {"type": "FUEMechanic", "actions": []}}]}]})");
    const auto settings = engine::Assets::Load<FUESettings>("lessons");
    ASSERT_TRUE(settings->GetFUE(7, Match3Type::Default, ""));
    EXPECT_EQ(settings->GetFUE(7, Match3Type::Default, "")->key, "early");
    EXPECT_EQ(settings->GetFUE(3, Match3Type::Default, "")->key, "early");
    EXPECT_EQ(settings->GetFUE(7, Match3Type::Event, "")->key, "late");
    EXPECT_FALSE(settings->GetFUE(5, Match3Type::Default, ""));
    // A name that no step carries gives no lesson; the plain one for the level is not taken in its
    // place.
    EXPECT_FALSE(settings->GetFUE(7, Match3Type::Default, "side"));
    // The level is not asked: level 7 plays the steps written for level 3.
    EXPECT_TRUE(settings->GetFUE(7, Match3Type::Default, "")->GetMechanic(Match3Type::Default, "")->actions.empty());
}

TEST_F(TutorialTest, SearchesFindOnlyTheirOwnSortAndStartAfreshEachTime)
{
    Start("gAbg ppbp gbyg", {{'A', R"(stn="STONE_EMPTY" bx_lvl="1")"}});
    SlotAt(3, 0)->SetWall(Side::Right);
    const auto at = [](int x, int y) { return Vec2(SlotAt(x, y)->WorldPosition()); };

    FUESearchStonesStepData stones;
    // A leftover entry that no cell can have. The search has to replace it and not add to it, so
    // one position remains.
    stones.positions = {Vec2(99)};
    EXPECT_EQ(stones.GetPositions().size(), 1u);
    EXPECT_EQ(stones.positions, std::vector{at(1, 2)});

    FUESearchWallsStepData walls;
    // The same object searches twice: first for cells with a wall on the right, then with the flag
    // off for cells without one. The board has 4 by 3 cells and one wall, which leaves 11, and 3,0
    // must be gone from the list.
    walls.rightWall = true;
    walls.GetPositions();
    EXPECT_EQ(walls.positions, std::vector{at(3, 0)});
    walls.rightWall = false;
    EXPECT_EQ(walls.GetPositions().size(), 11u) << "every cell without a wall";
    EXPECT_EQ(std::ranges::count(walls.positions, at(3, 0)), 0);
}

TEST_F(TutorialTest, AStepOnCellsThatTheBoardLacksLeavesTheBoardFree)
{
    // The lit cell is off the board, or the partner of a swap is, or is not among the cells to touch: nobody could
    // follow such a step.
    const std::vector<const char*> kinds{"FUEMatchSlotsAction", "FUETapBombAction", "FUE_CakeSpadeUseAction"};
    // The first case, a lit cell off the board, concerns every kind. The other two are about the
    // partner, so they are tried with the first kind, the swap, alone.
    for (const auto& [cells, teaching] :
         {std::pair{R"("centerSlot": [7, 7], "nearSlot": [7, 6], "availSlots": [[7, 7], [7, 6]],)", kinds},
          {R"("centerSlot": [1, 1], "nearSlot": [9, 1], "availSlots": [[1, 1], [2, 1]],)", {kinds.front()}},
          {R"("centerSlot": [1, 1], "nearSlot": [2, 1], "availSlots": [[1, 1], [9, 1]],)", {kinds.front()}}})
        for (const char* kind : teaching) {
            Start("gybg ppbp gbyg");
            const int moves = MovesLeft();
            Teach(kind, "", cells);
            EXPECT_FALSE(Window()->IsWindowVisible()) << kind;
            // Takes the purple at 3,1 to 2,1, beside those at 0,1 and 1,1. It is a match on this
            // board, so it costs a move if the board is truly free.
            Play("swap 3,1 2,1");
            ExpectEnd();
            EXPECT_EQ(MovesLeft(), moves - 1) << kind;
        }
}

TEST_F(TutorialTest, AGoalStepForAGoalThatTheLevelLacksPointsAtThePanelOfGoals)
{
    // The sketch's one goal is its purple chips, which the panel keeps by their kind; a step for another kind used to
    // point at the middle of the screen, over the board.
    Start("gybg ppbp gbyg");
    constexpr int Purple = 4;
    // The first id is on the panel; the other three are not, among them a negative one and one far
    // beyond any list.
    for (const int goal : {Purple, 0, -1, 1000000000}) {
        Teach("FUETaskPanelAction", "",
              fmt::format(R"("id": {}, "bgAsButton": true, "maskProperties": {{"isOn": true, "size": [153, 153]}},)",
                          goal));
        // For the goal that exists the light belongs on its own place in the panel, for the others
        // on the panel as a whole.
        const std::optional<Vec3> expected =
            goal == Purple ? HUDController::GetCollectPanelSlotPos(goal) : HUDController::CollectPanelSlotPos();
        ASSERT_TRUE(expected);
        EXPECT_LT(glm::distance(Vec2(Window()->mask->innerImage->WorldPosition()), Vec2(*expected)), 0.01f) << goal;
        // World position 0,0 is the place that the light must not fall back to.
        EXPECT_GT(glm::distance(Vec2(Window()->mask->innerImage->WorldPosition()), Vec2(0)), 1.f) << goal;
        Play(Anywhere);
        ExpectEnd();
    }
}

TEST_F(TutorialTest, AStepForATapOrABoosterLightsOneCellWithoutAPartner)
{
    // Only a swap has a partner for its lit cell; these steps name none, or one that is not among the cells to touch.
    for (const char* nearCell : {"", R"("nearSlot": [0, 0],)", R"("nearSlot": [9, 1],)"})
        for (const char* kind : {"FUETapBombAction", "FUE_CakeSpadeUseAction", "FUE_RakeuseAction"}) {
            Start("gybg ppbp gbyg");
            // Gives the tap steps something to set off; on a plain chip such a step would not be
            // shown.
            Play("place Bomb_H 1,1");
            Teach(kind, "",
                  fmt::format(R"({} "centerSlot": [1, 1], "availSlots": [[1, 1], [2, 1], [3, 1]],)", nearCell));
            EXPECT_TRUE(Window()->IsWindowVisible()) << kind << " " << nearCell;
            EXPECT_TRUE(SceneSlot(FieldAssistant::main->GetSlot(1, 1)).Collider()->IsEnabled()) << kind;
        }
}

TEST_F(TutorialTest, TheBoardTakesNoMoveBeforeTheFirstStepHoldsIt)
{
    // The level hands the board to its lesson while the board is still coming into view.
    Start("gybg ppbp gbyg");
    const int moves = MovesLeft();
    FieldCamera::Instance()->HideField();
    gametool::Wait(1);
    ASSERT_FALSE(FieldCamera::Instance()->IsFieldShown());
    // A settling time of 0, so that the checks below see the state right after the start, with the
    // field still hidden.
    Teach("FUEMatchSlotsAction", "", R"("centerSlot": [3, 1], "nearSlot": [2, 1], "availSlots": [[3, 1], [2, 1]],)", 0);
    EXPECT_TRUE(ControlAssistant::IsLocked());
    // The second swap is the very one that the step teaches. Even that must not be taken while the
    // field is out of sight.
    Play("swap 0,2 1,2\nwait 0.5\nswap 2,1 3,1\nwait 1");
    EXPECT_EQ(MovesLeft(), moves);

    FieldCamera::Instance()->ShowField();
    ASSERT_TRUE(gametool::WaitUntil([] { return Window()->IsWindowVisible(); }, 5));
    // From here on the limit is by cell: the general lock is gone, and the colliders decide what
    // can be touched.
    EXPECT_FALSE(ControlAssistant::IsLocked()) << "the step holds the board by its cells";
    gametool::Wait(1.5);
    Play("swap 2,1 3,1");
    ExpectEnd();
    EXPECT_EQ(MovesLeft(), moves - 1);
}

TEST_F(TutorialTest, ASwapStepWhoseSwapTheBoardDoesNotTakeLeavesTheBoardFree)
{
    // The board changed under the lesson: its swap would be refused, and the board would wait for it for ever.
    Start("gybg ppbp gbyg");
    const int moves = MovesLeft();
    // Green and blue in the bottom left corner would change places without lining up three of a
    // kind, so the board would turn this swap down.
    Teach("FUEMatchSlotsAction", "", R"("centerSlot": [0, 0], "nearSlot": [1, 0], "availSlots": [[0, 0], [1, 0]],)");
    EXPECT_FALSE(Window()->IsWindowVisible());
    EXPECT_FALSE(AnimationAssistant::main->SwapChecker);
    Play("swap 3,1 2,1");
    ExpectEnd();
    EXPECT_EQ(MovesLeft(), moves - 1);

    // Where the swap matches, the step is shown and holds the board for it.
    Start("gybg ppbp gbyg");
    Teach("FUEMatchSlotsAction", "", R"("centerSlot": [3, 1], "nearSlot": [2, 1], "availSlots": [[3, 1], [2, 1]],)");
    EXPECT_TRUE(Window()->IsWindowVisible());
    // The swap that was offered in vain above is now outside the cells to touch, so it costs
    // nothing and the step stays open.
    Play("swap 0,0 1,0\nwait 1");
    EXPECT_EQ(MovesLeft(), moves);
    Play("swap 2,1 3,1");
    ExpectEnd();
    EXPECT_EQ(MovesLeft(), moves - 1);
}

TEST_F(TutorialTest, ATapStepOnACellWithNothingToTapLeavesTheBoardFree)
{
    for (const char* kind : {"FUETapBombAction", "FUETapBigBombAction"}) {
        Start("gybg ppbp gbyg");
        const int moves = MovesLeft();
        // The cell at 1,1 holds an ordinary purple chip, so neither kind of tap step has anything
        // to set off there.
        Teach(kind, "", R"("centerSlot": [1, 1], "nearSlot": [2, 1], "availSlots": [[1, 1], [2, 1]],)");
        EXPECT_FALSE(Window()->IsWindowVisible()) << kind;
        EXPECT_FALSE(ControlAssistant::IsLocked()) << kind;
        Play("swap 3,1 2,1");
        ExpectEnd();
        EXPECT_EQ(MovesLeft(), moves - 1) << kind;
    }
}

TEST_F(TutorialTest, TheHoleShrinksFromItsScaledStartUnlessBothEndsAgree)
{
    Start("gybg ppbp gbyg");
    const float cell = FUESimpleStepData().GetScale();
    // Read anew on each call, since the hole is still changing size.
    const auto hole = [] { return Window()->mask->innerImage->Owner()->LocalScale().x; };
    // The placeholder is replaced by hand, because the text is full of braces that fmt would take
    // for its own.
    constexpr char Shape[] =
        R"("maskProperties": {"isOn": true, "size": [105, 105], "scale": [0.7, 0.7], "additionalScale": %s},)";
    const auto shaped = [&](std::string_view scales) {
        std::string data = Shape;
        return data.replace(data.find("%s"), 2, scales);
    };

    // 0.02 s after the start the hole is still near its first size. A first number of 1.5 stands
    // for three cells and 0.5 for one; the second number, 1, is one cell.
    Teach("FUEShowItemsWithoutAdditionalItemsAction", "", shaped("[1.5, 1]"), 0.02);
    EXPECT_GT(hole(), 2.5 * cell) << "it starts at three cells, not two";
    gametool::Wait(1.5);
    EXPECT_NEAR(hole(), cell, 0.01);
    EXPECT_NEAR(Window()->mask->outImage->Alpha(), 0.5, 0.01);
    Play("tap Speech/OK");
    ExpectEnd();

    // Start and end are both one cell here, so there is nothing to shrink and the hole keeps the
    // scale of 0.7 from the data.
    Teach("FUEShowItemsWithoutAdditionalItemsAction", "", shaped("[0.5, 1]"));
    EXPECT_FLOAT_EQ(hole(), 0.7f) << "both ends are one cell";
    Play("tap Speech/OK");
    ExpectEnd();

    Teach("FUEShowItemsWithoutAdditionalItemsAction", "", R"("maskProperties": {"isOn": false},)");
    EXPECT_TRUE(Window()->textPanel->IsActive());
    // The step without a mask still has its speech; only the dark around the hole is left out.
    EXPECT_EQ(Window()->mask->outImage->Alpha(), 0) << "no mask";
    Play("tap Speech/OK");
    ExpectEnd();
}

TEST_F(TutorialTest, NeverShowingAgainEndsTheLessonAtOnceAndOnlyRestoresTheStepsLeft)
{
    Start("gybg ppbp gbyg");
    // Written out instead of using Teach, which makes one step at a time. Two speeches are
    // followed by two locks of 30 s each, which would take a minute if they were played.
    AddAsset("four.asset", R"({"type": "FUEMechanic", "actions": [
      {"type": "FUEShowItemsWithoutAdditionalItemsAction", "data": {"popupTextKey": "match3fue.goal", "popupShownPositions": [[0, 0]]}},
      {"type": "FUEShowItemsWithoutAdditionalItemsAction", "data": {"popupTextKey": "match3fue.moves", "popupShownPositions": [[0, 0]]}},
      {"type": "FUELockAction", "condition": {"time": 30}}, {"type": "FUELockAction", "condition": {"time": 30}}]})");
    Session().Owner()->GetOrAddComponent<Match3Engine::FUEController>()->StartTutor(
        "four", engine::Assets::Load<FUEMechanic>("four"), false, [this] { ended = true; });
    // Closes the first speech and stops with the second one open, so that one step is done, one is
    // running and two are left.
    Play("wait-for text \"your goal\"\nwait 1\ntap Speech/OK\nwait-for text \"your moves\"\nwait 1");
    int heard = 0;
    Window()->onClose.Add(this, [&heard] { ++heard; });
    Window()->NeverShowAgain();
    // Checked without any wait: the callback has run by the time NeverShowAgain returns, and the
    // window has told its listener exactly once.
    EXPECT_TRUE(ended);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(engine::KeyValueStore::GetInt("NeverShowAgain"), 1);
    gametool::Wait(1);
    EXPECT_TRUE(IsCompleted("four")) << "the locks that were left take no time";
    Rest();
    ExpectFreePlay();
}

TEST_F(TutorialTest, AStepThatHoldsTheBoardLetsGoWhenItsTimeIsUp)
{
    Start("gybg ppbp gbyg");
    Teach("FUEChargeEnergyAction");
    // With the 1.5 s that Teach waits, the hold on matching is still there after about 19.5 s.
    // ExpectEnd allows five more, so the step has to let go within them.
    gametool::Wait(18);
    EXPECT_EQ(gametool::RaisedCounters(), "matching=1");
    ExpectEnd();
}

TEST_F(TutorialTest, TheBombStepWaitsForThePlayerToMakeOne)
{
    // The seed fixes what falls in after the match, so the cells that are tapped later hold the
    // same chips in each run.
    Start("bygybg ygpgyb ppbpgy gbygbr", {}, "<seed>3</seed>");
    // The refill that follows the match takes the colour id off every special chip.
    Teach("FUEFindBombAction", R"("inTask": true,)", R"("idChip": -1,)");
    EXPECT_FALSE(Window()->IsWindowVisible());
    // Brings the purple of 2,2 down between those of 2,1's row. Four in a line make a bomb at 2,1,
    // the cell that is tapped next, and only then may the window appear.
    Swap({2, 2}, {2, 1});
    Play("wait-for window Match3FUE\ntap-cell 2,1");
    ExpectEnd();
}

TEST_F(TutorialTest, TheRainbowStepEndsWithoutAPartner)
{
    // The rainbow at 2,1 has holes above and below it. No gesture follows: the step has to end of
    // its own accord.
    Start("gy#g pp*p gb#g");
    Teach("FUEUseEnergyAction");
    ExpectEnd();
}

TEST_F(TutorialTest, TheSkillBoosterStepStopsPlayUntilItsPopupCloses)
{
    Start("gybg ppbp gbyg");
    // The step takes its place from the helper's list of cells, so one has to be there before it
    // starts.
    GameController::Instance()->currentNPC->SlotToFillBooster = {SlotAt(1, 1)};
    Teach("FUEShowSkillBoosterAtPositionAction");
    // The session stands still while the popup is open. That it runs again after the tap is
    // checked by ExpectFreePlay within ExpectEnd.
    EXPECT_FALSE(Session().isPlaying);
    Play("tap Speech/OK");
    ExpectEnd();
}

TEST_F(TutorialTest, TheExtraMovesOfALessonAreFree)
{
    Start("gybg ppbp gbyg", {}, MovesXml(1));
    const int coins = StorageController::Instance()->Progress().Coins();
    Teach("FUERefillMovesAction", "", R"("maskProperties": {"isOn": true, "size": [740, 190]},)");
    // The swap uses up the single move, which brings the offer of extra moves, and the lesson
    // opens over it with the price shown as free.
    Play("swap 3,1 2,1\nwait-for window Match3FUE\nwait 1.2\nexpect text Free OutOfMoves/Buy");
    const auto offer = UIMainController::Instance()->GetWindow<UIOutOfMovesWindow>("OutOfMoves");
    // The light has to lie on the button of the offer that the player is to press.
    EXPECT_EQ(Vec2(Window()->mask->innerImage->WorldPosition()), Vec2(offer->PlayButtonTransform->WorldPosition()));
    // Going back must not close the offer. The second tap comes straight after the first and must
    // not be served again: 5 moves are expected at the end, where two grants would give more.
    Play("back\nwait 0.5\nexpect window OutOfMoves\ntap OutOfMoves/Buy\ntap --anyway OutOfMoves/Buy");
    Play("wait-for closed OutOfMoves\nwait 2");
    ExpectEnd();
    EXPECT_EQ(MovesLeft(), 5);
    EXPECT_EQ(StorageController::Instance()->Progress().Coins(), coins);
}

TEST_F(TutorialTest, FreeMovesThatWereDeclinedAreNotFreeOnTheNextBoard)
{
    Start("gybg ppbp gbyg", {}, MovesXml(1));
    Teach("FUERefillMovesAction");
    // Closes the offer without taking it, so the free moves promised by the lesson are still
    // unused when the next board starts.
    Play("swap 3,1 2,1\nwait-for window Match3FUE\ntap OutOfMoves/Close\nwait-for closed OutOfMoves");

    Start("gybg ppbp gbyg", {}, MovesXml(1));
    const int coins = StorageController::Instance()->Progress().Coins();
    // The same end of the moves without a lesson. Buying now works and takes coins, so the gift
    // did not carry over.
    Play("swap 3,1 2,1\nwait-for window OutOfMoves\nwait 1\ntap OutOfMoves/Buy\nwait-for closed OutOfMoves\nrest");
    EXPECT_GT(MovesLeft(), 0);
    EXPECT_LT(StorageController::Instance()->Progress().Coins(), coins);
}

} // namespace
