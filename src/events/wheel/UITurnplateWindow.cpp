/*
 * Carries a stop of the prize wheel from the button press to the prize. SetData must come before
 * OpenWindow, which dresses the sectors from the prizes it stored. Once coins or a video have
 * paid, StopSpin draws a sector and writes it to the save as owed, and StopSpinRoutine times the
 * wheel to that sector's angle. AfterStop then takes the prize at rewardIndex, the sector that the
 * chunks last reported. The owed record outlives a game that ends midway, and SettleOwedStop makes
 * it good.
 */
#include "events/wheel/UITurnplateWindow.h"

#include "analytics/AnalyticsController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "audio/AudioManager.h"
#include "core/DateTimeUtils.h"
#include "core/NumberTexts.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/text/TextStyle.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "events/wheel/Chunk.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/Goods.h"
#include "match3/session/rules/LevelLogic.h"
#include "player/HeldSaves.h"
#include "player/StorageController.h"
#include "player/boosters/BoostersSettings.h"
#include "player/gifts/PlainGifts.h"
#include "player/popups/UIBaseGift.h"
#include "player/popups/UIShowWatchAdsRewardsPopup.h"
#include "player/save/SaveUserData.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/ads/AdvertisementSettings.h"
#include "shop/ads/UIAdvertisementButton.h"
#include "shop/bank/UIBankShopPopup.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <cmath>
#include <numeric>
#include <optional>

using namespace engine;
using Match3Engine::ExtraBundle;
using Match3Engine::SessionAssistant;
using TurnplateData = TurnplateSetting::TurnplateData;

ENGINE_TYPE(UITurnplateWindow, UIBaseWindow);

namespace {

constexpr PlayType WheelVideo = PlayType::OnOutOfMoves;
constexpr float AdRetrySeconds = 25;
constexpr float FinalTurnSeconds = 2;
constexpr float RestAfterTurnSeconds = 1;
constexpr float CoinWheelCloseSeconds = 1.5f;
constexpr float ContinuationSeconds = 1;
constexpr float OutOfMovesCloseSeconds = 0.5f;
constexpr float ReopenSeconds = 1;
constexpr float LightsOnSeconds = 0.2f;
constexpr float LightsOffSeconds = 0.4f;
constexpr float LivesIconSize = 140;
/// Of a draw, what the sum of a wheel's chances may miss by in their written precision.
constexpr double ShareTolerance = 1e-3;
constexpr float PrizeIconSize = 120;
const Color PoorCoinColour{1, 0, 0, 1};

bool IsLivesPrize(RewardType type)
{
    return type == RewardType::Lives || type == RewardType::LivesRefill || type == RewardType::OneLiveRefill ||
           type == RewardType::Timed_Lives;
}

bool IsMovesPrize(const Asset<GiftNode>& node)
{
    // The node's class decides, not its rewardType, and a null node gives false because the cast
    // of a null pointer is null.
    return dynamic_cast<const MoveCountGiftNode*>(node.get()) != nullptr;
}

/// The paid stop whose prize is still owed, or null without a save.
EventData::WheelStop* OwedStop()
{
    return StorageController::HasInstance() ? &StorageController::Instance()->Data().eventData.wheelStop : nullptr;
}

/// Holds back the saves of a change while `held` lives, so that all of it reaches the file in the save after it.
void HoldSaves(std::optional<HeldSaves>& held)
{
    if (StorageController::HasInstance())
        held.emplace(*StorageController::Instance());
}

void SaveNow()
{
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll(true);
}

/// The stop is settled: nothing is owed any more.
void ClearOwedStop()
{
    if (EventData::WheelStop* owed = OwedStop())
        *owed = {};
}

Ref<UIOutOfMovesWindow> OutOfMoves()
{
    if (!UIMainController::HasInstance())
        return {};
    return UIMainController::Instance()->GetWindow(UIConstants::WINDOW_OUT_OF_MOVES).As<UIOutOfMovesWindow>();
}

/// Hosts what runs on after the wheel has closed, which its own object would stop.
Ref<Component> Host()
{
    return UIMainController::Instance();
}

Routine GiveMovesAfterClose(int moves)
{
    co_await Seconds(OutOfMovesCloseSeconds);
    const auto outOfMoves = OutOfMoves();
    // A player who gave the level up, or played on with bought moves, as the wheel closed has left the offer that the
    // moves were for: the stop's coins come back instead.
    const bool offerOpen = outOfMoves && outOfMoves->IsWindowVisible();
    // Visibility was read before this close, which could otherwise make an open offer look
    // abandoned. An offer that is visible but not completely open is left alone here and its level
    // still gets the moves.
    if (outOfMoves && outOfMoves->IsWindowCompletelyOpen())
        outOfMoves->CloseWindow();
    if (!offerOpen) {
        UITurnplateWindow::SettleOwedStop();
        SaveNow();
        co_return;
    }
    // Outside a running level there is nothing to add moves to. The stop stays owed in the save,
    // so SettleOwedStop can still give back its coins.
    if (!GameController::HasInstance() || !SceneLoader::IsInLevel() || !SessionAssistant::logic)
        co_return;
    ExtraBundle goods;
    goods.MovesCount = moves;
    SessionAssistant::logic->ApplyGoods(goods);
    // The record goes after the moves: cleared first, a save made while the goods are applied
    // could hold neither the debt nor the moves.
    ClearOwedStop();
    SaveNow();
}

Routine ReopenAsCoinWheel(Ref<UITurnplateWindow> window, Action onClose)
{
    Log("正在切换到金币转盘");
    window->SetData(UITurnplateWindow::CoinWheel, 0, std::move(onClose));
    co_await Seconds(ReopenSeconds);
    // The wheel belongs to the out-of-moves offer: a player who has meanwhile given up the level, or played on with
    // bought moves, has left it, and the wheel stays closed.
    const auto outOfMoves = OutOfMoves();
    if (window && window->IsWindowCompletelyClosed() && outOfMoves && outOfMoves->IsWindowVisible())
        window->OpenWindow();
}

} // namespace

