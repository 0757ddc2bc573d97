#include "match3/tutorial/window/UIMatch3FUEWindow.h"

#include <algorithm>
#include <limits>
#include <span>

#include "content/localization/Language.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "match3/board/cells/Slot.h"
#include "match3/input/ControlAssistant.h"
#include "match3/input/boosters/BoosterButton.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/tutorial/FUEController.h"
#include "match3/tutorial/window/UIFUEMaskController.h"
#include "ui/animation/UITweenMoveAnimation.h"
#include "ui/windows/UIMainController.h"
#include "ui/windows/UIPopupWindow.h"

using namespace engine;

namespace Match3Engine {
namespace {

constexpr char KeepSpeechClearName[] = "KeepSpeechClear";
/// Between the speech and the hole, and between the speech and the screen's edge, in design pixels.
constexpr float ClearMargin = 24;
/// Pointers bob and swipe up to this far from where they stand when the step begins.
constexpr float PointerReach = 64;
/// And their clips grow them up to this much.
constexpr float PointerGrowth = 1.2f;

/// The upright rectangle around world points, in the space of `space`.
Rect BoxIn(const RectTransform& space, std::span<const Vec3> corners)
{
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : corners) {
        const Vec2 point = space.WorldToLocal(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

Rect Grown(const Rect& box, float margin)
{
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

bool Meet(const Rect& one, const Rect& other)
{
    return one.x < other.Max().x && other.x < one.Max().x && one.y < other.Max().y && other.y < one.Max().y;
}

/// What a pointer covers: its pictures where they stand now, each as large as its clip makes it.
void AddPictures(const SceneObject& pointer, const RectTransform& space, std::vector<Rect>& boxes)
{
    if (!pointer.IsActive())
        return;
    if (const RectTransform* rect = RectTransform::Find(pointer); rect && rect->LocalRect().width > 0) {
        const Rect now = BoxIn(space, rect->WorldCorners());
        const Ref<SceneObject> parent = pointer.Parent();
        const float scale = parent ? std::abs(parent->WorldScale().x / space.Owner()->WorldScale().x) : 1;
        const Vec2 largest = rect->LocalRect().Size() * scale * PointerGrowth;
        const Vec2 low = glm::min(now.Min(), now.Center() - largest / 2.f);
        const Vec2 high = glm::max(now.Max(), now.Center() + largest / 2.f);
        boxes.push_back(Rect::FromCorners(low, high));
    }
    for (const Ref<SceneObject>& child : pointer.ChildList())
        AddPictures(*child, space, boxes);
}

/// A part of the level that the speech should leave in sight, and how much it counts against covering it.
struct Played {
    Rect box;
    float weight;
};

/// The board's cells and the booster bar are where the player plays: the speech covers the HUD's goals, helper and
/// pause button rather than them.
constexpr float PlayWeight = 8;
constexpr float HudWeight = 1;

void AddBox(const Ref<SceneObject>& object, const RectTransform& space, float weight, std::vector<Played>& boxes)
{
    if (const RectTransform* rect = object && object->IsActive() ? RectTransform::Find(*object) : nullptr)
        boxes.push_back({BoxIn(space, rect->WorldCorners()), weight});
}

template <class T>
Ref<SceneObject> OwnerOf(const Ref<T>& component)
{
    return component ? component->Owner() : nullptr;
}

/// The board's cells and the HUD's goals, helper, buttons and the booster bar's plate, which the speech covers only
/// where it has to.
std::vector<Played> PlayArea(const RectTransform& space)
{
    std::vector<Played> boxes;
    if (FieldAssistant::main) {
        const float half = FieldAssistant::main->slotOffset / 2;
        for (const Ref<Slot>& slot : FieldAssistant::main->allSlots) {
            const Vec3 middle = slot->WorldPosition();
            const std::array<Vec3, 2> corners{middle - Vec3(half, half, 0), middle + Vec3(half, half, 0)};
            boxes.push_back({BoxIn(space, corners), PlayWeight});
        }
    }
    if (const auto hud = HUDController::Instance()) {
        AddBox(OwnerOf(hud->ProgressPanelTrans), space, HudWeight, boxes);
        AddBox(hud->NPCFrameContainer, space, HudWeight, boxes);
        AddBox(OwnerOf(hud->PauseButton), space, HudWeight, boxes);
        // The plate stands taller than its buttons.
        AddBox(OwnerOf(hud->BottomBusterPanelTransBG), space, PlayWeight, boxes);
        for (const Ref<BoosterButton>& button : hud->boosterButtons)
            AddBox(OwnerOf(button), space, PlayWeight, boxes);
    }
    return boxes;
}

float Overlap(const Rect& one, const Rect& other)
{
    const Vec2 low = glm::max(one.Min(), other.Min());
    const Vec2 high = glm::min(one.Max(), other.Max());
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}

} // namespace

ENGINE_TYPE(UIMatch3FUEWindow, UIBaseWindow);

void UIMatch3FUEWindow::Describe(TypeBuilder<UIMatch3FUEWindow>& type)
{
    ENGINE_FIELDS(type, fixedTopPos, fixedBottomPos);
    ENGINE_REQUIRED(type, textPanel, textElement, root, dir, mask, BackgroundAsButton, ButtonNeverShowAgain,
                    closeButton, tween);
    ENGINE_METHODS(type, CloseWindowByButton, NeverShowAgain);
}

void UIMatch3FUEWindow::OpenWindow()
{
    CancelCalls("CloseWindow");
    UIBaseWindow::OpenWindow();
    KeepPopupsOnTop();
    ClearFUEAdditionObj();
    SetNPCFrame();
}

void UIMatch3FUEWindow::KeepPopupsOnTop()
{
    // The lesson's mask takes every tap but the taught one: a popup that was up before it, such as a notice or a
    // question that came while the level loaded, could be neither answered nor closed beneath it. Each stays above the
    // lesson, in its order, and keeps the back key.
    const Ref<UIMainController> windows = UIMainController::Instance();
    std::vector<Ref<UIPopupWindow>> popups;
    for (const std::string& nameId : Split(windows->GetAllActiveWindowNameId(), '|'))
        if (const auto popup = windows->GetWindow(nameId).As<UIPopupWindow>(); popup && popup->IsWindowVisible())
            popups.insert(popups.begin(), popup);
    for (const Ref<UIPopupWindow>& popup : popups) {
        popup->Owner()->SetAsLastSibling();
        windows->AddWindowToQueue(popup);
    }
}

void UIMatch3FUEWindow::CloseWindow()
{
    liftPending = false;
    ReturnNPCFrame();
    // Neither may cover the board in a later step.
    BackgroundAsButton->SetActive(false);
    mask->Fade(0, 0);
    UIBaseWindow::CloseWindow();
    onClose.Raise();
}

void UIMatch3FUEWindow::SetNPCFrame()
{
    const auto hud = HUDController::Instance();
    if (!hud)
        return;
    liftedFrame = hud->NPCFrameContainer;
    if (liftedFrame->Parent() != mask->Owner()) {
        liftedLocalPosition = liftedFrame->LocalPosition();
        liftedLocalScale = liftedFrame->LocalScale();
    }
    liftedFrame->SetParent(mask->Owner());
    RectTransform& screen = RectTransform::Of(Owner());
    screen.onResized.Remove(this, &UIMatch3FUEWindow::OnScreenResized);
    screen.onResized.Add(this, &UIMatch3FUEWindow::OnScreenResized);
}

void UIMatch3FUEWindow::ReturnNPCFrame()
{
    RectTransform::Of(Owner()).onResized.Remove(this, &UIMatch3FUEWindow::OnScreenResized);
    const Ref<SceneObject> frame = std::exchange(liftedFrame, {});
    if (!frame)
        return;
    // This window outlives the level, and the level's helper must not.
    const auto hud = HUDController::Instance();
    if (hud && hud->NPCFrameContainerParent) {
        frame->SetParent(hud->NPCFrameContainerParent);
        frame->SetLocalPosition(liftedLocalPosition);
        frame->SetLocalScale(liftedLocalScale);
    } else {
        Destroy(frame);
    }
}

void UIMatch3FUEWindow::OnScreenResized()
{
    if (!liftedFrame)
        return;
    ReturnNPCFrame();
    liftPending = true;
    StartRoutine(LiftAgainRoutine());
}

Routine UIMatch3FUEWindow::LiftAgainRoutine()
{
    // The HUD takes its new layout in the frame of the change.
    co_await NextFrame();
    if (std::exchange(liftPending, false))
        SetNPCFrame();
    // The board and the HUD have moved under the speech.
    StopRoutine(KeepSpeechClearName);
    StartRoutine(KeepSpeechClearRoutine(), KeepSpeechClearName);
}

void UIMatch3FUEWindow::CloseWindowButtonAction()
{
    onClose.Raise();
    onClose.Clear();
}

void UIMatch3FUEWindow::SkipFUE()
{
    SessionAssistant::main->StopFUE();
    FUEController::skip = true;
    CloseWindowButtonAction();
    ClearFUEAdditionObj();
    CloseWindow();
    ControlAssistant::UnlockAllInput();
}

void UIMatch3FUEWindow::NeverShowAgain()
{
    KeyValueStore::SetInt("NeverShowAgain", 1);
    KeyValueStore::Save();
    SkipFUE();
}

void UIMatch3FUEWindow::PlaceSpeech(Vec2 place)
{
    speechPlace = place;
    SetSpeechPosition(place);
    StopRoutine(KeepSpeechClearName);
    StartRoutine(KeepSpeechClearRoutine(), KeepSpeechClearName);
}

void UIMatch3FUEWindow::SetSpeechPosition(Vec2 place)
{
    UITweenMoveAnimation& move = *tween;
    move.TargetElement->Owner()->SetLocalPosition(Vec3(place, 0));
    move.fromPosition = move.toPosition = place;
}

Routine UIMatch3FUEWindow::KeepSpeechClearRoutine()
{
    co_await EndOfFrame();
    KeepSpeechClear();
}

void UIMatch3FUEWindow::KeepSpeechClear()
{
    const RectTransform& screen = RectTransform::Of(Owner());
    const RectTransform& speech = RectTransform::Of(tween->TargetElement->Owner());
    // What the step shows, which the speech must leave in sight.
    std::vector<Rect> shown;
    for (const Ref<SceneObject>& pointer : root->ChildList())
        AddPictures(*pointer, screen, shown);
    for (Rect& box : shown)
        box = Grown(box, PointerReach);
    if (const auto hole = mask->FinalHole())
        shown.push_back(Grown(BoxIn(screen, *hole), ClearMargin));
    const std::vector<Played> played = PlayArea(screen);

    // The speech at its full size, which its opening animation grows to, as wide as the chef who stands out of its
    // side.
    Rect own = speech.LocalRect();
    for (const Ref<SceneObject>& part : speech.Owner()->ChildList())
        if (const RectTransform* rect = part->IsActive() ? RectTransform::Find(*part) : nullptr) {
            const float at = part->LocalPosition().x;
            const float left = std::min(own.x, at + rect->LocalRect().x);
            const float right = std::max(own.Max().x, at + rect->LocalRect().Max().x);
            own = Rect{left, own.y, right - left, own.height};
        }
    const auto boxAt = [&](Vec2 place) { return Rect{place.x + own.x, place.y + own.y, own.width, own.height}; };
    const Rect room = Grown(screen.LocalRect(), -ClearMargin);
    const auto isAllowed = [&](Vec2 place) {
        const Rect box = boxAt(place);
        // In its own column it stands as the step puts it; moved aside, it stays on the screen.
        const bool across = place.x == speechPlace.x || (box.x >= room.x && box.Max().x <= room.Max().x);
        return across && box.y >= room.y && box.Max().y <= room.Max().y &&
               std::ranges::none_of(shown, [&](const Rect& other) { return Meet(box, other); });
    };
    const auto covered = [&](Vec2 place) {
        float area = 0;
        for (const Played& other : played)
            area += Overlap(boxAt(place), other.box) * other.weight;
        return area;
    };

    // The step's own place, or else just above, below or beside something, whichever covers least of the board and
    // the HUD and, among those, is nearest to the step's place. Beside the board there is room only in a wide window.
    std::vector<float> rows{speechPlace.y, room.y - own.y, room.Max().y - own.Max().y};
    std::vector<float> columns{speechPlace.x, room.x - own.x, room.Max().x - own.Max().x};
    const auto addEdges = [&](const Rect& box) {
        rows.insert(rows.end(), {box.Max().y - own.y, box.y - own.Max().y});
        columns.insert(columns.end(), {box.Max().x - own.x, box.x - own.Max().x});
    };
    std::ranges::for_each(shown, addEdges);
    for (const Played& part : played)
        addEdges(part.box);
    for (std::vector<float>* places : {&rows, &columns}) {
        std::ranges::sort(*places);
        places->erase(std::ranges::unique(*places).begin(), places->end());
    }
    std::optional<Vec2> best;
    float bestCover = 0;
    for (const float y : rows)
        for (const float x : columns) {
            const Vec2 place(x, y);
            if (!isAllowed(place))
                continue;
            const float cover = covered(place);
            if (!best || cover < bestCover ||
                (cover == bestCover && glm::distance(place, speechPlace) < glm::distance(*best, speechPlace))) {
                best = place;
                bestCover = cover;
            }
        }
    SetSpeechPosition(best.value_or(speechPlace));
}

void UIMatch3FUEWindow::ShowTextBox(const std::string& localizationTextKey)
{
    textPanel->SetActive(true);
    textElement->SetText(Language::Get(localizationTextKey, "FUE"));
}

} // namespace Match3Engine
