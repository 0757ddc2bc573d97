/*
 * Shows a card for one kind of share, sends a picture of it to the share sheet and pays coins for
 * the kinds that earn them. SetData() lays out the card and decides on the reward; OpenWindow()
 * then starts the capture. A completed share leads to OnShareCallback(), whose routine pays, flies
 * the coins and closes the card. `isSharing` keeps out a second sheet, `isAnimationPlayed` a
 * second run of the routine, and `coinsOwed` marks a reward not yet paid, which CloseWindow()
 * settles.
 */
#include "social/sharing/UISysSharePopup.h"

#include "analytics/AnalyticsController.h"
#include "analytics/TrackData.h"
#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "player/StorageController.h"
#include "player/popups/CoinFlight.h"
#include "player/popups/RewardScreens.h"
#include "server/facebook/FacebookActions.h"
#include "shop/ads/AdvertisementManager.h"
#include "social/profile/PlayerAvatarUI.h"
#include "social/sharing/ScreenshotShare.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/currency/UICurrencyItem.h"

using namespace engine;

ENGINE_TYPE(UISysSharePopup, UIPopupWindow);

namespace {

constexpr char Sheet[] = "Social";
constexpr float CloseWithoutReward = 0.3f;
constexpr float CloseWithoutTown = 0.2f;
constexpr float PanelDelay = 0.6f;
constexpr float LandingDelay = 1;
constexpr float BadgeFade = 0.3f;
constexpr float AfterFade = 0.5f;
constexpr float BeforeClose = 0.2f;
constexpr float CoinEffectDelay = 1;

std::string SocialText(const std::string& key)
{
    return Language::Get(key, Sheet);
}

/// The share text of each kind; empty where the card has none.
std::string ShareTextKey(SysShareType type)
{
    switch (type) {
    case SysShareType::FromSettings: return "share.customShareTextFromSettings";
    case SysShareType::CommonShare: return "share.customShareTextCommonShare";
    case SysShareType::NewHighCoins: return "share.customShareTextNewHighCoins";
    case SysShareType::ChainWin: return "share.customShareTextChainWin";
    case SysShareType::Milestone: return "share.customShareTextMilestone";
    case SysShareType::TryTenTimes: return "share.customShareTextTryTenTimes";
    case SysShareType::GotFirstPlace: return "share.customShareTextGotFirstPlace";
    }
    return "";
}

// Names the kinds that do not pay, so a kind added to the enum pays unless it is listed here.
bool Pays(SysShareType type)
{
    return type != SysShareType::FromSettings && type != SysShareType::CommonShare;
}

template <class T>
const T& At(const std::vector<T>& list, SysShareType type)
{
    // The enum's number is the index, so the lists must follow the enum's order. at() throws
    // std::out_of_range when a list is too short, where [] would read past its end.
    return list.at(static_cast<std::size_t>(type));
}

} // namespace

void shareTransform::Describe(TypeBuilder<shareTransform>& type)
{
    ENGINE_FIELDS(type, sizeData, posx, posy);
}

void UISysSharePopup::Describe(TypeBuilder<UISysSharePopup>& type)
{
    ENGINE_REQUIRED(type, rewardCoinsText, rewardCoinsContainer, rewardCoinsTemplate, coinHitEffect, shareLogo,
                    spRenderer, avatarUI, playwithmedesc, CommonShareScore, CommonShareLevel, HighCoinDigit,
                    ChainWinDesc, ChainWinLevels, ChainWinObj, MilestoneDesc, MilestoneLevelA, MilestoneLevelB,
                    TryTimesDigit, screenShot);
    ENGINE_FIELDS(type, screenImg, shareLogoTransform, screenAvatarPos);
    ENGINE_METHODS(type, OnClickShareButton, DebugME, DebugShareCallBack);
}

void UISysSharePopup::CreateWindow()
{
    UIPopupWindow::CreateWindow();
    InitScreenShot();
}