void UITurnplateWindow::Describe(TypeBuilder<UITurnplateWindow>& type)
{
    ENGINE_REQUIRED(type, parent, wheel, close, stopAdButton, buttonPanel, adIcon, coinIcon, coinText,
                    moveRewardsTextPos, generalRewardsTextPos, arrow, arrowResetPos, _countdownTimer, countdownButton,
                    _countdownText);
    ENGINE_FIELDS(type, pointSp, turnaroundCurve, point1, point2, rewardTextMat, window_base, roundSpeed,
                  coinCostEachStop, baseNum);
    ENGINE_METHODS(type, OnStopClick, CloseWindow);
}

// Chances become half-open ranges of whole draws: 50, 30 and 20 percent of 1000 give the bounds 0,
// 500, 800 and 1000, so 499 draws sector 0 and 500 draws sector 1. A chance of zero gives an empty
// range that no draw hits, and an empty list returns 0.
int UITurnplateWindow::DrawSector(const std::vector<float>& percentages, int random, int range)
{
    const int n = static_cast<int>(percentages.size());
    std::vector<int> bounds(n + 1, 0);
    double sum = 0;
    for (int j = 1; j <= n; ++j) {
        sum += percentages[j - 1];
        // The share is counted in whole draws. In single precision 0.7 % of 1000 draws comes to 6.9999 and would
        // lose its last draw to the next sector, so the sum is kept in double and a rounding error forgiven.
        bounds[j] = static_cast<int>(std::floor(sum * range / 100 + ShareTolerance));
    }
    for (int i = 0; i < n; ++i)
        if (bounds[i] <= random && random < bounds[i + 1])
            return i;
    return n;
}

std::vector<TurnplateData> UITurnplateWindow::PrizesOf(int turnplateId)
{
    std::vector<TurnplateData> shown;
    const Asset<TurnplateSetting> settings = ResourceManager::GetTurnplateSettings();
    if (!settings)
        return shown;
    const auto* prizes = settings->GetTurnplateStepRewardsListById(turnplateId);
    if (!prizes) {
        Log("检查转盘编号是否错误，无法获取到该编号转盘奖励数据!");
        return shown;
    }
    if (turnplateId != CoinWheel)
        return *prizes;
    const auto game = GameController::Instance();
    const auto boosters = game ? game->BoostersSettings() : nullptr;
    if (!boosters)
        return shown;
    const int highest = game->GetMaxMatch3Level();
    for (const TurnplateData& prize : *prizes) {
        const RewardType kind = prize.rewardNode ? prize.rewardNode->rewardType : RewardType::None;
        if (kind == RewardType::PastryBag && highest < boosters->GetBoosterMinMatch3Level(BoosterType::PastryBag))
            shown.push_back(settings->compensationOfPastryBag);
        else if (kind == RewardType::CakeSpade && highest < boosters->GetBoosterMinMatch3Level(BoosterType::CakeSpade))
            shown.push_back(settings->compensationOfCakeSpade);
        else
            shown.push_back(prize);
    }
    return shown;
}

