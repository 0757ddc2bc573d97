#include "platform/StandInNotice.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/Pointers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform {

using namespace engine;

ENGINE_TYPE_NAMED(StandInNotice, Component, "StandInNotice");

namespace {

Ref<StandInNotice> showing;

Rect ScreenBox(const RectTransform& rect)
{
    const Rect& local = rect.LocalRect();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
        const Vec2 point = rect.LocalToScreen(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

float Overlap(const Rect& one, const Rect& other)
{
    const Vec2 low = glm::max(one.Min(), other.Min());
    const Vec2 high = glm::min(one.Max(), other.Max());
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}

/// The screen rectangles of the buttons, switches and other controls that a finger could press now: those under a
/// window's veil are not.
std::vector<Rect> ControlsInReach(const SceneObject& notice)
{
    std::vector<Rect> boxes;
    for (const Ref<Control>& control : SceneObject::FindAll<Control>()) {
        const Ref<SceneObject> owner = control->Owner();
        const RectTransform* rect = RectTransform::Find(*owner);
        if (!rect || !control->IsEnabled() || !control->IsInteractable() || !owner->IsActive() ||
            owner->IsInside(Ref(&notice)))
            continue;
        const Vec2 middle = rect->ScreenCenter();
        if (!Rect::FromCorners({}, Screen::Size()).Contains(middle))
            continue;
        const Ref<SceneObject> top = Pointers::UiObjectAt(middle);
        if (top && (top->IsInside(owner) || owner->IsInside(top)))
            boxes.push_back(ScreenBox(*rect));
    }
    return boxes;
}

/// The screen rectangles of the texts that show, its own apart, each with the picture that it is written on, such as
/// a window's title ribbon.
std::vector<Rect> TextsInSight(const SceneObject& notice)
{
    std::vector<Rect> boxes;
    for (const Ref<Text>& text : SceneObject::FindAll<Text>()) {
        const Ref<SceneObject> owner = text->Owner();
        if (!text->IsEnabled() || !owner->IsActive() || text->GetText().empty() || owner->IsInside(Ref(&notice)))
            continue;
        const Ref<SceneObject> parent = owner->Parent();
        const Ref<SceneObject> plate = parent && parent->GetComponent<Image>() ? parent : owner;
        if (const RectTransform* rect = RectTransform::Find(*plate))
            boxes.push_back(ScreenBox(*rect));
    }
    return boxes;
}

} // namespace

void StandInNotice::Describe(TypeBuilder<StandInNotice>& type)
{
    ENGINE_FIELDS(type, seconds, fadeSeconds);
    ENGINE_REQUIRED(type, detail, fading, place);
}

void StandInNotice::Show(const std::string& kind, const std::string& detailLine)
{
    const Ref<SceneObject> art = LoadTemplate(std::string(Template) + "#" + kind);
    if (!art) {
        LogError("StandInNotice: no notice of the kind {}", kind);
        return;
    }
    if (showing)
        Destroy(showing->Owner());
    const Ref<SceneObject> made = Instantiate(art);
    Scenes::KeepAcrossScenes(made);
    showing = made->GetComponent<StandInNotice>();
    if (!showing) {
        Destroy(made);
        return;
    }
    showing->detail->SetText(detailLine);
    showing->detail->Owner()->SetActive(!detailLine.empty());
    showing->TakePlace();
}

Ref<StandInNotice> StandInNotice::Showing()
{
    return showing;
}

bool StandInNotice::Dismiss()
{
    if (!showing || showing->shown >= showing->seconds - showing->fadeSeconds)
        return false;
    showing->shown = showing->seconds - showing->fadeSeconds;
    return true;
}

void StandInNotice::OnCreate()
{
    home = place->AnchoredPosition();
}

void StandInNotice::Update()
{
    if (Screen::Size() != placedFor)
        TakePlace();
    // It is read on the clock of the wall, whatever the game's speed.
    shown += Time::UnscaledDelta();
    const double left = seconds - shown;
    fading->alpha = static_cast<float>(std::clamp(left / fadeSeconds, 0.0, 1.0));
    if (left <= 0)
        Destroy(Owner());
}

void StandInNotice::TakePlace()
{
    placedFor = Screen::Size();
    // What lies below is measured where the frame's layout will put it.
    place->SetAnchoredPosition(home);
    Layout::Flush();
    const RectTransform& screen = RectTransform::Of(Owner());
    const Rect room = ScreenBox(screen);
    const Rect own = ScreenBox(*place);
    const float unit = screen.Height() > 0 ? room.height / screen.Height() : 1;
    const float gap = Gap * unit;
    const std::vector<Rect> controls = ControlsInReach(*Owner());
    const std::vector<Rect> texts = TextsInSight(*Owner());
    // How much of the controls it would hide, then how much of the texts, such as a window's title, and then how much
    // of the room that it keeps around itself.
    const auto covered = [&](Vec2 shift) {
        const Rect box{own.x + shift.x, own.y + shift.y, own.width, own.height};
        const Rect roomy{box.x - gap, box.y - gap, box.width + 2 * gap, box.height + 2 * gap};
        std::array<float, 3> area{0, 0, 0};
        for (const Rect& control : controls) {
            area[0] += Overlap(box, control);
            area[2] += Overlap(roomy, control);
        }
        for (const Rect& text : texts)
            area[1] += Overlap(box, text);
        return area;
    };

    // The places that touch the screen's edges or set the card against a side of a control, with its room between or
    // without it: one of them is the nearest that leaves the most in sight. In a wide window the sides of a window are
    // free.
    std::vector<float> xs{own.x, room.x + gap, room.Max().x - gap - own.width};
    std::vector<float> ys{own.y, room.y + gap, room.Max().y - gap - own.height};
    for (const Rect& control : controls)
        for (const float margin : {gap, 0.f}) {
            xs.insert(xs.end(), {control.x - margin - own.width, control.Max().x + margin});
            ys.insert(ys.end(), {control.y - margin - own.height, control.Max().y + margin});
        }
    for (std::vector<float>* places : {&xs, &ys}) {
        std::ranges::sort(*places);
        places->erase(std::ranges::unique(*places).begin(), places->end());
    }
    const auto fits = [&](float x, float y) {
        return x >= room.x && y >= room.y && x + own.width <= room.Max().x && y + own.height <= room.Max().y;
    };
    Vec2 best{0};
    auto bestCovered = covered(best);
    for (const float y : ys)
        for (const float x : xs) {
            const Vec2 shift(x - own.x, y - own.y);
            if ((bestCovered == decltype(bestCovered){} && glm::length(shift) >= glm::length(best)) || !fits(x, y))
                continue;
            const auto area = covered(shift);
            if (area < bestCovered || (area == bestCovered && glm::length(shift) < glm::length(best))) {
                best = shift;
                bestCovered = area;
            }
        }
    place->SetAnchoredPosition(home + best / unit);
}

} // namespace platform
