#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Shows, on the try-again window, the chef's gift running out after a loss.
class ChefGiftLevelToZero : public Component {
public:
    static constexpr float DropAt = 0.5f;
    static constexpr float DropSeconds = 0.8f;
    static constexpr float GrowSeconds = 0.2f;
    static constexpr float SettleAt = 0.8f;
    static constexpr float EffectDelay = 0.2f;

    static void Describe(TypeBuilder<ChefGiftLevelToZero>& type);

    static inline Ref<ChefGiftLevelToZero> instance;

    /// Shows that level (0 to 3) and lets it drop to 0.
    void SetData(int level);
    void ProgressUI();
    void FxPlay();

    void OnCreate() override;
    void Update() override;

private:
    std::vector<Ref<engine::Image>> gift;
    Ref<engine::Slider> slider;
    Ref<engine::Text> text;
    Ref<SceneObject> Fx;
};
