#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace engine {

/// The sprites that a control's image shows instead of its own; each may be empty.
struct StateSprites {
    static void Describe(TypeBuilder<StateSprites>& type);

    /// While the control is the selected object.
    Asset<Sprite> highlighted;
    Asset<Sprite> pressed;
    Asset<Sprite> disabled;
};

/// The base of what the player operates. With all its children it sinks and darkens while pressed, and turns grey while
/// not interactable. That is only how it is drawn: its scale and colours stay free for animations.
class Control : public UiComponent, public PressHandler, public SelectHandler {
public:
    static void Describe(TypeBuilder<Control>& type);

    /// Whether it takes input: enabled, `interactable`, and in no locked `CanvasGroup`.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }
    /// The image that shows the state sprites: `image`, or else the one on its object.
    Ref<Image> TargetImage() const;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void Restyle(DrawList& list, Brush& brush) override;

    bool interactable = true;
    float pressedScale = 1;
    Color pressedTint{0.88f, 0.88f, 0.88f, 1};
    bool greyWhenDisabled = true;
    Ref<Image> image;
    StateSprites sprites;

protected:
    static constexpr float ButtonPressedScale = 0.93f;

    void OnDisable() override;

private:
    void SetPressed(bool value);
    /// From 0 at rest to 1 when fully pressed.
    float PressDepth() const;
    void ShowStateSprite();

    bool pressed = false;
    float depthAtChange = 0;
    double changeTime = 0;
};

} // namespace engine
