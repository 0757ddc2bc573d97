/*
 * Pays a list of gifts, shows them with labels for their amounts and, on a tap, flies any coins to
 * a counter before closing. One of the set-up methods fills `currentRewardList` first.
 * `OpenWindow` then pays it, unless `PayNow` already has, and turns the nodes and their labels
 * into items under `rewardsRoot`. `paidLabels` carries the state between these steps: while it
 * holds a value, the list counts as paid. The tap leads to `FlyCoinsRoutine` or straight to
 * `CloseWindow`, which hands control back through the opener's callback.
 */
#include "player/popups/UIShowWatchAdsRewardsPopup.h"

#include "analytics/AnalyticsController.h"
#include "audio/AudioManager.h"
#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "content/localization/styles/LocalizedTextStyleComponent.h"
#include "content/localization/styles/TextStyles.h"
#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/text/TextStyle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/starFX.h"
#include "player/BoosterType.h"
#include "player/StorageController.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftNode.h"
#include "player/gifts/GiftsPack.h"
#include "player/gifts/PlainGifts.h"
#include "player/popups/CoinFlight.h"
#include "player/popups/RewardScreens.h"
#include "player/popups/UIBaseGift.h"
#include "player/rewards/Rewards.h"
#include "shop/ads/WatchAdsRewardsSettings.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/currency/UICurrencyItem.h"

using namespace engine;

namespace {

// One way of the scaling, which runs to and fro, so a full breath takes 1.5 seconds.
constexpr float BreathSeconds = 0.75f;

// For the timed types the label reads `amount` as seconds: 1800 becomes 30 minutes, 7200 becomes 2
// hours. The other types go into the stock as a count and return from inside the switch, so 3
// gives "x3".
std::string GrantBooster(BoosterType type, int amount)
{
    GameController& game = *GameController::Instance();
    switch (type) {
    case BoosterType::Timed_FishFly: game.UseInfinityTimedFishFly(amount); break;
    case BoosterType::Timed_Rainbow: game.UseInfinityTimedRainbow(amount); break;
    case BoosterType::Timed_StrippedBomb: game.UseInfinityTimedStrippedBomb(amount); break;
    case BoosterType::Timed_Splash: game.UseInfinityTimedSplash(amount); break;
    case BoosterType::Timed_Square: game.UseInfinityTimedSquareBomb(amount); break;
    default: game.AddBooster(type, amount); return "x" + NumberTexts::Amount(amount);
    }
    return UnlimitedLivesReward::GetLeftTime(amount);
}

} // namespace

ENGINE_TYPE(UIShowWatchAdsRewardsPopup, UIPopupWindow);

void UIShowWatchAdsRewardsPopup::Describe(TypeBuilder<UIShowWatchAdsRewardsPopup>& type)
{
    ENGINE_REQUIRED(type, rewardsRoot, rewardsTextStyle, turnplateRewardsTextMaterial, descriptionText, plus, lightFX,
                    starFX, tapToContinueBtn, coinHitEffect);
    ENGINE_METHODS(type, OnClickTapToContinue);
}

// Has to run before the list is filled, since it empties it. A callback that still waits is
// replaced without being called, and a `PayNow` made before a set-up doesn't count for the new
// one.
void UIShowWatchAdsRewardsPopup::Prepare(Action onClosed, bool overLevel, bool starry)
{
    callback = std::move(onClosed);
    // A coin flight left from the last opening would otherwise go on and end in `CloseWindow`,
    // closing the new one.
    StopAllRoutines();
    CleanRewardObjects();
    ResetFlyCoinObject();
    currentRewardList.clear();
    paidLabels.reset();
    isInHud = overLevel;
    starFX->SetActive(starry);
    lightFX->SetActive(!starry);
}

void UIShowWatchAdsRewardsPopup::SetData(PlayType playType, int count, bool overLevel, Action onClosed)
{
    Prepare(std::move(onClosed), overLevel, true);
    currentPlayType = playType;
    settings =
        AssetBundlesLoader::GetSettingsFromSettingsBundles<WatchAdsRewardsSettings>("", "WatchAdsRewardsSettings");
    // Without the settings or a matching row the list stays empty, and the opening pays nothing.
    if (const auto* row = settings ? settings->Find(playType, count) : nullptr) {
        currentRewardList = row->rewardsList;
        desKey = row->desKey;
    }
}