void UITurnplateWindow::SettleOwedStop()
{
    EventData::WheelStop* owed = OwedStop();
    if (!owed || !owed->IsOwed())
        return;
    // The record is emptied before anything is paid, so a second call finds nothing owed and
    // cannot pay the prize twice.
    const EventData::WheelStop stop = std::exchange(*owed, {});
    const std::vector<TurnplateData> prizes = PrizesOf(stop.wheel);
    const Asset<GiftNode> node =
        stop.sector >= 0 && stop.sector < std::ssize(prizes) ? prizes[stop.sector].rewardNode : nullptr;
    // Moves were for the level that the game left; the stop's coins come back in their place.
    if (node && !IsMovesPrize(node)) {
        Log("the wheel pays the prize of sector {} that a game ended before it was given", stop.sector);
        UIShowWatchAdsRewardsPopup::Grant(*node, WheelVideo);
    } else if (stop.price > 0 && GameController::HasInstance()) {
        Log("the wheel gives back the {} coins of a stop whose prize a game ended before it was given", stop.price);
        GameController::Instance()->AddCoins(stop.price);
    }
}

// Without settings the old prizes and chances stay, while the identifiers and the callback still
// change. Missing chances leave an empty list, for which DrawSector returns 0, so the wheel stops
// at the first sector. A callback still held from an earlier call is replaced without being run.
void UITurnplateWindow::SetData(int turnplateId, int turnplateStepId, Action onClose)
{
    if (const Asset<TurnplateSetting> settings = ResourceManager::GetTurnplateSettings()) {
        turnplateStepRewardsData = PrizesOf(turnplateId);
        const auto* chances = settings->GetPropertyList(turnplateId, turnplateStepId);
        if (!chances)
            Log("检查转盘概率编号是否错误，无法获取到该编号转盘概率数据!");
        turnplatePropertyList = chances ? *chances : std::vector<float>{};
    }
    currentTurnplateId = turnplateId;
    currentTurnplateStepId = turnplateStepId;
    callback = std::move(onClose);
}

void UITurnplateWindow::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    Prepare();
    CheckAd(true);
    _countdownText->SetText("loading...");
}

Ref<TweenPlayer> UITurnplateWindow::IdleSpin() const
{
    return wheel->GetComponent<TweenPlayer>();
}

void UITurnplateWindow::Prepare()
{
    close->Owner()->SetActive(true);
    buttonPanel->SetActive(true);
    arrow->SetLocalAngle(0);
    arrow->SetLocalPosition(arrowResetPos->LocalPosition());
    // AfterStop also comes here after a stop without a gift, and clearing both flags is what lets
    // the player stop the wheel again.
    spining = false;
    paidStop = false;
    const bool coins = currentTurnplateId == CoinWheel;
    coinIcon->SetActive(coins);
    adIcon->SetActive(!coins);
    if (coins)
        ColourCoinText();
    // This fills chunks, on which the sector angle below depends: 8 sectors give 45 degrees each.
    // With no sectors the earlier angle is kept.
    DressSectors();
    wheel->SetLocalAngle(0);
    if (!chunks.empty())
        anglePerItem = static_cast<float>(360 / static_cast<int>(chunks.size()));
    if (const auto spin = IdleSpin())
        spin->Restart();
    WheelAnimation(true);
}

void UITurnplateWindow::ColourCoinText()
{
    const auto game = GameController::Instance();
    // A balance equal to the price is enough and stays white.
    coinText->color = game && game->GetCoins() < coinCostEachStop ? PoorCoinColour : Color(1, 1, 1, 1);
}

