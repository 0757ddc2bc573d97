/*
 * Feeds pointer events and taps to the input assistant and checks what reaches the active visitor.
 * Presses enter through a DeviceInputAdapter in world coordinates, and the visitors write down
 * what they hear as text, so a missing, doubled or wrong call shows as a different string. Where
 * whole swaps are tested, the number of moves left proves whether one was accepted.
 */
#include "match3/input/ControlAssistant.h"

#include "engine/colliders/Collider2D.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/input/handlers/DefaultHandlerVisitor.h"
#include "support/BoardTest.h"

using namespace Match3Engine;

namespace {

struct Recorder : IHandlerVisitor {
    using IHandlerVisitor::OnClick;
    using IHandlerVisitor::OnSwap;
    void OnClick(Ref<Chip>) override { heard += "click"; }
    void OnSwap(Ref<Chip>, Side side) override { heard += engine::EnumName(side); }

    // Appended to and not overwritten, so a gesture heard twice cannot pass for one.
    std::string heard;
};

struct Watcher : IHandlerVisitor {
    void OnActivate() override { heard += '+'; }
    void OnDeactivate() override { heard += '-'; }

    std::string heard;
};

} // namespace

class ControlAssistantTest : public BoardTest {
protected:
    void SetUp() override { Start("gbypg ypgby rrgrb"); }
};

TEST_F(ControlAssistantTest, APressIsOneSwipeOrOneClick)
{
    // Offsets from the centre of the cell. The longer axis decides, as in {-0.61, 0.6}, which goes
    // Left; a second move in the same press adds no second swipe.
    const std::pair<std::vector<Vec2>, const char*> gestures[]{
        {{{0, 0}}, "click"},         {{{0.3f, 0.3f}}, "click"},  {{{0.1f, 0.6f}, {0, 3}}, "Top"},
        {{{0.1f, -0.6f}}, "Bottom"}, {{{-0.61f, 0.6f}}, "Left"}, {{{0.6f, 0}, {0, 0}}, "Right"}};
    // Static, so it outlives anything in the assistant that still refers to it.
    static Recorder recorder;
    ControlAssistant::main->SetVisitor(recorder);
    DeviceInputAdapter adapter(*ControlAssistant::main);
    const Vec3 start = SlotAt(2, 1)->WorldPosition();
    for (const auto& [way, expected] : gestures) {
        adapter.OnPointerDown(start);
        for (const Vec2& offset : way)
            adapter.OnPointerMove(start + Vec3(offset, 0));
        adapter.OnPointerUp(start + Vec3(way.back(), 0));
        EXPECT_EQ(std::exchange(recorder.heard, ""), expected);
    }

    // No move event comes between, and 0.6 is past the cell's edge, so neither a click nor a swipe
    // is made.
    adapter.OnPointerDown(start + Vec3(0.4f, 0, 0));
    adapter.OnPointerUp(start + Vec3(0.6f, 0, 0));
    EXPECT_EQ(recorder.heard, "") << "released over another cell";
}

TEST_F(ControlAssistantTest, APressWhoseCellStopsTakingTouchesMakesNoMove)
{
    static Recorder recorder;
    ControlAssistant::main->SetVisitor(recorder);
    DeviceInputAdapter adapter(*ControlAssistant::main);
    const Vec3 start = SlotAt(2, 1)->WorldPosition();
    const auto collider = SlotAt(2, 1)->GetComponent<engine::Collider2D>();
    for (const bool swipe : {true, false}) {
        adapter.OnPointerDown(start);
        collider->SetEnabled(false);
        adapter.OnPointerMove(start + Vec3(swipe ? 0.6f : 0.1f, 0, 0));
        // Taking touches again does not revive the press, even when the next move is long enough
        // for a swipe.
        collider->SetEnabled(true);
        adapter.OnPointerMove(start + Vec3(swipe ? 0.7f : 0.1f, 0, 0));
        adapter.OnPointerUp(start + Vec3(swipe ? 0.7f : 0.1f, 0, 0));
        EXPECT_EQ(std::exchange(recorder.heard, ""), "") << (swipe ? "swipe" : "tap");
    }
    adapter.OnPointerDown(start);
    adapter.OnPointerMove(start + Vec3(0.6f, 0, 0));
    EXPECT_EQ(recorder.heard, "Right") << "a new press is heard again";
}

TEST_F(ControlAssistantTest, TwoTapsOnNeighboursSwapThem)
{
    // 3,0 is selected and deselected, then 2,0, 0,2 and 3,0 are selected in turn; the later tap on
    // 2,0 is the first on a neighbour.
    for (const Position cell : {Position{3, 0}, {3, 0}, {2, 0}, {0, 2}, {3, 0}})
        Tap(cell);
    EXPECT_EQ(MovesLeft(), 20) << "a second tap deselects, and a distant one moves the selection";
    Tap({2, 0});
    EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(ControlAssistantTest, LocksAreCounted)
{
    // An unlock with nothing locked must not count below zero, or two locks and one unlock would
    // leave the input open.
    ControlAssistant::UnlockInput();
    ControlAssistant::LockInput();
    ControlAssistant::LockInput();
    ControlAssistant::UnlockInput();
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(MovesLeft(), 20);
    ControlAssistant::UnlockInput();
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(ControlAssistantTest, AnUnlockToNoneDropsAnArmedHandler)
{
    static Watcher armed;
    ControlAssistant& input = *ControlAssistant::main;
    const auto active = [&] { return &input.Visitor(); };
    input.SetVisitor(armed);
    input.SetVisitor(armed);
    // Setting the visitor that is already active deactivates it and activates it again.
    EXPECT_EQ(armed.heard, "+-+");
    ControlAssistant::UnlockAllInput();
    EXPECT_EQ(armed.heard, "+-+-");
    EXPECT_EQ(active(), &DefaultHandlerVisitor::GetInstance());

    input.SetVisitor(armed);
    ControlAssistant::UnlockInput();
    EXPECT_EQ(active(), &DefaultHandlerVisitor::GetInstance()) << "with no lock left";
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(MovesLeft(), 19);
}