void UISysSharePopup::DisableAllText()
{
    for (const Ref<engine::Text>& text :
         {playwithmedesc, CommonShareScore, HighCoinDigit, MilestoneDesc, TryTimesDigit})
        text->Owner()->SetActive(false);
    ChainWinObj->SetActive(false);
}

void UISysSharePopup::SetData(SysShareType shareType, int digit, int level)
{
    // Comes before ShowKindTexts(), which only switches things on: a card used again would
    // otherwise show its last kind's text beside the new one.
    DisableAllText();
    levelid = level;
    currentShareType = shareType;
    Log("sysshare: shareType = {} digit = {} ; level = {}", EnumName(shareType), digit, level);
    avatarUI->Owner()->SetLocalPosition(At(screenAvatarPos, shareType)->LocalPosition());
    spRenderer->SetSprite(At(screenImg, shareType));
    const shareTransform& logo = At(shareLogoTransform, shareType);
    // One factor for both axes keeps the logo's proportions.
    shareLogo->SetLocalScale(Vec3(logo.sizeData, logo.sizeData, 1));
    shareLogo->SetLocalPosition(Vec3(logo.posx, logo.posy, 0));
    // Reset on each call, because a payout fades the badge to 0 and a kind without reward hides
    // it.
    rewardCoinsContainer->Owner()->SetActive(true);
    rewardCoinsContainer->alpha = 1;
    rewardCoinsText->SetText("×" + NumberTexts::Amount(RewardCoins));
    RewardCoinsFlag = true;
    ShowKindTexts(shareType, digit, level);
    if (!Pays(shareType)) {
        rewardCoinsContainer->Owner()->SetActive(false);
        RewardCoinsFlag = false;
    }
    screenShot->SetCustomShareText(SocialText(ShareTextKey(shareType)));
}

// `digit` fills the score, coin, chain and milestone texts, `level` the level line of CommonShare
// and the text of TryTenTimes. GotFirstPlace shows no text of its own.
void UISysSharePopup::ShowKindTexts(SysShareType shareType, int digit, int level)
{
    const std::string number = NumberTexts::Amount(digit);
    switch (shareType) {
    case SysShareType::FromSettings: playwithmedesc->Owner()->SetActive(true); break;
    case SysShareType::CommonShare:
        CommonShareScore->SetText(number);
        CommonShareLevel->SetText(Format(SocialText("share.highscoreLevel"), level));
        CommonShareScore->Owner()->SetActive(true);
        break;
    case SysShareType::NewHighCoins:
        HighCoinDigit->SetText(Format(SocialText("share.highcoins"), NumberTexts::Amount(digit)));
        HighCoinDigit->Owner()->SetActive(true);
        break;
    case SysShareType::ChainWin:
        ChainWinDesc->SetText(Format(SocialText("share.chainwinLevel"), digit));
        ChainWinLevels->SetText(number);
        ChainWinObj->SetActive(true);
        break;
    case SysShareType::Milestone:
        MilestoneLevelA->SetText(number);
        MilestoneLevelB->SetText(number);
        MilestoneDesc->Owner()->SetActive(true);
        break;
    case SysShareType::TryTenTimes:
        // Takes `level`, not `digit`: with digit 10 and level 42 the pattern receives 42.
        TryTimesDigit->SetText(Format(SocialText("share.trytentimes"), level));
        TryTimesDigit->Owner()->SetActive(true);
        break;
    case SysShareType::GotFirstPlace: break;
    }
}

