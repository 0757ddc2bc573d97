#include "events/pass/ZephyPassIconSlider.h"

#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/pass/UIZephyPassPopup.h"
#include "events/pass/ZephyPassController.h"
#include "player/StorageController.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(ZephyPassIconSlider, Component);

void ZephyPassIconSlider::Describe(TypeBuilder<ZephyPassIconSlider>& type)
{
    ENGINE_REQUIRED(type, IconSlider, questRefreshUpdater, questRefreshCountdownText);
    ENGINE_FIELDS(type, ZephyPassDatas);
}

void ZephyPassIconSlider::OnStart()
{
    UpdateZephyPassCountDownText();
    IconSlider->SetFillAmount(ZephyPassDatas.IconSlider);
}

void ZephyPassIconSlider::UpdateZephyPassCountDownText()
{
    if (!ZephyPassController::HasInstance())
        return;
    questRefreshUpdater->StopUpdater();
    questRefreshUpdater->StartUpdater([this] { CountDown(); }, 1);
}

void ZephyPassIconSlider::CountDown()
{
    const auto pass = ZephyPassController::Instance();
    if (!pass)
        return;
    const int left = pass->CurrentZephyPassEndingTime - DateTimeUtils::GetCurrentLocalTime();
    if (left < 1) {
        questRefreshUpdater->StopUpdater();
        questRefreshCountdownText->SetText(Language::Get("ZephyPass.Refreshing"));
        if (pass->CurrentZephyPassEndingTime != 0)
            pass->CheckZephyPassReset();
        return;
    }
    questRefreshCountdownText->SetText(UIAnimationAssistant::GetTimeFormatDailyAutoHour(left));
}

float ZephyPassIconSlider::LineAnimation(float value, float time)
{
    const Ref<engine::Image> fill = IconSlider;
    const Sequence sequence = Tweens::NewSequence(this);
    sequence.Append(
        Tweens::Value(this, fill->FillAmount(), value, time, [fill](float amount) { fill->SetFillAmount(amount); }));
    return sequence.Duration();
}

Routine ZephyPassIconSlider::UpdateZephyPassSlider()
{
    const auto pass = ZephyPassController::Instance();
    if (!pass)
        co_return;
    const int c = pass->ZephyDatas.currentStepCollected;
    const int p = pass->collectlastlevel;
    const int g = pass->ZephyDatas.currentStepGoal;
    for (int i = c; i <= c + p; ++i) {
        // A goal of 0 is a step already full.
        const float d = LineAnimation(g > 0 ? static_cast<float>(i) / static_cast<float>(g) : 1.f, PointSeconds);
        if (i < g) {
            // A point shown has left the waiting ones, so that a save meanwhile counts each point once.
            pass->ZephyDatas.currentStepCollected = i;
            pass->collectlastlevel = p - (i - c);
            co_await Seconds(d);
            continue;
        }
        co_await Seconds(d);
        // The popup counts the level's points itself, from where the step stood before them.
        pass->ZephyDatas.currentStepCollected = c;
        pass->collectlastlevel = p;
        if (const auto popup = UIMainController::Instance()->GetWindow<UIZephyPassPopup>(UIZephyPassPopup::NameId))
            co_await HandOverToPopup(popup, p);
        const float whole = g > 0 ? static_cast<float>(pass->ZephyDatas.currentStepCollected / g) : 0.f;
        IconSlider->SetFillAmount(whole);
        pass->ZephyDatas.IconSlider = whole;
        co_return;
    }
    pass->ZephyDatas.IconSlider = IconSlider->FillAmount();
    pass->collectlastlevel = 0;
    // The level's points are in; a game killed from here on keeps them.
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll();
}

Routine ZephyPassIconSlider::HandOverToPopup(Ref<UIZephyPassPopup> popup, int points)
{
    // The player may have opened the pass during the count, or be closing it: the level's points are climbed in
    // the popup that is open, or in the popup opened again once the last one has gone, and only once.
    for (;;) {
        if (!popup)
            co_return;
        if (popup->CurrentState == WindowState::CloseAnimation) {
            co_await NextFrame();
            continue;
        }
        // Either way the popup shows the pass from where the step stood before the level.
        popup->SetData();
        if (popup->IsWindowCompletelyClosed()) {
            popup->OpenPopup();
            if (!popup->IsWindowVisible())
                co_return;
            co_await Seconds(PopupDelay);
            // Closed again by the player before the climb began.
            if (!popup || !popup->IsWindowVisible())
                continue;
        }
        popup->StartRoutine(popup->UpDateZephyPassStats(points));
        co_return;
    }
}
