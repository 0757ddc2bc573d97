/*
 * Tracks whether a control is pressed and shows it at draw time. Pointer events store the state,
 * the time and the depth reached so far; PressDepth works out the animation from these and the
 * clock, so no update per frame is needed. Restyle then picks the state sprite and applies the
 * depth to the inherited brush and view.
 */
#include "engine/ui/controls/Control.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/pointer/Pointers.h"

namespace engine {

namespace {

constexpr float PressSeconds = 0.07f;

} // namespace

ENGINE_TYPE(Control, Component);

void StateSprites::Describe(TypeBuilder<StateSprites>& type)
{
    ENGINE_FIELDS(type, highlighted, pressed, disabled);
}

void Control::Describe(TypeBuilder<Control>& type)
{
    ENGINE_FIELDS(type, interactable, pressedScale, pressedTint, greyWhenDisabled, image, sprites);
}

bool Control::IsInteractable() const
{
    // Starts at its own object, so a `CanvasGroup` there counts too.
    for (Ref<SceneObject> above = Owner(); above; above = above->Parent())
        if (AnyEnabled<CanvasGroup>(*above, [](CanvasGroup& group) { return !group.interactable; }))
            return false;
    return interactable && IsActiveAndEnabled();
}

Ref<Image> Control::TargetImage() const
{
    return image ? image : GetComponent<Image>();
}

void Control::OnPointerDown(const PointerEvent&)
{
    SetPressed(IsInteractable());
}

void Control::OnPointerUp(const PointerEvent&)
{
    SetPressed(false);
}

void Control::OnDisable()
{
    // Returns to rest without a fade, so that it isn't still sinking or rising when enabled again.
    pressed = false;
    depthAtChange = 0;
    ShowStateSprite();
}

void Control::SetPressed(bool value)
{
    // Must come before the other two change, as it reads them: a release at depth 0.4 then fades
    // from 0.4 instead of jumping to 1.
    depthAtChange = PressDepth();
    changeTime = Time::UnscaledNow();
    pressed = value;
}

float Control::PressDepth() const
{
    // The last argument is the furthest it may have moved: 0.035 seconds after a press from rest,
    // that is 0.5.
    return MoveTowards(depthAtChange, pressed ? 1 : 0,
                       static_cast<float>(Time::UnscaledNow() - changeTime) / PressSeconds);
}

void Control::ShowStateSprite()
{
    // With no state sprites set, the image's override is left untouched.
    const Ref<Image> target = sprites.highlighted || sprites.pressed || sprites.disabled ? TargetImage() : nullptr;
    if (!target)
        return;
    // Disabled goes before pressed, and pressed before selected. Only the control's own flag
    // counts here, not the groups above.
    if (!interactable)
        target->overrideSprite = sprites.disabled;
    else if (pressed)
        target->overrideSprite = sprites.pressed;
    else
        target->overrideSprite = Pointers::Selected() == Owner() ? sprites.highlighted : nullptr;
}

void Control::Restyle(DrawList& list, Brush& brush)
{
    ShowStateSprite();
    brush.grey |= !interactable && greyWhenDisabled && !sprites.disabled;
    const float depth = PressDepth();
    if (depth <= 0)
        return;
    brush.tint = brush.tint * Mix(Color::White(), pressedTint, depth);
    const Vec3 center = Owner()->LocalToWorld(Vec3(Rectangle().LocalRect().Center(), 0));
    // Scales about the rectangle's centre: without the two shifts, the control would also slide
    // towards the world's origin.
    const Mat4 shrunk = glm::scale(glm::translate(list.WorldToPixels(), center), Vec3(Mix(1.f, pressedScale, depth)));
    list.SetWorldToPixels(glm::translate(shrunk, -center));
}

} // namespace engine
