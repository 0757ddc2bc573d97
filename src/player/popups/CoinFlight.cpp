/*
 * Plays coins flying from a reward to a counter. Run first starts the counter's own tween, then
 * waits for the delay, runs the reward's amount down to zero and sends the coins off one by one.
 * The counter's tween doesn't depend on the routine once started, so it goes on when the routine
 * is stopped. Run takes the flight by value, so its data lasts across the waits.
 */
#include "player/popups/CoinFlight.h"

#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "core/InvokeHelper.h"
#include "core/NumberTexts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "player/CurrencySettings.h"
#include "player/SoftCurrencyType.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/currency/UICurrencyItem.h"

using namespace engine;

namespace {

constexpr int MostCoins = 10;
constexpr float Interval = 0.1f;
constexpr float CounterDelay = 1;
constexpr float HitDelay = 0.5f;
constexpr float HitEffectDelay = 1;

void CountUp(const CoinFlight& flight, float seconds)
{
    const Ref<UICurrencyItem> counter = flight.counter;
    const auto show = [counter](int balance) { counter->SetText(NumberTexts::Amount(balance)); };
    // Shown at once, because the tween below starts only after its delay.
    show(flight.oldBalance);
    // With a balance of 100 and a reward of 25 it counts to 125. At the end it asks for the real
    // balance, so coins earned or spent meanwhile are included.
    Tweens::Count(counter, flight.oldBalance, flight.oldBalance + flight.count, seconds, show)
        .SetEase(Ease::Linear)
        .SetDelay(flight.delay + CounterDelay)
        .OnComplete([show] { show(GameController::Instance()->GetCoins()); });
}

void SendCoin(const CoinFlight& flight, Ref<SceneObject> effect)
{
    flight.launch();
    // The counter reacts 0.5 seconds after the launch, just before the effect ends its flight of
    // 0.6.
    flight.counter->CallLater(HitDelay, [counter = flight.counter] { counter->PlayCoinHittedAnimation(); });
    InvokeHelper::Invoke(UIAnimationAssistant::PlayChildParticles(flight.hitEffect, HitEffectDelay));
    if (!effect)
        return;
    // As a child of the target, the copy reaches it when its local position gets to zero, even if
    // the target moves meanwhile.
    const Ref<SceneObject> copy = CoinFlight::Copy(effect, flight.to, flight.from->WorldPosition());
    Tweens::LocalMove(copy, Vec3(0), CoinFlight::Duration);
    Destroy(copy, CoinFlight::Duration);
}

} // namespace

Ref<SceneObject> CoinFlight::Copy(Ref<SceneObject> source, Ref<SceneObject> parent, Vec3 position)
{
    const Ref<SceneObject> copy = Instantiate(source, parent);
    copy->SetWorldPosition(position);
    return copy;
}

Ref<SceneObject> CoinFlight::CopyAsCoin(Ref<SceneObject> icon, Ref<SceneObject> target)
{
    const Ref<SceneObject> coin = Copy(icon, target, icon->WorldPosition());
    coin->GetComponent<Image>()->SetSprite(target->GetComponent<Image>()->GetSprite());
    RectTransform::Of(coin).SetSize(RectTransform::Of(target).Size());
    // The copy is a child of the target and has its size, so scale 1 would match it; it starts
    // twice as large.
    coin->SetLocalScale(Vec3(2));
    return coin;
}

Routine CoinFlight::Run(CoinFlight flight)
{
    const int coins = std::min(flight.count, MostCoins);
    CountUp(flight, coins * Interval);
    if (flight.delay > 0)
        co_await Seconds(flight.delay);
    // Linear, and as long as all the launches together, so the amount falls evenly while the coins
    // leave.
    Tweens::Count(flight.amount, flight.count, 0, coins * Interval,
                  [text = flight.amount, prefix = flight.amountPrefix](int left) {
                      text->SetText(prefix + NumberTexts::Amount(left));
                  })
        .SetEase(Ease::Linear);
    const Asset<CurrencySettings> currencies = ResourceManager::GetCurrencySettings();
    const Ref<SceneObject> effect = currencies->FindEffect(SoftCurrencyType::Coins);
    if (!flight.sound.empty())
        PlayUiSound(flight.sound);
    flight.hitEffect->SetWorldPosition(flight.to->WorldPosition());
    for (int i = 0; i < coins; ++i) {
        SendCoin(flight, effect);
        co_await Seconds(Interval);
    }
}
