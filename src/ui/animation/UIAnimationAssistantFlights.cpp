#include "ui/animation/UIAnimationAssistant.h"

#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "core/InvokeHelper.h"
#include "engine/data/Random.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "player/StorageController.h"
#include "player/popups/UIBaseGift.h"
#include "player/rewards/Rewards.h"
#include "ui/animation/SceneObjectExtensions.h"

using namespace engine;

namespace {

constexpr Vec3 Punch{0.5f};
constexpr float LaunchScale = 1.2f;
constexpr float LaunchInterval = 0.1f;
/// How long an item rests on its target before it is paid and gone.
constexpr float LandingPause = 0.03f;
/// A smaller sum flies as a single coin.
constexpr int FullFlightCoins = 7;
constexpr int CountingSteps = 10;
constexpr float CountingInterval = 0.03f;

void CreditCoins(int count)
{
    GameController::Instance()->AddCurrency(count, SoftCurrencyType::Coins);
}

/// For a won level's coins, which the wallet holds already.
void RevealCoins(int count)
{
    GameController::Instance()->RevealLevelCoins(count);
}

void RevealOneCoin()
{
    PlayUiSound("coinhit");
    RevealCoins(1);
}

/// The coins counted up while a flight runs do not save one by one; each landing coin and a stopped flight's rest
/// save the game, so that a game ended afterwards keeps every coin even if nothing else saves it first.
void SaveCredits()
{
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll(false);
}

/// What a flight has yet to pay. A flight that is stopped pays the rest at once, since nobody else would.
class Debt {
public:
    Debt(int count, std::function<void(int)> pay, bool saves = true) : owed(count), saves(saves), pay(std::move(pay)) {}
    Debt(const Debt&) = delete;
    Debt& operator=(const Debt&) = delete;
    ~Debt()
    {
        if (owed > 0 && GameController::HasInstance() && StorageController::HasInstance())
            Guarded([this] {
                pay(owed);
                if (saves)
                    SaveCredits();
            });
    }

    int Owed() const { return owed; }
    /// An item in the air pays for itself when it lands.
    void HandToItem() { --owed; }
    void Pay(int count)
    {
        owed -= count;
        pay(count);
    }

private:
    int owed;
    bool saves;
    std::function<void(int)> pay;
};

/// The reward's picture without its amount, and without the fade and the idle motions that it has in a popup.
Ref<UIBaseGift> MakeFlyingView(const BaseReward& reward)
{
    const Ref<SceneObject> view = ResourceManager::GetRewardObject(reward.GetUIPrefabNameLightEffect());
    DestroyImmediately(view->GetComponentInChildren<CanvasGroup>());
    for (const Ref<TweenPlayer>& player : view->GetComponents<TweenPlayer>())
        DestroyImmediately(player);
    const Ref<UIBaseGift> gift = view->GetComponent<UIBaseGift>();
    if (gift->TMPText)
        gift->TMPText->Owner()->SetActive(false);
    return gift;
}

} // namespace

float UIAnimationAssistant::Launch(Ref<SceneObject> item, Vec3 from, Vec3 to, Action landed) const
{
    item->SetLocalScale(Vec3(1));
    item->SetWorldPosition(from);
    item->SetActive(true);
    const float flight = RewardItemFlyTo(item, to, Punch, LaunchScale);
    Destroy(item, flight + LandingPause);
    InvokeHelper::Invoke(std::move(landed), flight + LandingPause);
    return flight;
}

void UIAnimationAssistant::LaunchReward(Ref<SceneObject> view, Vec3 from, Ref<SceneObject> target,
                                        std::shared_ptr<BaseReward> reward) const
{
    view->SetParent(target, Keep::Local);
    Launch(view, from, target->WorldPosition(), [reward] {
        if (reward)
            reward->ReceiveReward();
        if (AudioManager::HasInstance())
            AudioManager::Instance()->ClipSimplePlayPiecesAdd();
    });
}