void UITurnplateWindow::DressSectors()
{
    chunks.clear();
    for (const Ref<SceneObject>& child : parent->Children())
        if (const auto chunk = child->GetComponent<Chunk>())
            chunks.push_back(chunk);
    for (const Ref<Chunk>& chunk : chunks) {
        // Prizes are matched by the place among all the siblings, the same index that Chunk writes
        // to rewardIndex. The place in chunks would differ as soon as a child without a Chunk
        // stood among them.
        const int index = chunk->Owner()->SiblingIndex();
        if (index >= std::ssize(turnplateStepRewardsData))
            continue;
        const Asset<GiftNode>& node = turnplateStepRewardsData[index].rewardNode;
        if (!node)
            continue;
        if (const auto view = node->GetPrefab<UIBaseGift>(); view && view->icon)
            chunk->SetImage(view->icon->GetSprite());
        const float side = IsLivesPrize(node->rewardType) ? LivesIconSize : PrizeIconSize;
        if (RectTransform* rect = RectTransform::Find(*chunk->icon->Owner()))
            rect->SetSizeDelta({side, side});
        const bool moves = IsMovesPrize(node);
        chunk->rewardtext->SetText(moves ? "+" + NumberTexts::Amount(node->Value())
                                         : "x" + NumberTexts::Amount(node->Value()));
        const Ref<SceneObject> place = moves ? moveRewardsTextPos : generalRewardsTextPos;
        chunk->rewardtext->Owner()->SetLocalPosition(place->LocalPosition());
        if (rewardTextMat)
            chunk->rewardtext->SetStyle(rewardTextMat);
    }
}

// Readiness decides only whether to look again; the stop button is shown either way. The second
// look passes false, so one call leads to at most one retry, 25 seconds later.
void UITurnplateWindow::CheckAd(bool retry)
{
    if (currentTurnplateId == VideoWheel) {
        const auto ads = AdvertisementManager::Instance();
        if (ads && ads->IsReadyRewardVideo(WheelVideo)) {
            Log("转盘 OnOutOfMoves 广告已准备好");
        } else {
            Log("转盘 OnOutOfMoves 广告未准备好");
            if (retry)
                StartRoutine(RetryAdCheck(), "RetryAdCheck");
        }
    }
    stopAdButton->Owner()->SetActive(true);
    countdownButton->Owner()->SetActive(false);
}

Routine UITurnplateWindow::RetryAdCheck()
{
    if (const auto ads = AdvertisementManager::Instance())
        ads->IsReadyRewardVideo(WheelVideo);
    co_await Seconds(AdRetrySeconds);
    CheckAd(false);
}

void UITurnplateWindow::OnStopClick()
{
    // spining covers only the final turn, so paidStop is needed too: it blocks a second payment
    // while the wheel still waits for its angle.
    if (spining || paidStop)
        return;
    if (currentTurnplateId == CoinWheel) {
        bool paid = false;
        {
            // The price and the prize that it owes reach the save together.
            std::optional<HeldSaves> held;
            HoldSaves(held);
            paid = GameController::Instance()->TrySpendCoins(coinCostEachStop);
            if (paid) {
                // Both values are set before StopSpin, which records the debt only when paidStop
                // is true and copies stopPrice into it.
                paidStop = true;
                stopPrice = coinCostEachStop;
                StopSpin();
            }
        }
        if (paid) {
            SaveNow();
            AnalyticsController::TrackCoinsSpent(coinCostEachStop, {"Turnplate", "match3"});
            return;
        }
        const auto shop = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId);
        if (!shop)
            return;
        // Coins bought in the shop can lift the balance to the price, so the text is coloured
        // again when the popup reports back. The window may be gone by then, hence the check.
        shop->OpenPopup("match3", fmt::format("coin_turnplate_{}", Match3AnalyiticsController::retries),
                        [self = Ref(this)](const PopupCallbackParameters&) {
                            if (self)
                                self->ColourCoinText();
                        });
        shop->BtnGolds = shop->BtnGoToShop = true;
        shop->RefBooster = -1;
        return;
    }
    stopAdButton->OnShowButtonClick();
}

void UITurnplateWindow::ButtonAdvertisementActionCallback(bool success)
{
    if (!success)
        return CheckAd(true);
    // One video stops the wheel once: a second report of success finds the stop under way.
    if (paidStop || spining)
        return;
    paidStop = true;
    // A price left from an earlier coin stop must not get into this debt, or a video stop could be
    // refunded in coins.
    stopPrice = 0;
    StopSpin();
    SaveNow();
    if (const auto outOfMoves = OutOfMoves()) {
        outOfMoves->adIsWatched = true;
        ++outOfMoves->watchAdsTurnplateTimes;
        Log("updated watchadsturnplatetimes:{}", outOfMoves->watchAdsTurnplateTimes);
    }
}

