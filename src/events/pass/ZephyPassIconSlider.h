#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "player/save/sections/ZephyPassDatas.h"
#include "ui/UiFwd.h"

class UIUpdater;
class UIZephyPassPopup;

/// The season pass's icon on the town screen: the fill of the current step and the time left in the period. After a
/// won level its step routine adds the level's points one at a time and, at the step's goal, hands over to the
/// pass's popup; the countdown's end starts the new period.
class ZephyPassIconSlider : public MonoSingleton<ZephyPassIconSlider> {
public:
    static constexpr float PointSeconds = 0.3f;
    static constexpr float PopupDelay = 0.3f;

    static void Describe(TypeBuilder<ZephyPassIconSlider>& type);

    void UpdateZephyPassCountDownText();
    /// Fills to `value` over `time`; returns the seconds it takes.
    float LineAnimation(float value, float time);
    Routine UpdateZephyPassSlider();

    void OnStart() override;

private:
    void CountDown();
    /// Has the pass's popup climb the level's `points` from the current step.
    Routine HandOverToPopup(Ref<UIZephyPassPopup> popup, int points);

    Ref<engine::Image> IconSlider;
    /// Only its fill is read, once, as the icon's first.
    ZephyPassDatas::ZephyPassData ZephyPassDatas;
    Ref<UIUpdater> questRefreshUpdater;
    Ref<engine::Text> questRefreshCountdownText;
};
