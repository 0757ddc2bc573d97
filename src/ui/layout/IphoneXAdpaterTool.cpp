/*
 * Makes room at both ends of a tall screen, once, at creation. Plain objects are moved directly,
 * animated ones through the positions of their tween, and scroll areas are shortened. The shifts
 * are relative, so running them again would add them up.
 */
#include "ui/layout/IphoneXAdpaterTool.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "ui/animation/UITweenMoveAnimation.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {
constexpr float TallAspect = 2.16f;
constexpr float TopInset = 87;
constexpr float BottomInset = 67;

/// An object may be listed both as an item and as a slider; it moves once.
void Shift(const std::vector<Ref<SceneObject>>& items, const std::vector<Ref<UITweenMoveAnimation>>& sliders, float dy)
{
    // An object that owns a slider's target element is skipped here and left to that slider's
    // ShiftPositions below.
    for (const Ref<SceneObject>& item : items)
        if (std::ranges::none_of(
                sliders, [&](Ref<UITweenMoveAnimation> slider) { return slider->TargetElement->Owner() == item; }))
            item->SetLocalPosition(item->LocalPosition() + Vec3(0, dy, 0));
    for (const Ref<UITweenMoveAnimation>& slider : sliders) {
        // A negative shift marks the top group, the one this message is about.
        if (dy < 0)
            Log("IphoneXAdpaterTool enabled 上对齐模式 tween");
        slider->ShiftPositions({0, dy});
    }
}
} // namespace

ENGINE_TYPE(IphoneXAdpaterTool, Component);

void IphoneXAdpaterTool::Describe(TypeBuilder<IphoneXAdpaterTool>& type)
{
    ENGINE_FIELDS(type, listTopItems, listBottomItems, listTopItemsTween, listBottomItemsTween,
                  listScrollViewRectTransform);
}

void IphoneXAdpaterTool::OnCreate()
{
    const float aspect = UIMainController::Instance()->GetScreenAspect();
    Log("IphoneXAdpaterTool _aspect = {}", aspect);
    // An aspect of 16:9, about 1.78, stops here; 19.5:9, about 2.17, goes on.
    if (aspect < TallAspect)
        return;
    Log("IphoneXAdpaterTool enabled ");
    // Positive y points up, so the top group goes down by 87 and the bottom group up by 67.
    Shift(listTopItems, listTopItemsTween, -TopInset);
    Shift(listBottomItems, listBottomItemsTween, BottomInset);
    // Raising the lower edge and lowering the upper one by 87 each makes the area 174 shorter and
    // leaves its width alone.
    for (const Ref<RectTransform>& area : listScrollViewRectTransform)
        area->SetOffsets(area->OffsetMin() + Vec2(0, TopInset), area->OffsetMax() - Vec2(0, TopInset));
}