void UITurnplateWindow::StopSpin()
{
    close->Owner()->SetActive(false);
    buttonPanel->SetActive(false);
    const int random = Random::Range(0, baseNum);
    const int index = DrawSector(turnplatePropertyList, random, baseNum);
    Log("UITurnplateWindow random num: {} index: {}", random, index);
    // A call during the final turn must not overwrite the debt or start a second routine.
    if (spining)
        return;
    if (EventData::WheelStop* owed = OwedStop(); owed && paidStop) {
        // The wheel comes to rest at the drawn sector's angle, and a draw past the last chance at the first sector.
        const int sectors = std::max(static_cast<int>(chunks.size()), 1);
        *owed = {currentTurnplateId, index % sectors, stopPrice};
    }
    // Whole turns lengthen the run without changing the heading: with roundSpeed 1, 45 degrees a
    // sector and index 2, the angle is 360 + 360 + 90 = 810, which is the heading 90.
    const float stopAngle = static_cast<float>(roundSpeed) * 360 + 360 + anglePerItem * static_cast<float>(index);
    Log("max angle:{} roundspeed:{} toindex:{}", stopAngle, roundSpeed, index);
    StartRoutine(StopSpinRoutine(stopAngle), "StopSpinRoutine");
}

Routine UITurnplateWindow::StopSpinRoutine(float stopAngle)
{
    const auto spin = IdleSpin();
    const float speed = spin && spin->duration > 0 ? spin->EndValue().x / spin->duration : 0;
    // Folded into 0 to 360, because an angle below zero would lengthen the wait: -30 becomes 330.
    const float current = std::fmod(std::fmod(wheel->LocalAngle(), 360.f) + 360.f, 360.f);
    // The wait lasts until the idle spin is one turn short of the stop angle. From 90 degrees at
    // 90 degrees a second, a stop angle of 810 gives (810 - 360 - 90) / 90 = 4 seconds. Without a
    // usable tween the wait is 0 and the wheel jumps there.
    const float wait = speed > 0 ? (stopAngle - 360 - current) / speed : 0;
    Log("waittime:{} speed:{}", wait, speed);
    co_await Seconds(wait);
    // Paused before the angle is set, or the tween would go on moving the wheel away from it.
    if (spin)
        spin->Pause();
    // The frame steps leave the idle spin a little off the angle it was timed for.
    wheel->SetLocalAngle(stopAngle - 360);
    spining = true;
    co_await Tweens::Spin(wheel, 360, FinalTurnSeconds).SetEase(turnaroundCurve);
    // The rest also gives the sectors frames in which to report: Chunk writes rewardIndex in
    // LateUpdate, and AfterStop reads it next.
    co_await Seconds(RestAfterTurnSeconds);
    co_await AfterStop();
}

Routine UITurnplateWindow::AfterStop()
{
    spining = false;
    // This stops the window's routines, the one under way among them, so from here on the method
    // awaits nothing. The delayed steps below are started as routines of their own.
    WheelAnimation(false);
    Log(" AfterStopTurnplate: start to check reward");
    if (rewardIndex < 0 || rewardIndex >= std::ssize(turnplateStepRewardsData) ||
        !turnplateStepRewardsData[rewardIndex].rewardNode) {
        // A sector without a prize, or whose prize names no gift, pays nothing: the coins of the stop come back, and
        // the player gets the wheel's buttons back.
        LogWarning("the wheel stopped at sector {} of {} prizes, which has no gift", rewardIndex,
                   turnplateStepRewardsData.size());
        {
            std::optional<HeldSaves> held;
            HoldSaves(held);
            // The price is read before the record is cleared. A video stop has price 0 and gets
            // its buttons back without coins.
            if (const EventData::WheelStop* owed = OwedStop(); owed && owed->price > 0)
                GameController::Instance()->AddCoins(owed->price);
            ClearOwedStop();
        }
        SaveNow();
        Prepare();
        co_return;
    }
    const TurnplateData prize = turnplateStepRewardsData[rewardIndex];
    Log("Reward is:{} value:{}", prize.rewardNode->giftName, prize.rewardNode->Value());
    const Ref<UITurnplateWindow> self = this;
    // What follows the prize depends on its kind: moves are carried to the level, a coin wheel
    // closes, and a video wheel closes and comes back as the coin wheel. Moves are tested first,
    // so they go to the level from either wheel.
    if (IsMovesPrize(prize.rewardNode)) {
        const int moves = prize.rewardNode->Value();
        getRewardCallback = [self, moves] { self->StartRoutine(self->GiveMoves(moves)); };
    } else if (currentTurnplateId == CoinWheel) {
        getRewardCallback = [self] { self->StartRoutine(self->CloseLater(CoinWheelCloseSeconds)); };
    } else {
        getRewardCallback = [self] { self->StartRoutine(self->SwitchToCoinWheel()); };
    }
    const auto popup =
        UIMainController::Instance()->GetWindow<UIShowWatchAdsRewardsPopup>(UIShowWatchAdsRewardsPopup::NameId);
    if (!popup) {
        // No prize has been paid at this point, so the stop's record is left in the save.
        getRewardCallback();
        co_return;
    }
    popup->SetTurnplateData(prize, getRewardCallback);
    {
        // The popup pays the prize as it opens, in the save that settles the stop; moves are settled once the
        // level has them.
        std::optional<HeldSaves> held;
        HoldSaves(held);
        if (!IsMovesPrize(prize.rewardNode))
            ClearOwedStop();
        popup->OpenWindow();
    }
    SaveNow();
}

