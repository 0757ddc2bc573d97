#include "game/GameController.h"

#include "core/Pending.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/HUDController.h"
#include "player/StorageController.h"
#include "server/facebook/FacebookActions.h"
#include "town/npc/NPCController.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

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
    if (UIMainController::Instance()->WindowCountInQueue() <= 1)
        OnOpenMatch3TaskWindow();
}

void GameController::OnOpenMatch3TaskWindow()
{
    const auto task = UIMainController::Instance()->GetWindow<UIMatch3TaskWindow>(UIConstants::WINDOW_MATCH3TASK);
    if (!task)
        return;
    task->SetData(false, false, false);
    task->OpenWindow();
    HideGameUIHud();
}

void GameController::CheckForLevelCompletedReminders()
{
    try {
        FacebookActions::TryOpenFacebookReminder();
    } catch (const std::exception& failure) {
        engine::LogError("GameController: the Facebook reminder fails: {}", failure.what());
    }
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
    const auto hud = HUDController::Instance();
    if (!hud)
        return;
    AttachNpcToContainer(hud->NPCContainer, CharacterSkeletonPose::greeting, 1);
    if (currentNPC)
        currentNPC->ShowNowImmediate();
}

void GameController::AttachNpcToContainer(Ref<SceneObject> container, CharacterSkeletonPose pose, float npcscale)
{
    if (!currentNPC) {
        engine::Log(" npc:: currentNPC == null");
        currentNPC = NPCController::CreateSelectedNPC();
    }
    if (!currentNPC) {
        engine::LogError(" npc:: AttachNpcToContainer:: NPC 创建失败，尚未下载");
        return;
    }
    currentNPC->NpcSkeletonGraphicData->SetSkin("default");
    currentNPC->ShowNow();
    const Ref<SceneObject> npc = currentNPC->Owner();
    npc->SetParent(container, engine::Keep::Local);
    npc->SetLocalPosition(Vec3(0));
    npc->SetLocalAngle(0);
    npc->SetLocalScale(Vec3(npcscale));
    currentNPC->SetPose(pose);
}
