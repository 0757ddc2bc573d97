#pragma once

#include "core/Basics.h"
#include "engine/tween/Curve.h"
#include "ui/UiFwd.h"

/// Control groups whose alpha follows one curve, which repeats.
struct FadeGroup {
    static void Describe(TypeBuilder<FadeGroup>& type);

    engine::Curve curve;
    float rate = 1;
    float offset = 0;
    std::vector<Ref<engine::CanvasGroup>> group;
    /// The alpha of the last frame.
    float m_value = 0;
};

/// Fades groups in and out by the game's clock.
class UIGroupFade : public Component {
public:
    static void Describe(TypeBuilder<UIGroupFade>& type);

    void Update() override;

private:
    std::vector<FadeGroup> fadeGroups;
};