Routine UITurnplateWindow::GiveMoves(int moves)
{
    co_await Seconds(ContinuationSeconds);
    CloseWindow();
    Host()->StartRoutine(GiveMovesAfterClose(moves));
}

Routine UITurnplateWindow::CloseLater(float seconds)
{
    co_await Seconds(seconds);
    CloseWindow();
}

Routine UITurnplateWindow::SwitchToCoinWheel()
{
    co_await Seconds(ContinuationSeconds);
    CloseWindow();
    // The close has run and cleared the callback, so the coin wheel has none.
    Host()->StartRoutine(ReopenAsCoinWheel(this, callback));
}

void UITurnplateWindow::CloseWindow()
{
    // The callback is emptied before it runs, so one that closes the window again is not run
    // twice.
    if (const Action onClose = std::exchange(callback, nullptr))
        onClose();
    paidStop = false;
    UIBaseWindow::CloseWindow();
}

void UITurnplateWindow::TryCloseWindowByEscapeButton()
{
    if (paidStop || spining)
        return;
    UIBaseWindow::TryCloseWindowByEscapeButton();
}

void UITurnplateWindow::WheelAnimation(bool play)
{
    if (play) {
        // A loop from an earlier call is stopped first; two of them would overwrite each other's
        // sprites out of step.
        StopRoutine("RimLights");
        StartRoutine(RimLights(), "RimLights");
        return;
    }
    StopAllRoutines();
    LightRims(0, 1);
}

void UITurnplateWindow::LightRims(int first, int second)
{
    // The callers pass 0 and 1, so both sprites must exist; with fewer the rims keep what they
    // show.
    if (pointSp.size() < 2)
        return;
    for (const auto& light : point1)
        light->SetSprite(pointSp[first]);
    for (const auto& light : point2)
        light->SetSprite(pointSp[second]);
}

Routine UITurnplateWindow::RimLights()
{
    // One round lasts 0.6 seconds. The loop has no end of its own and runs until WheelAnimation
    // stops it.
    for (;;) {
        LightRims(1, 0);
        co_await Seconds(LightsOnSeconds);
        LightRims(0, 1);
        co_await Seconds(LightsOffSeconds);
    }
}

void UITurnplateWindow::UpdateWatchAdCountDownText()
{
    _countdownTimer->StopUpdater();
    _countdownTimer->StartUpdater([this] { TickCountdown(); }, 1);
}

void UITurnplateWindow::TickCountdown()
{
    const auto ads = AdvertisementManager::Instance();
    // The updater is left running, so a later tick can still find the ads.
    if (!ads || !ads->settings)
        return;
    // With the last video at 1000 and a cooldown of 300, the time 1240 leaves 60; from 1300 on
    // left is below 1 and the stop button comes back. A negative rest is shown as 0.
    const int left =
        ads->LastWatchTime(WheelVideo) + ads->settings->GetCooldownTime(WheelVideo) - DateTimeUtils::GetCurrentTime();
    _countdownText->SetText(UIAnimationAssistant::GetTimeFormatDailyAutoHour(std::max(left, 0)));
    if (left < 1) {
        _countdownTimer->StopUpdater();
        stopAdButton->Owner()->SetActive(true);
        countdownButton->Owner()->SetActive(false);
        CheckAd(true);
    } else {
        // The grey button carries the count in place of the stop button until the next video may be watched.
        stopAdButton->Owner()->SetActive(false);
        countdownButton->Owner()->SetActive(true);
    }
}