void UISysSharePopup::OpenWindow()
{
    Log("sysshare: 打开 UISysSharePopup");
    // A new opening allows sharing again, but the reward is armed by SetData() alone: without a
    // new call, a card that has paid closes without paying.
    isAnimationPlayed = false;
    isSharing = false;
    UIPopupWindow::OpenWindow();
    if (FacebookActions::IsFacebookLoggedIn() || ResourceManager::GetGeneralSettings()->DebugMode())
        avatarUI->SetFBGetImageFlag(true);
    if (const auto ads = AdvertisementManager::Instance())
        ads->HideBanner();
    screenShot->UseCustomShareText(true);
    StartRoutine(CaptureWhenOpen());
    // Written at the opening, so the highest level is noted even if the player closes the card
    // without sharing.
    KeyValueStore::SetInt(LastShareLevelKey, GameController::GetProgress().MaxMatch3Level);
    KeyValueStore::Save();
}

Routine UISysSharePopup::CaptureWhenOpen()
{
    // The picture is of the card, so it waits for the card to come to rest.
    co_await Until([this] { return IsWindowCompletelyOpen(); });
    // Lets the frame with the resting card be drawn before the screen is read.
    co_await EndOfFrame();
    screenShot->TakeScreenshot();
}

void UISysSharePopup::OnClickShareButton()
{
    Log("sysshare OnClickShareButton");
    if (isSharing || isAnimationPlayed)
        return;
    isSharing = true;
    const Ref<UISysSharePopup> self(this);
    screenShot->Share([self](platform::ShareResult result) {
        if (!self)
            return;
        // Lowered before the result is looked at, so that a dismissed or failed sheet does not
        // block the next press.
        self->isSharing = false;
        // A dismissed or failed sheet leaves the card open, to share again or close.
        if (result == platform::ShareResult::Shared && self->IsWindowVisible())
            self->OnShareCallback();
    });
}

void UISysSharePopup::OnShareCallback()
{
    Log("sysshare 分享功能回调");
    Log("sysshare: 切回前台，飞金币,关闭分享窗口");
    if (isAnimationPlayed)
        return;
    StartRoutine(PlayAnimationsRoutine());
    AnalyticsController::TrackShare({"sysShare", EnumName(currentShareType), std::to_string(levelid), ""});
}

// With a HUD its coin panel serves as the counter. Otherwise the town's bar is revealed, which has
// to be given back by HideCoinPanel() or CloseWindow().
Ref<UICurrencyItem> UISysSharePopup::RevealCoinCounter()
{
    if (const auto hud = HUDController::Instance()) {
        hud->ShowCoinPanel();
        return SceneObjectExtensions::GetCoinsOnMatch3HudUI();
    }
    return townBar.RevealCoinCounter();
}

void UISysSharePopup::HideCoinPanel()
{
    if (const auto hud = HUDController::Instance())
        hud->HideCoinPanel();
    // Called with or without a HUD, and once more by CloseWindow(), so GiveBack() has to accept a
    // call when nothing was revealed.
    townBar.GiveBack();
}