Routine UIAnimationAssistant::FlyCoinRewardsRoutine(int coinCount, Vec3 fromPos, Vec3 toPos, bool levelCoins)
{
    Log("CoinRewardsRoutine");
    if (coinCount <= 0)
        co_return;
    Debt debt(coinCount, levelCoins ? RevealCoins : CreditCoins, !levelCoins);
    const bool isFullFlight = coinCount >= FullFlightCoins;
    float flightLeft = 0;
    PlayUiSound("coinappear");
    for (int coin = 0; coin < (isFullFlight ? FullFlightCoins : 1); ++coin) {
        const Vec3 offset{Random::Range(-1, 1), Random::Range(-1, 1), 0};
        Log("coinCount ={}", coin);
        flightLeft = Launch(Instantiate(flyCoinPrefab), fromPos + offset, toPos,
                            levelCoins ? RevealOneCoin : AddOneCoinCurrency);
        debt.HandToItem();
        co_await Seconds(LaunchInterval);
    }

    // The counter runs up while the coins are still in the air.
    const int steps = isFullFlight ? CountingSteps : debt.Owed();
    const int perStep = isFullFlight ? debt.Owed() / CountingSteps : 1;
    for (int step = 0; step < steps; ++step) {
        debt.Pay(perStep);
        flightLeft -= CountingInterval;
        co_await Seconds(CountingInterval);
    }
    if (isFullFlight)
        debt.Pay(debt.Owed());
    if (flightLeft > 0)
        co_await Seconds(flightLeft);
}

void UIAnimationAssistant::TryShowFlyCoinRewards(int coinCount, Vec3 fromPos, Vec3 toPos)
{
    StartRoutine(FlyCoinRewardsRoutine(coinCount, fromPos, toPos));
}

Routine UIAnimationAssistant::FlyLifeRewardsRoutine(Vec3 fromPos, int)
{
    Log("FlyLifeRewardsRoutine");
    FlyLife(fromPos, std::make_shared<LivesRefillReward>(1));
    co_await Seconds(LaunchInterval);
}

Routine UIAnimationAssistant::FlyLifeViewRoutine(Vec3 fromPos)
{
    FlyLife(fromPos, nullptr);
    co_await Seconds(LaunchInterval);
}

void UIAnimationAssistant::FlyLife(Vec3 fromPos, std::shared_ptr<BaseReward> reward) const
{
    const Ref<UIBaseGift> view = MakeFlyingView(LivesRefillReward(1));
    view->icon->Owner()->SetLocalScale(Vec3(0.5f));
    LaunchReward(view->Owner(), fromPos, SceneObjectExtensions::GetHeartIconOnGameUI(), std::move(reward));
}

void UIAnimationAssistant::TryShowFlyLifeRewards(Vec3 fromPos)
{
    StartRoutine(FlyLifeRewardsRoutine(fromPos, 1));
}

Routine UIAnimationAssistant::FlyBoosterRewardsRoutine(Vec3 fromPos, BoosterType boosterType, int flyCount,
                                                       bool paidBefore)
{
    Log("FlyBoosterRewardsRoutine");
    Debt debt(paidBefore ? 0 : flyCount,
              [boosterType](int count) { BoosterReward(boosterType, count).ReceiveReward(); });
    const Ref<SceneObject> target = SceneObjectExtensions::GetLevelButtonHitPointOnGameUI(boosterType);
    const BoosterReward look(boosterType, 1);
    // Those paid before fly as pictures only.
    const auto reward = paidBefore ? nullptr : std::make_shared<BoosterReward>(look);
    for (int sent = 0; sent < flyCount; ++sent) {
        const Ref<UIBaseGift> view = MakeFlyingView(look);
        if (view->ribbon)
            view->ribbon->Owner()->SetActive(false);
        LaunchReward(view->Owner(), fromPos, target, reward);
        if (!paidBefore)
            debt.HandToItem();
        co_await Seconds(LaunchInterval);
    }
}

void UIAnimationAssistant::AddOneCoinCurrency()
{
    PlayUiSound("coinhit");
    CreditCoins(1);
    SaveCredits();
}

void UIAnimationAssistant::AddOneLife()
{
    GameController::Instance()->AddHearts(1, false);
}
