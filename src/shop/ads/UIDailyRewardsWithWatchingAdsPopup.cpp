/*
 * Shows the day's progress over five rewarded videos and pays each one. SetData rebuilds the view
 * from the advertisement manager's counts and the stored gift box flag; from then on CheckWatchAd
 * and TickCountDown switch between the watch button and the countdown. A watched video enters
 * through ButtonGetTVActionCallback, which recounts, pays through the rewards popup at once and
 * starts the animation that opens that popup. The popup's callback then brings back the bar's
 * handle or, after the fifth video, opens the gift box. The steps share getCoinsTimes and
 * rewardIsOpened.
 */
#include "shop/ads/UIDailyRewardsWithWatchingAdsPopup.h"

#include "audio/AudioClipType.h"
#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "core/NumberTexts.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "player/CurrencySettings.h"
#include "player/StorageController.h"
#include "player/popups/UIShowWatchAdsRewardsPopup.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/iap/IAPHistory.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>

ENGINE_TYPE(UIDailyRewardsWithWatchingAdsPopup, UIBaseWindow);

using namespace engine;

namespace {

constexpr PlayType Videos = PlayType::OnMapSceneRandomRewards;
constexpr char GiftBoxOpenedKey[] = "DailyRewardGiftBoxIsOpened";
constexpr char LoadingText[] = "LoadingScreen.Loading...";
constexpr int MaxFlyingCoins = 10;
constexpr float CoinSeconds = 0.1f;

Ref<AdvertisementManager> Ads()
{
    return AdvertisementManager::HasInstance() ? AdvertisementManager::Instance() : nullptr;
}

Ref<UIGameWindow> Town()
{
    return UIMainController::Instance()->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
}

// Objects that were not assigned are passed over, so callers need no null check.
void Show(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

void UIDailyRewardsWithWatchingAdsPopup::Describe(TypeBuilder<UIDailyRewardsWithWatchingAdsPopup>& type)
{
    ENGINE_FIELDS(type, _countDownTimer, _countDownText, barSlider, barValueText, barSliderValue, getTVButton,
                  getMarkOnRewards, rewardCoinAmount, coinHitEffect, rewardsList, coinTexts, coinTemplate,
                  getCoinEffectContainer, coinsContainer, openRewardButton, giftBox, light, particleOnGiftBox, coinEase,
                  maskTransform, reward2, reward5, finger, rewardCoinsText, rewardCoinsContainer, closeButton);
    ENGINE_METHODS(type, OpenWindow, CloseWindow, OnClickCloseButton, OnGetTVButtonClicked, OnOpenRewardButtonClicked,
                   SwitchBubbleToReward2, SwitchBubbleToReward5);
}

void UIDailyRewardsWithWatchingAdsPopup::OpenWindow()
{
    // The view is filled before the base class opens the window, so that it does not appear with
    // the marks and texts of an earlier opening.
    SetData();
    ResetBubbles();
    if (const auto town = Town())
        town->HideHUD(true);
    UIBaseWindow::OpenWindow();
    if (const auto ads = Ads())
        ads->OnUIPageView(nameId);
}

void UIDailyRewardsWithWatchingAdsPopup::CloseWindow()
{
    UIBaseWindow::CloseWindow();
    // The town's counters were hidden for it, and come back with the town.
    if (const auto town = Town())
        town->ShowHUD(false);
}

void UIDailyRewardsWithWatchingAdsPopup::SetData()
{
    UpdateGetCoinsTimes();
    // The stored flag is read before RestartCountDown, because TickCountDown chooses between
    // cooldown and midnight by it.
    rewardIsOpened = KeyValueStore::GetInt(GiftBoxOpenedKey, 0) != 0;
    if (_countDownText)
        _countDownText->SetText(Language::Get(LoadingText));
    RestartCountDown();
    // The bar needs six values, for 0 to 5 videos: 2 watched takes barSliderValue[2], and a count
    // over five takes the last. With a shorter list the bar can keep its old position. The text
    // beside it shows the count unclamped.
    const int step = std::clamp(getCoinsTimes, 0, Steps);
    if (barSlider && step < std::ssize(barSliderValue))
        barSlider->SetValue(barSliderValue[step]);
    if (barValueText)
        barValueText->SetText(NumberTexts::Amount(getCoinsTimes) + "/5");
    // Yesterday's marks and box go with the day.
    for (int k = 0; k < std::ssize(getMarkOnRewards); ++k)
        if (const auto& mark = getMarkOnRewards[k]) {
            mark->SetFillAmount(k < getCoinsTimes ? 1 : 0);
            mark->Owner()->SetActive(k < getCoinsTimes);
        }
    if (getCoinsTimes >= Steps || rewardIsOpened) {
        Show(openRewardButton, false);
        ShowWatchButton(false);
        ShowCountDown(true);
        DisableFXOnHandler(true);
    } else {
        Show(openRewardButton, true);
        DisableFXOnHandler(false);
        CheckWatchAd(true);
    }
}

void UIDailyRewardsWithWatchingAdsPopup::UpdateGetCoinsTimes()
{
    const auto ads = Ads();
    if (!ads || !ads->settings)
        return;
    // The manager gives the videos still left today, so the watched ones are the daily limit less
    // those: a limit of 5 with 3 left gives 2. A negative remainder counts as 0, so the result
    // does not exceed the limit. Without settings the former count stays.
    getCoinsTimes = ads->settings->GetDailyWatchLimits(Videos) - std::max(ads->GetWatchLimitsToday(Videos), 0);
    Log(" getCoinsTimes:{}", getCoinsTimes);
}

// Chooses between button and countdown. The button is shown as soon as limits and cooldown allow a
// video, even if none is ready yet; `enable` tells whether a missing video may start the poll.
void UIDailyRewardsWithWatchingAdsPopup::CheckWatchAd(bool enable)
{
    const auto ads = Ads();
    if (!ads)
        return;
    const bool depositor = StorageController::Instance()->IAPHistory().IsDepositor();
    if (depositor && !ads->IsReadyByiAPUserCanWatch(Videos)) {
        Log("admob:: rmb:: RMB玩家,这种类型 DailyRewardWithWatchingAdsPopup 的广告配置不支持内购玩家 "
            "仅在测试可出现此信息");
        ShowWatchButton(true);
        ShowCountDown(false);
        return;
    }
    if (ads->IsReadyByWatchLimits(Videos) && ads->IsReadyByCooldownTime(Videos)) {
        ShowWatchButton(true);
        ShowCountDown(false);
        if (ads->IsReadyRewardVideo(Videos)) {
            Log("DailyRewardWithWatchingAdsPopup 检查 IsReadyRewardVideo  已经ready ");
            StopRoutine(PollName);
        } else {
            Log("DailyRewardWithWatchingAdsPopup 检查 IsReadyRewardVideo  not ready");
            if (enable) {
                // The poll carries a name so that a restart replaces the waiting one instead of
                // adding a second.
                StopRoutine(PollName);
                StartRoutine(CheckAdReadyRoutine(), PollName);
            }
        }
        return;
    }
    ShowWatchButton(false);
    ShowCountDown(true);
}

Routine UIDailyRewardsWithWatchingAdsPopup::CheckAdReadyRoutine()
{
    Log(" //admobDailyRewardWithWatchingAdsPopup CheckAdReadyRoutine:: before loaded");
    if (const auto ads = Ads())
        ads->IsReadyRewardVideo(Videos);
    co_await Seconds(PollSeconds);
    Log(" //admob DailyRewardWithWatchingAdsPopup CheckAdReadyRoutine:: after loaded ");
    // Passing false keeps the check from restarting the routine it is called from: each start
    // gives one recheck after 25 seconds, not a loop.
    CheckWatchAd(false);
}

void UIDailyRewardsWithWatchingAdsPopup::RestartCountDown()
{
    UpdateWatchAdCountDownText();
}

void UIDailyRewardsWithWatchingAdsPopup::UpdateWatchAdCountDownText()
{
    if (!_countDownTimer)
        return;
    _countDownTimer->StopUpdater();
    _countDownTimer->StartUpdater([this] { TickCountDown(); }, 1);
}

void UIDailyRewardsWithWatchingAdsPopup::TickCountDown()
{
    const auto ads = Ads();
    if (!ads || !ads->settings)
        return;
    // `allowed` is what is left of today's videos. With some left the time runs to the end of the
    // cooldown: last video at 1000, cooldown 300 and now 1120 leave 180. With none left, or the
    // box open, it runs to local midnight. A negative count leaves the text alone unless the box
    // is open.
    const int allowed = ads->GetWatchLimitsToday(Videos);
    int left = 0;
    if (allowed >= 1 && !rewardIsOpened) {
        left = ads->LastWatchTime(Videos) + ads->settings->GetCooldownTime(Videos) - DateTimeUtils::GetCurrentTime();
    } else if (allowed != 0 && !rewardIsOpened) {
        return;
    } else {
        // Both on the local wall clock: the day ends at the player's midnight.
        left = DateTimeUtils::GetCurrentLocalDate24HourTimeUtc() - DateTimeUtils::GetCurrentLocalTime();
    }
    if (_countDownText)
        _countDownText->SetText(UIAnimationAssistant::GetTimeFormatDailyAutoHour(std::max(left, 0)));
    // CheckWatchAd decides anew and shows the countdown again if limits or cooldown still forbid a
    // video.
    if (left < 1) {
        ShowCountDown(false);
        CheckWatchAd(true);
    }
}

void UIDailyRewardsWithWatchingAdsPopup::ButtonGetTVActionCallback(bool flag)
{
    // The poll must not change the buttons while a result is handled. A video closed early pays
    // nothing and only has the button state checked again, which can start the poll anew.
    StopRoutine(PollName);
    if (!flag) {
        CheckWatchAd(true);
        return;
    }
    UpdateGetCoinsTimes();
    // Comes before the animation, whose end opens the rewards popup with what PayStep put into it.
    // The recount decides which step is paid, so the manager must have counted the video by now: a
    // count of 3 pays the third step.
    PayStep(getCoinsTimes);
    StartRoutine(AniAfterWatchingAds());
    if (_countDownText)
        _countDownText->SetText(Language::Get(LoadingText));
    RestartCountDown();
    ShowCountDown(true);
    ShowWatchButton(false);
    if (getTVButton)
        if (const auto button = getTVButton->GetComponent<Button>())
            button->interactable = true;
}

void UIDailyRewardsWithWatchingAdsPopup::OnGetTVButtonClicked()
{
    if (getTVButton)
        if (const auto button = getTVButton->GetComponent<Button>())
            button->interactable = false;
    ButtonGetTVActionCallback(true);
}

Routine UIDailyRewardsWithWatchingAdsPopup::AniAfterWatchingAds()
{
    // Kept apart from getCoinsTimes, which a recount can change during the waits.
    const int watched = getCoinsTimes;
    if (closeButton)
        closeButton->interactable = false;
    co_await Seconds(1);
    const int step = std::clamp(watched, 0, Steps);
    if (barSlider && step < std::ssize(barSliderValue))
        _startedTweens.push_back(Tweens::To(barSlider, &Slider::Value, &Slider::SetValue, barSliderValue[step], 0.5f));
    if (barValueText)
        barValueText->SetText(NumberTexts::Amount(watched) + "/5");
    // Marks count from 0, so the third video fills mark 2; a count outside the list has no mark to
    // fill.
    if (watched >= 1 && watched <= std::ssize(getMarkOnRewards))
        if (const auto& mark = getMarkOnRewards[watched - 1]) {
            mark->Owner()->SetActive(true);
            mark->SetFillAmount(0);
            _startedTweens.push_back(Tweens::Fill(mark, 1, 1).SetDelay(0.5f));
        }
    // Matches the mark's tween, 0.5 seconds of delay and 1 of filling, so the rewards popup opens
    // on a full mark.
    co_await Seconds(1.5);
    DisableFXOnHandler(true);
    if (closeButton)
        closeButton->interactable = true;
    if (const auto rewards = RewardsPopup())
        rewards->OpenPopup();
}

Ref<UIShowWatchAdsRewardsPopup> UIDailyRewardsWithWatchingAdsPopup::RewardsPopup()
{
    return UIMainController::Instance()->GetWindow<UIShowWatchAdsRewardsPopup>(UIShowWatchAdsRewardsPopup::NameId);
}

void UIDailyRewardsWithWatchingAdsPopup::PayStep(int watched)
{
    const auto rewards = RewardsPopup();
    if (!rewards)
        return;
    // The callback may be called after the window is gone, hence the reference that is tested
    // first. The fifth video opens the box; an earlier one brings the bar's handle back after 0.7
    // seconds.
    rewards->SetData(Videos, watched, false, [self = Ref(this), watched] {
        if (!self)
            return;
        if (watched >= Steps)
            self->ButtonOpenRewardActionCallback(false);
        else
            self->StartRoutine(self->ShowHandleLater());
    });
    // The step is the player's as the video ends, and is saved with it; the bar's animation only shows it later.
    rewards->PayNow();
}

Routine UIDailyRewardsWithWatchingAdsPopup::ShowHandleLater()
{
    co_await Seconds(0.7);
    DisableFXOnHandler(false);
}

void UIDailyRewardsWithWatchingAdsPopup::ButtonOpenRewardActionCallback(bool)
{
    Log(" button watch ads callback");
    Show(particleOnGiftBox, true);
    // Set before the countdown restarts, so that the next tick counts to midnight and not to the
    // end of a cooldown. The stored key makes SetData take the same branch at an opening that
    // still finds it.
    rewardIsOpened = true;
    KeyValueStore::SetInt(GiftBoxOpenedKey, 1);
    if (_countDownText)
        _countDownText->SetText(Language::Get(LoadingText));
    RestartCountDown();
    Show(openRewardButton, false);
    ShowCountDown(true);
}

void UIDailyRewardsWithWatchingAdsPopup::OnOpenRewardButtonClicked()
{
    // The box's running tween is paused and its scale brought back to 1 in 0.2 seconds. Only the
    // look changes here: rewardIsOpened and the stored key are set by
    // ButtonOpenRewardActionCallback.
    if (giftBox)
        giftBox->Pause();
    if (light)
        light->GetTween().SetTimeScale(1).Play();
    if (giftBox)
        _startedTweens.push_back(Tweens::Scale(giftBox->Owner(), 1.f, 0.2f));
    Show(particleOnGiftBox, false);
    if (Town())
        Log("UIDailyRewardWithWatchingAds 触发 ButtonAdvertisementActionCallback ");
    else
        Log("{} UIDailyRewardWithWatchingAds 测试event通知回调 failed", Type().Name());
}

void UIDailyRewardsWithWatchingAdsPopup::SwitchBubbleToReward2()
{
    // Acts only when its own toggle is on. If switching the other one off calls that one's
    // handler, it finds its toggle off and stops, so the two do not answer each other endlessly.
    if (reward2 && reward2->IsOn() && reward5)
        reward5->SetOn(false);
}

void UIDailyRewardsWithWatchingAdsPopup::SwitchBubbleToReward5()
{
    if (reward5 && reward5->IsOn() && reward2)
        reward2->SetOn(false);
}

void UIDailyRewardsWithWatchingAdsPopup::ResetBubbles()
{
    for (const auto& bubble : {reward2, reward5})
        if (bubble)
            bubble->SetOnSilently(false);
}

void UIDailyRewardsWithWatchingAdsPopup::DisableFXOnHandler(bool disable)
{
    if (barSlider && barSlider->handle)
        barSlider->handle->Owner()->SetActive(!disable);
}

void UIDailyRewardsWithWatchingAdsPopup::ShowCountDown(bool shown)
{
    if (_countDownText)
        _countDownText->Owner()->SetActive(shown);
}

void UIDailyRewardsWithWatchingAdsPopup::ShowWatchButton(bool shown)
{
    Show(getTVButton, shown);
}

Routine UIDailyRewardsWithWatchingAdsPopup::PlayCoinsFlyRoutine()
{
    const auto town = Town();
    const Ref<UICurrencyItem> counter =
        town && town->currencyController ? town->currencyController->GetCurrencyItem(SoftCurrencyType::Coins) : nullptr;
    if (!counter || !coinTemplate)
        co_return;
    // The reward is taken as already part of the player's coins, so the counter is first set back
    // by it: with 500 coins and a reward of 70 it starts at 430 and counts up to 500.
    const int total = GameController::Instance()->GetCoins();
    // A reward of 70 is shown by 10 flying coins over 1 second, one of 4 by 4 coins over 0.4
    // seconds.
    const int count = std::min(rewardCoinAmount, MaxFlyingCoins);
    const float spread = static_cast<float>(count) * CoinSeconds;
    Show(rewardCoinsContainer, true);
    if (rewardCoinsText)
        rewardCoinsText->SetText("x" + NumberTexts::Amount(rewardCoinAmount));
    counter->SetText(NumberTexts::Amount(total - rewardCoinAmount));
    _startedTweens.push_back(Tweens::Count(this, rewardCoinAmount, 0, spread, [self = Ref(this)](int left) {
                                 if (self && self->rewardCoinsText)
                                     self->rewardCoinsText->SetText("x" + NumberTexts::Amount(left));
                             }).SetEase(Ease::Linear));
    _startedTweens.push_back(Tweens::Count(this, total - rewardCoinAmount, total, spread,
                                           [counter](int shown) {
                                               if (counter)
                                                   counter->SetText(NumberTexts::Amount(shown));
                                           })
                                 .SetEase(Ease::Linear)
                                 .SetDelay(1));
    co_await Seconds(0.6);
    const Ref<SceneObject> target = counter->GetIconTransform() ? counter->GetIconTransform() : counter->Owner();
    const Ref<SceneObject> effect = ResourceManager::GetCurrencySettings()->FindEffect(SoftCurrencyType::Coins);
    // A coin, and the coins' own sparkle beside it, fly from the reward's text into the counter.
    const auto fly = [&](const Ref<SceneObject>& copy) {
        copy->SetActive(true);
        // Taking the target as parent while keeping the world position avoids a jump; the move to
        // local zero then ends on the target even if that moves.
        copy->SetParent(target, Keep::World);
        copy->SetLocalScale(Vec3(0.85f));
        _startedTweens.push_back(Tweens::LocalMove(copy, Vec3(0), 0.6f).SetEase(coinEase).OnComplete([copy] {
            if (copy)
                Destroy(copy);
        }));
    };
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> from = rewardCoinsContainer ? rewardCoinsContainer : Owner();
        const Ref<SceneObject> parent = coinsContainer ? coinsContainer : Owner();
        fly(Instantiate(coinTemplate, from->WorldPosition(), {}, parent)->Owner());
        if (effect)
            fly(Instantiate(effect, from->WorldPosition(), {}, parent));
        co_await Seconds(CoinSeconds);
    }
    // The last coin flies for 0.6 seconds, of which the loop's final wait has used 0.1; the other
    // 0.5 pass here, so the counter is hit as the coin lands.
    co_await Seconds(0.5);
    counter->PlayCoinHittedAnimation();
    if (AudioManager::HasInstance())
        AudioManager::Instance()->PlayDefaultUISound(AudioClipType::Reward);
    co_await Seconds(1);
    if (coinHitEffect)
        UIAnimationAssistant::PlayChildParticles(coinHitEffect);
    // With at most ten coins spread is no more than 1 second, so the difference is negative and is
    // raised to 0.
    co_await Seconds(std::max(0.f, spread - 1.5f));
    Show(rewardCoinsContainer, false);
}