Routine UISysSharePopup::PlayAnimationsRoutine()
{
    // Raised before the first wait and lowered only by the next OpenWindow(), which turns away
    // presses and answers that come during the flight.
    isAnimationPlayed = true;
    if (!RewardCoinsFlag) {
        co_await Seconds(CloseWithoutReward);
        Log("sysshare: 获得焦点，不需要飞金币直接关闭窗口");
        CloseWindow();
        co_return;
    }
    // Paid once: the flag falls at once, and what is still owed is paid at the latest as the card closes.
    RewardCoinsFlag = false;
    coinsOwed = true;
    // Escape stays blocked through the flight until CloseWindow() lifts it, so a new way out of
    // this routine has to end there too.
    PreventWindowEscape(true);
    const Ref<GameController> game = GameController::Instance();
    // Without a town there is no flight: the coins are paid at once and the card closes 0.2
    // seconds later.
    if (!RewardScreens::Town()) {
        PayOwedCoins();
        co_await Seconds(CloseWithoutTown);
        CloseWindow();
        co_return;
    }
    // Must be read before PayOwedCoins() changes the balance. With 500 coins and a reward of 20,
    // the flight gets 500 as its starting value while the balance is already 520.
    const int oldBalance = game->GetCoins();
    const Ref<UICurrencyItem> counter = RevealCoinCounter();
    co_await Seconds(PanelDelay);
    const Ref<SceneObject> target = counter->GetIconTransform();
    const Ref<SceneObject> badge = rewardCoinsContainer->Owner();
    const Ref<SceneObject> coinTemplate = rewardCoinsTemplate;
    // Sends off one coin: a copy of the template starts at the badge, two tweens move its x and y,
    // and it is destroyed when the flight time is over. The tweens go into `_startedTweens`, so
    // that CloseWindow() can stop them.
    const auto launch = [this, badge, coinTemplate, target] {
        const Ref<SceneObject> coin = CoinFlight::Copy(coinTemplate, badge, badge->WorldPosition());
        coin->SetActive(true);
        coin->SetLocalScale(Vec3(1));
        const Vec3 to = target->WorldPosition();
        _startedTweens.push_back(Tweens::MoveX(coin, to.x, CoinFlight::Duration));
        _startedTweens.push_back(Tweens::MoveY(coin, to.y, CoinFlight::Duration));
        Destroy(coin, CoinFlight::Duration);
        PlayUiSound("coinhit");
        // The effect needs a running session. It captures the point by value, so the delayed call
        // depends on neither the card nor the counter.
        if (Match3Engine::SessionAssistant::main)
            CallLater(CoinEffectDelay, [to] { Match3Engine::SessionAssistant::ShowEffect("FlyCoin_Down", to); });
    };
    // Paid as the coins set off: the counter then counts up to the new balance and stays there.
    PayOwedCoins();
    co_await CoinFlight::Run({.count = RewardCoins,
                              .oldBalance = oldBalance,
                              .counter = counter,
                              .amount = rewardCoinsText,
                              .amountPrefix = "×",
                              .from = badge,
                              .to = target,
                              .hitEffect = coinHitEffect,
                              .launch = launch});
    // From here the card stays for 1 + 0.5 + 0.2 = 1.7 seconds. The fade takes 0.3 seconds and so
    // ends within the 0.5 that follow it.
    co_await Seconds(LandingDelay);
    HideCoinPanel();
    _startedTweens.push_back(Tweens::Fade(rewardCoinsContainer, 0.f, BadgeFade));
    co_await Seconds(AfterFade);
    co_await Seconds(BeforeClose);
    Log("sysshare: 20200206 获得焦点，飞完金币，关闭窗口");
    CloseWindow();
}

void UISysSharePopup::PayOwedCoins()
{
    // Clears the debt before paying, so the routine and CloseWindow() can both call this and only
    // the first call adds coins.
    if (!std::exchange(coinsOwed, false))
        return;
    GameController::Instance()->AddRewardCoins(RewardCoins);
    StorageController::Instance()->SaveAll(false);
}

void UISysSharePopup::CloseWindow()
{
    // Stands first, so that the balance is complete and saved before `onClosed` runs.
    PayOwedCoins();
    // Closed during the flight, the card still leaves the town as it found it.
    townBar.GiveBack();
    PreventWindowEscape(false);
    // Stops coin flights and the fade that still run. The list is emptied as well, so the next
    // card does not touch old tweens.
    for (engine::Tween& tween : std::exchange(_startedTweens, {}))
        tween.Kill();
    // Emptied before it runs, so a callback that leads back into CloseWindow() is not run again.
    // It runs before the base closes the window.
    if (const Action onClosed = std::exchange(callback, nullptr))
        onClosed();
    UIPopupWindow::CloseWindow();
}

void UISysSharePopup::DebugME()
{
    const auto kind = static_cast<SysShareType>(
        Random::Range(static_cast<int>(SysShareType::FromSettings), static_cast<int>(SysShareType::TryTenTimes) + 1));
    // Lays out the card as for a real share, with 12345 as the digit and 666 as the level, but
    // takes no new picture.
    SetData(kind, 12345, 666);
}