// Counts as over a level, so the amounts take the turnplate material and the coins go to the
// level's counter if there is a HUD.
void UIShowWatchAdsRewardsPopup::SetTurnplateData(const TurnplateSetting::TurnplateData& reward, Action onClosed)
{
    Prepare(std::move(onClosed), true, false);
    currentRewardList = {reward.rewardNode};
    Log("奖励为：{} value：{}", EnumName(reward.rewardNode->rewardType), reward.rewardNode->Value());
    desKey = "ShowWatchAdsRewards_Turnplate_" + reward.desKeyIndex;
}

void UIShowWatchAdsRewardsPopup::SetStarPreWarmData(Action onClosed)
{
    Prepare(std::move(onClosed), false, false);
    // If the pack is absent or of another kind, the cast gives null and the list stays empty; the
    // description is set all the same.
    if (const auto pack = std::dynamic_pointer_cast<GiftsPack>(
            GameController::Instance()->AllGiftsPacks()->GetPack("StarTourPreWarmReward")))
        currentRewardList = pack->giftList;
    desKey = "ShowWatchAdsRewards_StarTournamentPreWarmReward";
}

void UIShowWatchAdsRewardsPopup::CleanRewardObjects()
{
    rewardsRoot->DestroyChildren();
}

void UIShowWatchAdsRewardsPopup::ResetFlyCoinObject()
{
    coinGift = {};
    waitToFlyCoins = 0;
}

void UIShowWatchAdsRewardsPopup::OpenWindow()
{
    // Read before the list is emptied below. `scale` must also be set by then, because
    // `ShowRewardItem` uses it for the item and its tween.
    const bool several = currentRewardList.size() > 1;
    scale = several ? 0.8f : 1.1f;
    plus->SetActive(several);
    descriptionText->SetText(desKey.empty() ? "" : Language::Get(desKey));
    // A list that `PayNow` has paid is neither paid nor saved again here; the saving then falls to
    // whoever called it.
    if (!paidLabels) {
        PayNow();
        // What the video has earned is the player's from now on, also in a game that ends before the tap.
        if (StorageController::HasInstance())
            StorageController::Instance()->SaveAll(true);
    }
    // Both are taken out and left empty, so opening again without a new set-up pays and adds
    // nothing. `PayNow` stores one label per node in list order, which keeps `labels[i]` valid for
    // every node.
    const std::vector<Asset<GiftNode>> nodes = std::exchange(currentRewardList, {});
    const std::vector<std::string> labels = *std::exchange(paidLabels, std::nullopt);
    for (size_t i = 0; i < nodes.size(); ++i)
        ShowRewardItem(nodes[i], labels[i]);
    UIPopupWindow::OpenWindow();
    tapToContinueBtn->interactable = true;
}

// The kinds are tried in turn and the first match decides. A move gift only gets its label, such
// as "+5", and a node of an unlisted kind gets an empty one; neither is granted anything here.
std::string UIShowWatchAdsRewardsPopup::Grant(GiftNode& node, PlayType playType)
{
    const int amount = node.Value();
    if (const auto* booster = dynamic_cast<BoosterGiftNode*>(&node))
        return GrantBooster(booster->valueType, amount);
    if (dynamic_cast<LivesGiftNode*>(&node)) {
        GameController::Instance()->RefillHearts(amount, false);
        return "x" + NumberTexts::Amount(amount);
    }
    if (dynamic_cast<InfinityLivesGiftNode*>(&node)) {
        node.ApplyGift();
        return UnlimitedLivesReward::GetLeftTime(amount);
    }
    if (dynamic_cast<CurrencyGiftNode*>(&node)) {
        node.ApplyGift();
        Log("coins_received: count = {} playtype = {}", amount, EnumName(playType));
        AnalyticsController::TrackCoinsReceived(amount, {EnumName(playType), "iaa"});
        return "x" + NumberTexts::Amount(amount);
    }
    // The opener grants moves.
    return dynamic_cast<MoveCountGiftNode*>(&node) ? "+" + NumberTexts::Amount(amount) : "";
}

void UIShowWatchAdsRewardsPopup::PayNow()
{
    if (paidLabels)
        return;
    // Set before the loop, so that even an empty list counts as paid.
    paidLabels.emplace();
    for (const Asset<GiftNode>& node : currentRewardList)
        paidLabels->push_back(Grant(*node, currentPlayType));
}

