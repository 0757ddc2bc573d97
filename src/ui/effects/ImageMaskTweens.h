#pragma once

// What moves the hole of a `UIImageMaskController`. They write its fields; bind `onUpdate` to its `ApplyParams`.

#include "core/Basics.h"
#include "engine/tween/Tween.h"

class UIImageMaskController;

/// The timing and the events of a mask's tween.
class ImageMaskTween : public Component {
public:
    static void Describe(TypeBuilder<ImageMaskTween>& type);

    virtual void Play() = 0;

    void OnStart() override;

    Ref<UIImageMaskController> mask;
    bool autoPlay = false;
    float delay = 0;
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    Event<> onStart;
    Event<> onUpdate;
    Event<> onEnd;

protected:
    void Run(const engine::Tween& tween);
};

/// Grows or shrinks the hole. Its scales are given in UI units.
class DOImageMaskScaleTween : public ImageMaskTween {
public:
    static void Describe(TypeBuilder<DOImageMaskScaleTween>& type);

    /// From UI units to world units.
    static Vec2 GetConvertedScale(Vec2 v);
    void Play() override;

    void OnStart() override;

    Vec2 startScale{0};
    Vec2 endScale{0};
};

/// Fades the hole.
class DOImageMaskOpacityTween : public ImageMaskTween {
public:
    static void Describe(TypeBuilder<DOImageMaskOpacityTween>& type);

    void Play() override;

    float startOpacity = 0;
    float endOpacity = 1;
};

/// Puts the hole over an element.
class DOImageMaskSetPosition : public Component {
public:
    static void Describe(TypeBuilder<DOImageMaskSetPosition>& type);

    void SetPosition();

    Ref<UIImageMaskController> mask;
    Ref<SceneObject> root;
    Vec2 offset{0};
};
