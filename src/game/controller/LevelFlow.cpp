#include "game/GameController.h"

#include "core/Pending.h"
#include "match3/level/LevelLoadController.h"
#include "player/StorageController.h"

namespace {

constexpr int LowestHardDifficulty = 3;
/// From this many losses in a row, each makes hard levels easier.
constexpr int LongLosingChain = 3;

} // namespace

bool GameController::TrySubstractHeart()
{
    ProgressData& progress = GetProgress();
    progress.WinningStreak = 0;
    ++progress.LosingStreak;
    const auto& balance = Match3Engine::LevelLoadController::currLevelBalance;
    if (balance && balance->difficulty >= LowestHardDifficulty) {
        progress.ChainLost = progress.ChainWin < 1 ? progress.ChainLost + 1 : 0;
        progress.ChainWin = 0;
        if (progress.ChainLost >= LongLosingChain)
            progress.UpdateCurrentP(P1);
    }
    const bool costsHeart = progress.Hearts > 0 && !IsInfiniteLives();
    if (costsHeart)
        RemoveOneHeart();
    StorageController::Instance()->SaveAll(true);
    return costsHeart;
}

void GameController::TryOpenMatch3TaskWindow()
{
    Pending();
}

void GameController::OnOpenMatch3TaskWindow()
{
    Pending();
}

void GameController::StartMatch3Level()
{
    Pending();
}

void GameController::CompleteMatch3Level(const std::vector<Match3Engine::LevelReward>&)
{
    Pending();
}

void GameController::QuitMatch3Level()
{
    Pending();
}

void GameController::NPCSlideInCloud()
{
    Pending();
}

void GameController::AttachNpcToContainer(Ref<SceneObject>, CharacterSkeletonPose, float)
{
    Pending();
}