void UIShowWatchAdsRewardsPopup::ShowRewardItem(const Asset<GiftNode>& node, const std::string& label)
{
    const Ref<UIBaseGift> item = UIBaseGift::Make(node, rewardsRoot);
    // The reward has been paid by now, so without an item only its display is lost.
    if (!item)
        return;
    if (!label.empty())
        item->TMPText->SetText(label);
    // The two fields are set together here and cleared together in `ResetFlyCoinObject`, so
    // waiting coins imply an item to fly from. The tap handler relies on that when it reads
    // `coinGift->icon`.
    if (dynamic_cast<CurrencyGiftNode*>(node.get())) {
        coinGift = item;
        waitToFlyCoins = node->Value();
    }
    StyleAmount(*item->TMPText);
    const Ref<SceneObject> object = item->Owner();
    object->SetLocalScale({scale, scale, 1});
    object->SetActive(true);
    // Narrows and stretches the item around its base scale: from 1.1 it goes to 1.05 wide and 1.21
    // high, then back.
    Tweens::Scale(object, Vec3(scale - 0.05f, scale + 0.11f, 1), BreathSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
    PlayUiSound("Reward");
}

void UIShowWatchAdsRewardsPopup::StyleAmount(Text& text) const
{
    if (isInHud) {
        text.SetStyle(turnplateRewardsTextMaterial);
    } else if (const auto styled = text.GetComponent<LocalizedTextStyleComponent>()) {
        styled->textStyle = rewardsTextStyle;
        styled->ApplyStyle();
    } else {
        text.SetStyle(rewardsTextStyle->fontMaterial);
    }
    // Comes after the style, so the colour ends up the same whichever branch ran.
    text.color = Color();
}

void UIShowWatchAdsRewardsPopup::OnClickTapToContinue()
{
    // Stays off until the next opening, so a second tap can't start another flight.
    tapToContinueBtn->interactable = false;
    if (waitToFlyCoins > 0 && coinGift->icon && RewardScreens::Town())
        StartRoutine(FlyCoinsRoutine());
    else
        CloseWindow();
}

// Tries the level's counter, then the bank's, and borrows the town bar only when neither serves.
// `CloseWindow` gives the bar back.
Ref<UICurrencyItem> UIShowWatchAdsRewardsPopup::RevealCounter()
{
    if (const auto hud = HUDController::Instance(); hud && isInHud) {
        hud->ShowCoinPanel();
        return SceneObjectExtensions::GetCoinsOnMatch3HudUI();
    }
    const Ref<UICurrencyItem> bank = RewardScreens::BankCoinCounter();
    return bank ? bank : townBar.RevealCoinCounter();
}

Routine UIShowWatchAdsRewardsPopup::FlyCoinsRoutine()
{
    const Ref<UICurrencyItem> counter = RevealCounter();
    const Ref<SceneObject> target = counter->GetIconTransform();
    const Ref<SceneObject> icon = coinGift->icon->Owner();
    const auto launch = [target, icon] {
        const Ref<SceneObject> coin = CoinFlight::CopyAsCoin(icon, target);
        Tweens::Scale(coin, 1.f, 0.3f);
        // The coin lives exactly as long as its move, so it goes away on reaching its local
        // origin.
        Tweens::LocalMove(coin, Vec3(0), CoinFlight::Duration);
        Destroy(coin, CoinFlight::Duration);
        PlayUiSound("coinhit");
    };
    // The coins were paid before the tap, so the balance already includes them. With 150 now and
    // 50 to fly, the counter starts from 100.
    co_await CoinFlight::Run({.count = waitToFlyCoins,
                              .oldBalance = GameController::Instance()->GetCoins() - waitToFlyCoins,
                              .delay = 0.6f,
                              .counter = counter,
                              .amount = coinGift->TMPText,
                              .amountPrefix = "x",
                              .from = icon,
                              .to = target,
                              .hitEffect = coinHitEffect,
                              .launch = launch});
    co_await Seconds(0.5f);
    CloseWindow();
}

void UIShowWatchAdsRewardsPopup::CloseWindow()
{
    ResetFlyCoinObject();
    // Before the opener hears of the close, so that what it shows next stays shown.
    townBar.GiveBack();
    // Emptied before the call, so a callback that closes this window again isn't run twice.
    if (const Action onClosed = std::exchange(callback, nullptr))
        onClosed();
    UIPopupWindow::CloseWindow();
}
