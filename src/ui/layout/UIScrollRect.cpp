#include "ui/layout/UIScrollRect.h"

#include "engine/graphics/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/layout/UIScrollRectPageDot.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr int ReservedPages = 2;
/// In UI units.
constexpr float RestDistance = 0.05f;

/// One step of a critically damped spring that takes about `smoothTime` to arrive.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds)
{
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * seconds);
    const float drift = (velocity + omega * (from - to)) * seconds;
    velocity = (velocity - omega * drift) * decay;
    return to + (from - to + drift) * decay;
}

/// The pages in use, whether or not the strip itself shows now.
int CountActiveChildren(const SceneObject& object)
{
    return static_cast<int>(
        std::ranges::count_if(object.ChildList(), [](Ref<SceneObject> child) { return child->IsActiveSelf(); }));
}

} // namespace

ENGINE_TYPE(UIScrollRect, Component);

void UIScrollRect::Describe(TypeBuilder<UIScrollRect>& type)
{
    ENGINE_REQUIRED(type, content, emptyPage);
    ENGINE_FIELDS(type, dampTimeDrag, dampTimeDrop, magnitudeForNext, pages, dots, movementType);
    ENGINE_METHODS(type, SetCurrent, NextTab, PreviousTab);
}

void UIScrollRect::OnStart()
{
    dampTime = dampTimeDrop;
    tabWidth = emptyPage->Width();
    startPos = content->AnchoredPosition();
    Init();
}

void UIScrollRect::Init()
{
    size = CountActiveChildren(*Owner());
    SetCurrent(0);
    for (int i = 0; i < std::ssize(dots); ++i)
        dots[i]->SetActive(i < size && size > 1);
}

void UIScrollRect::OnBeginDrag(const PointerEvent&)
{
    dampTime = dampTimeDrag;
    // Taken for each drag, because the window may have been resized.
    widthRatio = RectTransform::Of(UIMainController::Instance()->Owner()).Width() / Screen::Size().x;
}

void UIScrollRect::OnDrag(const PointerEvent& pointer)
{
    delta -= pointer.delta.x * widthRatio;
    if (movementType == MovementType::Clamped)
        delta = std::max(0.f, std::min(delta, tabWidth * static_cast<float>(size - 1)));
}

void UIScrollRect::OnEndDrag(const PointerEvent&)
{
    dampTime = dampTimeDrop;
    const auto page = static_cast<float>(current);
    if (delta > (page + magnitudeForNext) * tabWidth && current < size - 1)
        NextTab();
    else if (delta < (page - magnitudeForNext) * tabWidth && current > 0)
        PreviousTab();
    SetCurrent(current);
}

void UIScrollRect::SetCurrent(int i)
{
    if (i < 0 || i >= size)
        return;
    current = i;
    delta = tabWidth * static_cast<float>(i);
}

void UIScrollRect::SetCurrentImmediately(int i)
{
    SetCurrent(i);
    velocity = 0;
    content->SetAnchoredX(startPos.x - delta);
}

void UIScrollRect::Update()
{
    const float target = startPos.x - delta;
    const float before = content->AnchoredPosition().x;
    const float eased = SmoothDamp(before, target, velocity, dampTime, Time::Delta());
    const float x = std::abs(eased - target) < RestDistance ? target : eased;
    if (x != before)
        content->SetAnchoredX(x);
    // A jump counts as a movement too, for the dots and for whoever marks the current page.
    const float place = tabWidth > 0 ? x / tabWidth : 0;
    movement = std::exchange(floatValue, place) != place;
    for (int i = 0; i < std::ssize(dots); ++i)
        dots[i]->SetValue(1 - std::abs(floatValue + static_cast<float>(i)));
}

void UIScrollRect::AddTab(Ref<SceneObject> item, int pageNumber)
{
    if (pageNumber >= 1 && pageNumber < std::ssize(pages) - ReservedPages &&
        !pages[pageNumber]->Owner()->IsActiveSelf())
        Fill(*pages[pageNumber]->Owner(), *item);
}

void UIScrollRect::AddTab(Ref<SceneObject> item)
{
    // A holder is in use from its filling on, though what it holds may hide itself, as a closed window does.
    for (int i = 0; i < std::ssize(pages) - ReservedPages; ++i)
        if (!pages[i]->Owner()->IsActiveSelf())
            return Fill(*pages[i]->Owner(), *item);
}

void UIScrollRect::Fill(SceneObject& holder, SceneObject& item)
{
    item.SetParent(&holder, Keep::Local);
    item.SetLocalScale(Vec3(1));
    item.SetLocalPosition(Vec3(0));
    item.SetActive(true);
    holder.SetActive(true);
    Init();
}
