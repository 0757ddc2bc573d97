#pragma once

#include "core/Basics.h"
#include "engine/tween/Tween.h"
#include "ui/UiFwd.h"

/// A spinner: a radially filled image that empties and fills for ever.
class UIWaitIcon : public Component {
public:
    static void Describe(TypeBuilder<UIWaitIcon>& type);

    void OnCreate() override;
    void OnEnable() override { sequence.Play(); }
    void OnDisable() override { sequence.Pause(); }

private:
    Ref<engine::Image> image;
    /// The seconds of one emptying or one filling.
    float duratation = 0.6f;
    engine::Tween sequence;
};
