// What the board feeds the rules with besides goal items: coins from bombs, chains of explosions and skill energy.
#include "match3/session/rules/LevelLogic.h"

#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "core/InvokeHelper.h"
#include "core/RandFuncs.h"
#include "devtools/bot/Bot.h"
#include "engine/particles/ParticleSystem.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "match3/board/Utils.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/screens/hud/EnergyBottle.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/chips/Rainbow.h"
#include "match3/specials/effects/AudioAssistant.h"

using namespace engine;

namespace Match3Engine {
namespace {

// A rainbow counts five while it waits on the board and sends four coins flying when it goes off.
// The two never add up: the settlement takes the larger of the counted sum and the flown sum.
constexpr int CoinsForExplodedRainbow = 4;
constexpr int CoinsForWaitingRainbow = 5;
constexpr float CoinScale = 0.2f;
constexpr float CoinSpeed = 7.5f;
/// A coin counts this long before its flight ends.
constexpr float CoinLead = 0.25f;
constexpr float TrailSeconds = 2;

constexpr int ChainReportedToBot = 3;
constexpr int ChainWorthWatching = 4;
constexpr float ChainCheckSeconds = 0.05f;
constexpr int QuietChecksToEndChain = 5;

// Zero is itself a bomb type, so only a negative value means that no mix is under way.
bool IsMixingRainbow()
{
    return SessionAssistant::main->_mixRainbow_BombType >= 0;
}

} // namespace

// A negative score is taken as zero, so the total never falls here.
bool LevelLogic::AddScore(int score)
{
    _score += std::max(score, 0);
    return true;
}

// The behaviour must be a `Bomb`, because the result of the cast is used without a check.
int LevelLogic::CoinsFor(Ref<ChipBehaviour> bomb) const
{
    // Kinds that the table doesn't know pay as a line bomb does.
    const auto kind = static_cast<size_t>(bomb.As<Bomb>()->BombType);
    // A negative type became a huge number in the cast to `size_t`, so this one comparison sends
    // it to entry 0 together with types from 6 upward.
    return coinsForBombsMap[kind < coinsForBombsMap.size() ? kind : 0];
}

// Pays only between the win and the final count. Before the win the level isn't complete, and once
// `SettleWin` has set `_isCoinsFinalCalculated` a late explosion can't change the sum any more.
void LevelLogic::CollectCoins(float, Ref<ChipBehaviour> chipBeh)
{
    if (IsMixingRainbow() || !IsComplete())
        return;
    if (IsGoldCoinLevelFlag) {
        Log("金币关卡，不结算炸弹");
        return;
    }
    if (_isCoinsFinalCalculated)
        return;
    if (chipBeh.As<Rainbow>().IsSet())
        CollectCoinsFromBombs(chipBeh->Owner(), CoinsForExplodedRainbow);
    else if (chipBeh.As<Bomb>().IsSet())
        CollectCoinsFromBombs(chipBeh->Owner(), CoinsFor(chipBeh));
}

void LevelLogic::CollectCoinsFromBombs(Ref<SceneObject> trans, int coinsCount)
{
    if (!trans)
        return;
    PlayUiSound("coincreate");
    const auto slot = HUDController::GetCollectPanelSlotInfo(ChipType::Coin);
    // The slot is part of the loop's condition, so without a coin slot in the panel no coin is
    // made at all.
    for (int i = 0; slot && i < coinsCount; ++i) {
        const auto coin = ContentAssistant::main->GetItem(Constants::FLY_COIN, trans->WorldPosition());
        coin->SetLocalScale(Vec3(CoinScale));
        // Recorded games rely on both draws.
        RandFuncs::RndRange(0, 360);
        const Vec3 punch = 2.f * Utils::Rotate2DVec(Vec3(0, -1, 0), RandFuncs::RndRange(0, 360));
        const float flight = AnimationAssistant::main->CollectCoinFlyTo(coin, slot->GetPos(), punch, CoinSpeed);
        InvokeHelper::Invoke([coin, slot] { LandCoin(coin, slot); }, flight);
        // Each coin has two timers. With a flight of 1 s the counter goes up at 0.75 s, and
        // `LandCoin` plays the hit on the slot at 1 s.
        StartRoutine(AddCollectSlotValue(coin, slot->GetPos(), ChipType::Coin, 1, flight - CoinLead));
    }
}

void LevelLogic::LandCoin(Ref<SceneObject> coin, Ref<UICollectTaskInfo> slot)
{
    if (coin)
        DetachDestroyParticleSystem(coin->GetComponentInChildren<ParticleSystem>());
    Destroy(coin);
    if (slot)
        slot->PlaySlotHittedAnimation();
}

void LevelLogic::DetachDestroyParticleSystem(Ref<ParticleSystem> system)
{
    if (!system)
        return;
    // The trail must leave its parent first, or it would be destroyed along with the coin. From
    // then on its own timer removes it.
    system->Owner()->SetParent(nullptr);
    Destroy(system->Owner(), TrailSeconds);
}

Routine LevelLogic::AddCollectSlotValue(Ref<SceneObject> go, Vec3 pos, int slotId, int count, float delay)
{
    co_await Seconds(delay);
    PlayUiSound("coinhit");
    SessionAssistant::ShowEffect("FlyCoin_Down", pos);
    _collectedCoinsCountForLeftPanelDisplay += count;
    // The panel takes the running total, not the increase. The total starts at the level's coin
    // reward, which `CountCoins` puts there.
    HUDController::SetCollectPanelSlotData(slotId, _collectedCoinsCountForLeftPanelDisplay);
    Destroy(go);
}

// With the default table, two rainbows, a bomb of type 0 and one of type 5 give 10 + 2 + 5 = 17.
int LevelLogic::CountBombToCoins() const
{
    int coins = CoinsForWaitingRainbow * static_cast<int>(FindRainbows().size());
    for (const Ref<Chip>& chip : FindBombs())
        coins += CoinsFor(chip->GetComponent<Bomb>());
    return coins;
}

void LevelLogic::CheckForSolutionChain(Ref<Chip> bomb, int)
{
    if (IsFinished())
        return;
    if (!bomb) {
        Log("chain:: CheckForSolutionChain  bomb == null");
        return;
    }
    // The count of moves marks the chain: as soon as it differs, this explosion is the first of a
    // new one.
    if (MovesCount() != _lastChainMovesCount) {
        // The watcher of the old chain is stopped before it reports, so it can't clear the flags
        // itself; the next line does it.
        StopRoutine("ExplosionChainRoutine");
        loopChainSolutionIsRunning = _hasExplosionChain = false;
        _lastChainMovesCount = MovesCount();
        ChainSolutionLength = 1;
        _lastExplosionPos = bomb->WorldPosition();
        return;
    }
    _lastExplosionPos += bomb->WorldPosition();
    ++ChainSolutionLength;
    if (ChainSolutionLength >= ChainReportedToBot && Bot::HasInstance())
        Bot::Instance()->ChainSolution(ChainSolutionLength);
    // Shorter chains show no popup. The flag stays set until the count of moves changes, so one
    // count starts no second watcher.
    if (ChainSolutionLength == ChainWorthWatching && !loopChainSolutionIsRunning) {
        loopChainSolutionIsRunning = _hasExplosionChain = true;
        StartRoutine(ExplosionChainRoutine(MovesCount()), "ExplosionChainRoutine");
    }
}

// Waits until the chain has come to rest, then reports it. Five quiet checks of 0.05 s make at
// least a quarter of a second, and growth starts the count again. A check while the board is still
// busy neither adds to the count nor resets it.
Routine LevelLogic::ExplosionChainRoutine(int movesCount)
{
    // Length and sum are copied together, so that the division at the end uses the sum that
    // belongs to that length. Four explosions at x = 1, 2, 3 and 6 put the popup at x = 3.
    int length = ChainSolutionLength;
    Vec3 positionSum = _lastExplosionPos;
    for (int quietChecks = 0; quietChecks < QuietChecksToEndChain;) {
        co_await Seconds(ChainCheckSeconds);
        if (ChainSolutionLength > length && MovesCount() == movesCount) {
            length = ChainSolutionLength;
            positionSum = _lastExplosionPos;
            quietChecks = 0;
        } else if (SessionAssistant::main->CanIWait()) {
            ++quietChecks;
        }
    }
    OnExplosionChainEnd(positionSum / static_cast<float>(length), length);
    ChainSolutionLength = 0;
    if (MovesCount() == movesCount)
        _hasExplosionChain = false;
}

void LevelLogic::OnExplosionChainEnd(Vec3 pos, int index)
{
    HUDController::ShowExplosionChainPopup(pos, index);
}

void LevelLogic::CollectSkillEnergy(const CollectItemData& _data)
{
    if (IsMixingRainbow() || _finished || IsComplete())
        return;
    // The event goes out below the opening level too; only the flight to the bottle depends on the
    // level. Without a game controller the level counts as 0.
    OnCollectEnergy.Raise(1);
    const auto game = GameController::Instance();
    if ((game ? game->GetMatch3Level() : 0) >= ResourceManager::GetGameSettings()->SkillEnergyCollectOpenMatch3Level)
        StartRoutine(CollectSkillEnergyFromChips(_data));
}

Routine LevelLogic::CollectSkillEnergyFromChips(CollectItemData data)
{
    const auto slot = HUDController::GetSkillEnergyCollectPanelSlotInfo(data.id);
    // An item that is marked simple, or has no slot to fly to, adds no liquid either.
    if (!slot || data.simple)
        co_return;
    const auto copy = CollectLevelLogic::GetFlyingCopy(data);
    copy->SetWorldPosition(data.bornPos);
    copy->SetTag("Tiles");
    co_await Seconds(AnimationAssistant::main->CollectChipFlyToEnergyBar(copy, slot->GetPos()));
    slot->PlayEnergyChipHittedAnimation();
    SessionAssistant::ShowEffect("EnergyCollectionEffect_1", slot->GetPos());
    Destroy(copy);
    // The bottle is checked after the flight, since it may have gone in the meantime.
    if (_energyBottle)
        _energyBottle->AddLiquid(1);
}

// Does nothing by default; a derived level overrides it to spend a full bottle.
Routine LevelLogic::SpentEnergyRoutine()
{
    co_return;
}

void LevelLogic::OnEnergyBottleLiquidChange(Ref<EnergyBottle> bottle)
{
    HUDController::SetSkillEnergyProgress(bottle->Liquid() / bottle->MaxLiquid());
}

void LevelLogic::OnEnergyBottleMilestoneReached(Ref<EnergyBottle>)
{
    AudioAssistant::Shot(Constants::FLASK_FILL_SOUND);
}

void LevelLogic::OnEnergyBottleFill(Ref<EnergyBottle>)
{
    AudioAssistant::Shot(Constants::FLASK_FILL_SOUND);
    // A bottle that fills after the win still sounds, but nothing is spent.
    if (!IsComplete())
        StartRoutine(SpentEnergyRoutine());
}

// Each start needs its finish, or the level stays marked as processing.
void LevelLogic::OnEnergyBottleFillingStart(Ref<EnergyBottle>)
{
    bottleFilling = true;
}

void LevelLogic::OnEnergyBottleFillingFinish(Ref<EnergyBottle>)
{
    bottleFilling = false;
}

} // namespace Match3Engine
