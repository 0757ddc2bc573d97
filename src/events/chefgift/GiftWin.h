#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Shows the chef's gift growing with the winning streak on the level-complete window.
class GiftWin : public Component {
public:
    static constexpr float FillSeconds = 0.8f;
    static constexpr float CountDelay = 0.5f;
    static constexpr float CountSeconds = 0.3f;
    static constexpr float SwapAt = 0.5f;
    static constexpr float ShrinkAt = 0.6f;
    static constexpr float ShrinkSeconds = 0.2f;
    static constexpr float EffectAt = 0.2f;

    static void Describe(TypeBuilder<GiftWin>& type);

    /// The first one made; later ones do not replace it.
    static inline Ref<GiftWin> instance;

    /// Shows that level at once.
    void SetDate(int level);
    /// Fills up, or down, to that level, which stops at 3.
    void ToLevel(int level);

    void OnCreate() override;
    void Update() override;

private:
    std::vector<Ref<engine::Image>> gift;
    Ref<engine::Slider> slider;
    Ref<engine::Text> text;
    int progresscurrent = 0;
    Ref<SceneObject> Fx;
};
