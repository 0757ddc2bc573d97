/*
 * Builds small widget trees, mostly from JSON layouts, lets frames or seconds pass and checks what
 * the widgets show. Containers, pools, badges, pagers, layouts, progress displays, tweens, mesh
 * effects and animator states each get a test of their own. Much of the behaviour is spread over
 * time, so the waits belong to the checks: a value read before its tween has finished would be an
 * intermediate one. The Play scripts act on the screen as a player would, by dragging and by
 * looking for texts and objects.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Frame.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/GameController.h"
#include "support/WindowTest.h"
#include "town/characters/CharacterAnimatorController.h"
#include "ui/animation/UITweenMoveAnimation.h"
#include "ui/badges/UINotification.h"
#include "ui/badges/UINotificationBaseController.h"
#include "ui/badges/UINotificationController.h"
#include "ui/containers/UIContainerWithPool.h"
#include "ui/containers/UIPool.h"
#include "ui/layout/UIScrollRect.h"
#include "ui/widgets/TweenTools.h"
#include "ui/widgets/UIEventStateElement.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/UIProgressLine.h"
#include "ui/widgets/UIUpdater.h"

using namespace engine;
using gametool::Play;
using testing::ElementsAre;

namespace {

using WidgetsTest = WindowTest;

class Row : public UIObject<std::string> {};

// A row's string serves as its own key, so the same string cannot be added twice.
class Rows : public UIContainerWithPool<Row, std::string> {
public:
    static void Describe(TypeBuilder<Rows>& type) { DescribeContainer(type); }
    std::string GetKey(const std::string& origin) const override { return origin; }
};

// These are the names by which the layouts below refer to the two components.
ENGINE_TYPE_NAMED(Row, Component, "TestRow");
ENGINE_TYPE_NAMED(Rows, Component, "TestRows");

TEST_F(WidgetsTest, APooledContainerUsesItsRowsAgainInTheOrderOfTheData)
{
    const auto rows = Build(R"({"TestRows": {"elementTemplate": "Row", "elementsRoot": "List"},
                                "children": {"Row": {"active": false, "TestRow": {}}, "List": {}}})")
                          ->GetComponent<Rows>();
    rows->Init({"a", "b", "c"});
    rows->Remove(std::string("b"));
    // Clearing while the container is inactive, after a row was taken from the middle, gives the
    // pool its rows back out of step. The refill must still follow the data, and its fourth entry
    // needs more rows than the first filling had.
    rows->Owner()->SetActive(false);
    rows->Clear();
    rows->Owner()->SetActive(true);
    rows->Init({"z", "y", "x", "w"});
    std::string shown;
    // Inactive rows are included, so a stale one left under the root would add its text and spoil
    // the result.
    for (const Ref<Row>& row : rows->elementsRoot->GetComponentsInChildren<Row>(Inactive::Include))
        shown += row->Origin();
    EXPECT_EQ(shown, "zyxw");
    EXPECT_THROW(rows->Add("z"), Error);
}

TEST_F(WidgetsTest, APoolHandsOutAndTakesBack)
{
    const auto left = SceneObject::Create(), right = SceneObject::Create();
    // The pool starts with one row. Once that is out, Get(false) returns nothing, while Get with
    // true makes another.
    UIPool<Row> pool(Make<Row>("Row"), left, 1);
    const Ref<Row> first = pool.Get(false);
    first->SetOrigin("used");
    EXPECT_FALSE(pool.Get(false));
    // The row is taken through a copy of the pool, yet the original lists it as active below, so
    // copies share their state.
    const Ref<Row> second = UIPool(pool).Get(right, true);
    // Despite its name the call returns the rows under left to the pool: the first one moves to
    // the pool container, loses its data and is handed out again. The row under right stays
    // active.
    pool.DestroyAllFrom(left);
    EXPECT_THAT(pool.GetActived(), ElementsAre(second));
    EXPECT_TRUE(first->Owner()->IsInside(manager->poolContainer));
    EXPECT_EQ(first->Origin(), "");
    EXPECT_EQ(pool.Get(false), first);
    // A pool without a template has nothing to copy, so even permission to grow yields no row.
    EXPECT_FALSE(UIPool<Row>().Get(true));
}

TEST_F(WidgetsTest, ABadgeShowsTheSumOfTheCountersBelowIt)
{
    using enum UINotificationNames::Names;
    struct Tree : UINotificationBaseController {
        Tree()
        {
            // Register returns the node that the next call takes as parent, which puts the areas
            // menu under the journal and the nodes "a" and "b" under the menu.
            const auto menu = Register(AreasMenu, Register(MainJournal));
            Register(AreasNode, menu, "a");
            Register(AreasNode, menu, "b");
        }
    } tree;
    const auto badge =
        Build(R"({"extends": "ui/widgets#Notification"})", manager->windowsRoot)->GetComponent<UINotification>();
    RunFrames();
    tree.AddNotificationObject(badge);
    tree.AddNotifier(AreasNode, 3, "a");
    tree.AddNotifier(AreasNode, 1, "b");
    // No node is registered under this key, so its 9 must not enter the sum: 3 and 1 give 4.
    tree.AddNotifier(AreasNode, 9, "unknown");
    Play("expect text 4");
    // Removing "a" takes away all of its 3 at once. The remaining count of 1 is shown as an
    // exclamation mark, not as a number, and at zero the marker disappears.
    tree.RemoveNotifier(AreasNode, "a");
    Play("expect text !");
    tree.RemoveNotifier(AreasNode, "b");
    Play("expect not object Marker");

    // The town's badges find the game's counters by themselves.
    gametool::StageTownScreen();
    Build(R"({"extends": "ui/widgets#Notification", "UINotification": {"notificationName": "WatchAdIcon"}})",
          manager->windowsRoot);
    RunFrames();
    GameController::Instance()->UINotificationController()->AddNotifier(WatchAdIcon, 1);
    Play("expect text !");
}

TEST_F(WidgetsTest, APagerTurnsOnePageForALongEnoughDrag)
{
    const auto pager = Build(R"({"children": {
        "Strip": {"size": [1000, 800], "UIScrollRect": {"content": ".", "emptyPage": "One", "dots": ["A", "B", "C"], "movementType": "Clamped"},
          "children": {"One": {"size": [1000, 800], "Image": {}}, "Two": {"size": [1000, 800], "position": [1000, 0], "Image": {}}}},
        "A": "ui/widgets#PageDot", "B": "ui/widgets#PageDot", "C": "ui/widgets#PageDot"}})",
                             manager->windowsRoot)
                           ->GetComponentInChildren<UIScrollRect>();
    // Each pair holds a drag distance and the page expected after it, and each drag starts from
    // the page the last one left. -80 is too short to turn the page and -200 is enough; 300 on the
    // first page and -300 on the last have nowhere to go.
    const std::pair<int, int> drags[] = {{300, 0}, {-80, 0}, {-200, 1}, {-300, 1}, {200, 0}};
    for (const auto& [distance, page] : drags) {
        // Distances are given for a screen 1080 wide and scaled to the real one. The wait lets the
        // strip settle, because its position is compared exactly.
        Play(fmt::format("drag 50%,60% by {},0\nwait 4", distance * Screen::Width() / 1080));
        EXPECT_EQ(pager->current, page) << distance;
        EXPECT_EQ(pager->GetComponent<RectTransform>()->AnchoredPosition().x, -1000.f * page);
        // With two pages the page number equals the opacity of the second dot: 0 on the first
        // page, 1 on the second.
        EXPECT_EQ(pager->Owner()->Find("../B/Dot")->GetComponent<Image>()->color.a, page);
    }
    // Three dots are set up for two pages, so the spare one must be hidden.
    Play("expect not object C");
}

TEST_F(WidgetsTest, ARowLeavesGapsBetweenGroupsAndBends)
{
    const auto layOut = [&](const std::string& fields) {
        const auto row = Build(R"({"size": [500, 100], "UIHorizontalGridLayout": {)" + fields + R"(}, "children": {
            "a": {"size": 1}, "b": {"size": 1}, "c": {"size": 1}, "d": {"size": 1}, "e": {"size": 1}}})",
                               manager->windowsRoot);
        RunFrames();
        return row;
    };
    const auto grouped = layOut(R"("m_GroupsSpace": 20, "m_StartCorner": "UpperRight")");
    EXPECT_EQ(grouped->Child(2)->LocalPosition().x, 0);
    EXPECT_EQ(grouped->Child(3)->LocalPosition().x, -80);
    const auto bent = layOut(R"("m_CurveScale": 400)");
    // The row bends along a circle of radius 400. The first child is 200 from the middle, so it
    // drops by 400 - 346.4, about 53.6, and tilts by 30 degrees, whose sine is 200/400.
    EXPECT_NEAR(bent->Child(0)->LocalPosition().y, std::sqrt(400 * 400 - 200 * 200) - 400, 0.01);
    EXPECT_NEAR(bent->Child(0)->LocalAngle(), 30, 0.01);
}

TEST_F(WidgetsTest, OnlyVeryTallScreensGetInsets)
{
    // At a width of 1000 the two heights give ratios of 2.15 and 2.16, one on each side of the
    // limit.
    for (const auto& [height, inset] : {std::pair(2150, 0.f), std::pair(2160, 87.f)}) {
        Frame::Shutdown();
        Screen::SetSize(1000, height);
        const auto screen =
            Build(R"({"IphoneXAdpaterTool": {"listTopItems": ["Bar", "Title"], "listTopItemsTween": ["Bar"]},
            "children": {"Title": {}, "Bar": {"UITweenMoveAnimation": {"toPosition": [0, 200]}}}})");
        const auto bar = screen->GetComponentInChildren<UITweenMoveAnimation>();
        EXPECT_EQ(screen->Find("Title")->LocalPosition().y, -inset);
        EXPECT_EQ(bar->Owner()->LocalPosition().y, -inset);
        // The tween's target has to move with the bar, here from 200 to 113; otherwise playing it
        // would carry the bar to a place that ignores the inset.
        EXPECT_EQ(bar->toPosition.y, 200 - inset);
    }
}

TEST_F(WidgetsTest, ProgressShowsOnBarsAndLines)
{
    const auto bar = Build(R"({"extends": "ui/kit#ProgressBar", "UIProgressBar": {}})");
    // The arguments are goal, value, starting value and whether to animate. Both ends are clamped
    // to the bar: it starts at 0 instead of -3 and stops at 10 instead of 15.
    bar->GetComponent<UIProgress>()->SetData(10, 15, -3, true);
    EXPECT_EQ(bar->GetComponent<Slider>()->Value(), 0);
    RunSeconds(0.7);
    EXPECT_EQ(bar->GetComponent<Slider>()->Value(), 10);

    // The mark of a reached goal shows only once the bar has grown full.
    const auto day = Build(R"({"extends": "ui/kit#ProgressBar", "UIProgressBar": {"completeMark": "./Done"},
        "children": {"Done": {}}})");
    const Ref<SceneObject> done = day->Find("Done");
    day->GetComponent<UIProgress>()->SetData(3, 0, 0, false);
    EXPECT_FALSE(done->IsActiveSelf()) << "nothing is done at 0 of 3";
    // The value is already 3 of 3, but the bar is still growing from 2, so the mark has to wait
    // for the tween.
    day->GetComponent<UIProgress>()->SetData(3, 3, 2, true);
    EXPECT_FALSE(done->IsActiveSelf());
    RunSeconds(0.7);
    EXPECT_TRUE(done->IsActiveSelf());
    day->GetComponent<UIProgress>()->SetData(1, 0, 0, false);
    EXPECT_FALSE(done->IsActiveSelf()) << "a new day starts without it";

    const auto line = Build(R"({"extends": "ui/widgets#ProgressLine"})")->GetComponent<UIProgressLine>();
    line->SetData(5, 0, 0, false);
    // Filling again must reuse the elements. A goal of 5 gives four of them, labelled up to "4":
    // with 2 done, the first two are in state 2, the next in state 1 and the last in state 0.
    line->SetData(5, 2, 0, false);
    std::vector<int> states;
    for (const Ref<UIEventStateElement>& step : line->elements)
        states.push_back(step->CurrentState());
    EXPECT_THAT(states, ElementsAre(2, 2, 1, 0));
    EXPECT_EQ(line->elements[3]->GetComponentInChildren<Text>()->GetText(), "4");
}

TEST_F(WidgetsTest, ALetterFadeCallsBackOnceAtItsPoint)
{
    const Ref<TweenTools> title = Make<TweenTools>();
    title->dutime = 1;
    int calls = 0;
    title->PlayGradientTweenForward([&] { ++calls; });
    EXPECT_EQ(calls, 1) << "nobody may wait for a title without letters";
    for (int i = 0; i < 10; ++i)
        title->listCharArray.push_back(Make<CanvasGroup>());
    title->PlayGradientTweenReverse([&] { ++calls; });
    // The reverse fade over ten letters must call back between 4.5 and 5.5 seconds. The further
    // wait shows that it does not call again and that the last letter ends invisible.
    RunSeconds(4.5);
    EXPECT_EQ(calls, 1);
    RunSeconds(1);
    EXPECT_EQ(calls, 2);
    RunSeconds(5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(title->listCharArray.back()->alpha, 0);
}

TEST_F(WidgetsTest, AnUpdaterMayStopItself)
{
    const Ref<UIUpdater> updater = Make<UIUpdater>();
    int runs = 0;
    updater->StartUpdater(
        [&] {
            // The second run stops the updater from inside its own callback. The first run comes
            // only after a full interval, and without the stop there would be about five by the
            // end.
            if (++runs == 2)
                updater->StopUpdater();
        },
        1);
    RunSeconds(0.9);
    EXPECT_EQ(runs, 0);
    RunSeconds(5);
    EXPECT_EQ(runs, 2);
}

TEST_F(WidgetsTest, EffectsReachTheMeshAndTheMaterial)
{
    Mesh mesh;
    Build(R"({"size": [200, 100], "Image": {}, "RadialGradient": {}})")->GetComponent<Image>()->MakeMesh(mesh);
    // The gradient replaces the image's quad with a fan: vertex 0 in the centre and four around
    // it. The last triangle, 0, 1, 4, closes the ring; vertex 1 lies in the middle of the right
    // edge, at x = 100 of a width of 200.
    ASSERT_EQ(mesh.vertices.size(), 5);
    EXPECT_THAT(mesh.triangles, ElementsAre(0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4));
    EXPECT_EQ(mesh.vertices[1].position, Vec3(100, 0, 0));
    EXPECT_EQ(mesh.vertices[1].uv, Vec2(1, 0.5f));

    const auto veil = Build(R"({"Image": {}, "UIImageMaskController": {"mask": "/", "mirrorX": true},
        "DOImageMaskScaleTween": {"mask": "/", "autoPlay": true, "endScale": 300, "duration": 1, "onUpdate": "ApplyParams"}})");
    // The wait outlasts the one-second tween, so the final scale is read. The minus sign comes
    // from mirrorX.
    RunSeconds(1.2);
    EXPECT_NEAR(veil->GetComponent<Image>()->OwnMaterial().Float("_MaskScaleX"), -3, 1e-4);
}

TEST_F(WidgetsTest, StatesSetFlagsSwapMaterialsAndEndAwaitedAnimations)
{
    // Entering "Wave" sets the flag and swaps the material; leaving it for "Idle" takes the
    // material off again and reports the end of the awaited animation.
    const auto actor = Build(R"({"Image": {}, "Animator": {"machine": {"parameters": {"busy": false}, "states": {
        "Idle": {},
        "Wave": {"behaviours": [{"type": "CallEvent", "AnimationName": "wave"}, {"type": "SetButtonPressHighLight", "btnHighLightMaterial": {}},
                                {"type": "SetBoolOnEnter", "variableName": "busy", "variableValue": true}]}}}}})");
    const auto controller = actor->AddComponent<CharacterAnimatorController>();
    const auto animator = actor->GetComponent<Animator>();
    // The wait is switched on before "Wave" starts, so the end flag can be seen off during the
    // state and on after it.
    controller->isWaitEndAnimation = true;
    animator->Play("Wave");
    EXPECT_TRUE(animator->GetBool("busy"));
    EXPECT_EQ(actor->GetComponent<Image>()->material->Float("_Lighter"), 1.15f);
    EXPECT_FALSE(controller->isSetAnimationEnd);
    animator->Play("Idle");
    EXPECT_TRUE(controller->isSetAnimationEnd);
    EXPECT_FALSE(actor->GetComponent<Image>()->material);
}

} // namespace
