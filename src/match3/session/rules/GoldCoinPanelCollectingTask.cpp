/*
 * Flies a coin to the panel, unless the item is marked simple, then moves the task's count and
 * finishes the level if no moves are left.
 */
#include "match3/session/rules/GoldCoinPanelCollectingTask.h"

#include "audio/AudioManager.h"
#include "core/RandFuncs.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"

namespace Match3Engine {
namespace {

constexpr float CoinScale = 0.2f;
constexpr float CoinSpeed = 17.5f;

} // namespace

Routine GoldCoinPanelCollectingTask::CollectInto(PanelSlot slot, CollectItemData data)
{
    // This must come before the first wait, or Taken would miss a coin until it landed.
    ++_taken;
    if (!data.simple) {
        const auto coin = ContentAssistant::main->GetItem(Constants::FLY_COIN, data.bornPos);
        DrawOverPanel(coin);
        coin->SetLocalScale(Vec3(CoinScale));
        const Vec3 punch = 2.f * PunchOf(data, [] { return RandFuncs::RndRange(0, 360); });
        co_await engine::Seconds(AnimationAssistant::main->CollectCoinFlyTo(coin, slot->GetPos(), punch, CoinSpeed));
        LevelLogic::LandCoin(coin, slot);
        if (const auto audio = AudioManager::Instance())
            audio->ClipSimplePlayCoinAdd();
    }
    // Three coins take the count from 0 to -3, so need minus collected grows by one with each
    // coin.
    SetCollected(Collected() - 1);
    // Tested after the landing, so a coin still in the air when the moves run out is counted
    // before the level is finished.
    if (SessionAssistant::MovesCount() < 1)
        CallLevelComplete();
}

void GoldCoinPanelCollectingTask::CallLevelComplete()
{
    engine::Log("CallLevelComplete");
    if (const auto level = CollectLevelLogic::Current())
        level->FinishLevel();
}

} // namespace Match3Engine
