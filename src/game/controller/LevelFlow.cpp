/*
 * Takes a match-3 level from its task window to its win, loss or exit, and updates streaks,
 * rewards and level tracks on the way. A win can be settled in two steps: BankMatch3Win puts
 * stars, coins, bombs, streaks and the track into the progress, then CompleteMatch3Level pays what
 * is still owed, reports it and shows the advance. The members levelWinBanked and
 * levelCoinsPrepaid link the two steps, so that nothing is paid twice, and the start of a level
 * clears both. A loss goes through TrySubstractHeart, which Reset also calls for a level that was
 * cut short.
 */
#include "game/GameController.h"

#include <algorithm>

#include "analytics/AppBackofficeAnalyticsController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "content/ResourceManager.h"
#include "cutscenes/ActionManager.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "game/SceneLoader.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/LevelLoadController.h"
#include "match3/refill/DodController.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/HUDController.h"
#include "player/AdditionalMatch3Data.h"
#include "player/StorageController.h"
#include "player/popups/UIMissingForNDaysPopup.h"
#include "quests/training/TrainingController.h"
#include "server/facebook/FacebookActions.h"
#include "server/services/IGameCenter.h"
#include "town/characters/NPCController.h"
#include "town/map/AnimalAreaController.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using Match3Engine::DodController;
using Match3Engine::LevelLoadController;

namespace {

// Levels below this difficulty leave ChainWin and ChainLost as they are.
constexpr int LowestHardDifficulty = 3;
/// From this many losses in a row, each makes hard levels easier.
constexpr int LongLosingChain = 3;
/// Once, the first main level won gives this many of each of three bombs.
constexpr char FirstWinBombsKey[] = "newbiebbb_bombs";
constexpr int FirstWinBombs = 3;

} // namespace

// Books a lost level and returns whether it cost a heart. The streaks change and the save is made
// even when no heart is taken, as with infinite lives or a count of 0.
bool GameController::TrySubstractHeart()
{
    ProgressData& progress = GetProgress();
    progress.WinningStreak = 0;
    ++progress.LosingStreak;
    const auto& balance = LevelLoadController::currLevelBalance;
    if (balance && balance->difficulty >= LowestHardDifficulty) {
        // A first hard loss after a hard win only ends the winning chain. With ChainWin at 2, the
        // first loss sets ChainLost to 0, the next ones to 1, 2 and 3, so the fourth loss is the
        // first to reach LongLosingChain.
        progress.ChainLost = progress.ChainWin < 1 ? progress.ChainLost + 1 : 0;
        progress.ChainWin = 0;
        if (progress.ChainLost >= LongLosingChain)
            progress.UpdateCurrentP(P1);
    }
    // Decided before RemoveOneHeart changes the count, because the same answer is returned to the
    // caller at the end.
    const bool costsHeart = progress.Hearts > 0 && !IsInfiniteLives();
    if (costsHeart)
        RemoveOneHeart();
    // The level is paid for: the same save that takes the heart says so, or a start after a kill would take another.
    Match3LevelStarted(false);
    StorageController::Instance()->SaveAll(true);
    return costsHeart;
}

// Points the level loader at the main track, replacing the key and type that a side track may have
// left there.
void GameController::SelectNextMainLevel()
{
    LevelLoadController::SetKey("");
    LevelLoadController::SetMatch3Type(Match3Type::Default);
    const int level = GetProgress().Match3Level;
    const int last = gameSettings->GetMaxMatch3Level(Match3Type::Default, "");
    const bool isUnlimited = ResourceManager::GetGeneralSettings()->UseLocalResourcesLevels();
    // The stored level can be one past the last, as SetMatch3Level allows. With 500 levels and a
    // stored 501, level 500 is played again, unless local level resources lift the bound.
    LevelLoadController::SetCurrentLevelNum(isUnlimited ? level : std::min(level, last));
}

void GameController::TryOpenMatch3TaskWindow()
{
    // One window in the queue does not stop the task window; two or more do.
    if (UIMainController::Instance()->WindowCountInQueue() > 1)
        return;
    SelectNextMainLevel();
    OnOpenMatch3TaskWindow();
}

void GameController::OnOpenMatch3TaskWindow()
{
    const auto task = UIMainController::Instance()->GetWindow<UIMatch3TaskWindow>(UIConstants::WINDOW_MATCH3TASK);
    // HideGameUIHud comes after this test, so when the window cannot be had the HUD stays on
    // screen.
    if (!task)
        return;
    task->SetData(false, false, false);
    task->OpenWindow();
    HideGameUIHud();
}

void GameController::CheckForLevelCompletedReminders()
{
    // A failing reminder is logged and goes no further, so the caller's own work continues.
    try {
        FacebookActions::TryOpenFacebookReminder();
    } catch (const std::exception& failure) {
        engine::LogError("GameController: the Facebook reminder fails: {}", failure.what());
    }
}

void GameController::StartMatch3Level()
{
    // Must come before StartRoutine below, or it would stop the new routine as well.
    StopAllRoutines();
    // The next win's coins would take the place of any that the town has not shown yet.
    RevealPendingLevelCoins();
    StartRoutine(StartLevelAfterTaskWindow());
}

Routine GameController::StartLevelAfterTaskWindow()
{
    const auto task = UIMainController::Instance()->GetWindow<UIMatch3TaskWindow>(UIConstants::WINDOW_MATCH3TASK);
    if (!task)
        co_return;
    // The window may be destroyed while it closes, so an empty reference ends the wait too. That
    // is why the reference is tested again before StartLevel.
    co_await Until([task] { return !task || task->IsWindowCompletelyClosed(); });
    if (task)
        task->StartLevel();
}

// Puts a win into the progress ahead of its settlement. CompleteMatch3Level must follow for the
// same level to report the rewards, credit the remaining coins and move the main track.
void GameController::BankMatch3Win(const std::vector<Match3Engine::LevelReward>& rewards)
{
    // Tells CompleteMatch3Level to leave out the stars, bombs, streaks and track step that are
    // done here.
    levelWinBanked = true;
    for (const Match3Engine::LevelReward& reward : rewards) {
        if (reward.type == SoftCurrencyType::Stars) {
            curLvlStarsCount = reward.count;
            AddCurrency(reward.count, SoftCurrencyType::Stars, true);
        } else if (reward.type == SoftCurrencyType::Coins) {
            PrepayLevelCoins(reward.count);
        }
    }
    AddBombRewardsForTaskWindow();
    RecordWin();
    AdvanceTrack();
}

// Settles a win, whether or not BankMatch3Win ran before it. Without banking it does the whole
// work itself, with the bombs, streaks and track in the same order.
void GameController::CompleteMatch3Level(const std::vector<Match3Engine::LevelReward>& rewards)
{
    // Read and cleared in one step, so one banked win covers one settlement.
    const bool banked = std::exchange(levelWinBanked, false);
    const int source = AnalyticsConstants::GetMovementSourceId(LevelLoadController::Match3Type);
    // For coins, only the part not yet prepaid is credited: a reward of 120 with 100 prepaid adds
    // 20. The exchange sets the prepaid count to 0, so a further coin reward in the same list
    // counts in full.
    for (const Match3Engine::LevelReward& reward : rewards) {
        LogError("Level Complete reward: type = {} count = {}", engine::EnumName(reward.type), reward.count);
        if (reward.type == SoftCurrencyType::Stars) {
            curLvlStarsCount = reward.count;
            if (!banked)
                AddCurrency(reward.count, SoftCurrencyType::Stars, true);
        } else if (reward.type == SoftCurrencyType::Coins) {
            // Paid into the saves that record the win; the town's fly-in only shows them.
            CreditLevelCoins(reward.count - std::exchange(levelCoinsPrepaid, 0));
        }
        // Reports the full count, even for stars or coins that were banked; BankMatch3Win leaves
        // this report to the settlement.
        AppBackofficeAnalyticsController::ProductMovements(AnalyticsConstants::GetProductByCurrency(reward.type),
                                                           source, AppBackofficeAnalyticsController::Rewarded,
                                                           reward.count, 0, "Match3");
    }
    Match3AnalyiticsController::abGroupName.clear();
    Match3AnalyiticsController::abGroupVariant = 0;
    if (!banked) {
        AddBombRewardsForTaskWindow();
        RecordWin();
        AdvanceTrack();
    }
    LevelLoadController::Completed = true;
    // Runs for banked wins too, because banking changes the stored track without showing the step.
    ShowTrackAdvanced();
}

// Ends the losing streak on any win, but moves the hard-level chains only when the balance is
// known and hard enough.
void GameController::RecordWin()
{
    ProgressData& progress = GetProgress();
    ++progress.WinningStreak;
    progress.LosingStreak = 0;
    const auto& balance = LevelLoadController::currLevelBalance;
    if (!balance || balance->difficulty < LowestHardDifficulty)
        return;
    const auto dod = DodController::Instance();
    // A hard level counts as a full win when it was played at its own difficulty or above. With a
    // balance of 4, a LevelDiff of 4 lengthens ChainWin, while 3, or no DodController, resets
    // ChainWin and takes one from ChainLost.
    if (dod && dod->LevelDiff >= balance->difficulty) {
        ++progress.ChainWin;
        progress.ChainLost = 0;
        // The sign is the reverse of the step in TrySubstractHeart: wins at full difficulty push
        // the value the other way from long losing chains.
        progress.UpdateCurrentP(-P2);
    } else {
        progress.ChainWin = 0;
        --progress.ChainLost;
    }
}

// Moves the stored counter of the side track that the level belongs to. It runs once per win, from
// BankMatch3Win or, when that did not run, from CompleteMatch3Level.
void GameController::AdvanceTrack()
{
    switch (LevelLoadController::Match3Type) {
    case Match3Type::TPL:
        // Only an animal area gives such levels, and it keeps their track.
        if (animalAreas && animalAreas->activeData)
            ++animalAreas->activeData->currentLevel;
        break;
    case Match3Type::Additional:
    case Match3Type::Event:
    case Match3Type::Training:
    case Match3Type::Business:
        if (AdditionalMatch3Data* track = GetMatch3Data(LevelLoadController::LevelKey, LevelLoadController::Match3Type))
            ++track->level;
        break;
    // The end of a main level stores the next one itself.
    default: break;
    }
}

// The visible half of AdvanceTrack, kept apart so that banking can store a win without raising
// events. For a main level it starts the change to the next level.
void GameController::ShowTrackAdvanced()
{
    switch (LevelLoadController::Match3Type) {
    case Match3Type::TPL:
    case Match3Type::Additional:
    case Match3Type::Event:
    case Match3Type::Business: break;
    case Match3Type::Training:
        // The training whose level this was shows the step at once, not only after the next start's save repair.
        if (const auto training = TrainingController::Instance())
            training->TryIncreaseCurrentTrainingItemProgress();
        break;
    default: AddMatch3Level(); break;
    }
}

void GameController::AddMatch3Level()
{
    IntChange change;
    // Taken from the level just played, not from the stored progress: finishing level 12 gives Old
    // 12 and New 13.
    change.Old = LevelLoadController::GetCurrentLevelNum();
    change.New = change.Old + 1;
    InvokeMathc3LevelChanged(change);
}

void GameController::InvokeMathc3LevelChanged(const IntChange& args)
{
    if (!Mathc3LevelChanged.IsEmpty())
        Mathc3LevelChanged.Raise(args);
    StartRoutine(StartShowCompleteMapLevel(args));
    if (!GameCenter)
        return;
    // Old is the level that was finished, so that is the one uploaded.
    GameCenter->UploadLevel(args.Old);
    // The divisor is a floating-point number because 3 / 5 in whole numbers would be 0. Level 3
    // gives 60 percent and level 5 gives 100; level 6 starts on the second achievement with 40.
    // Above 15 neither is reported.
    if (args.Old <= 5)
        GameCenter->CompleteAchieve("LevelComplete5", args.Old / 5.0 * 100);
    else if (args.Old <= 15)
        GameCenter->CompleteAchieve("LevelComplete15", args.Old / 15.0 * 100);
}

void GameController::AddBombRewardsForTaskWindow()
{
    // The mark is written by the win's save, together with the bombs.
    if (LevelLoadController::Match3Type != Match3Type::Default || IsOnceGiftGiven(FirstWinBombsKey))
        return;
    MarkOnceGiftGiven(FirstWinBombsKey);
    for (const BoosterType bomb : {BoosterType::Bomb_H, BoosterType::Bomb_Square, BoosterType::Bomb_Rainbow})
        AddBooster(bomb, FirstWinBombs);
}

void GameController::QuitMatch3Level()
{
    const auto main = UIMainController::Instance();
    if (const Ref<UIBaseWindow> fue = main->GetWindow(UIConstants::POPUP_MATCH3_FUE))
        fue->CloseWindow();
    HUDController::HideHUD();
    ActionManager::Resume();
    // Without this, the next Reset would find the level still marked as started and count it as
    // lost. No heart is taken here.
    Match3LevelStarted(false);
    if (GameUI) {
        GameUI->EnableLevelButtonAndAreaImage(true);
        GameUI->EnableBottomSlideMenu(true);
    }
    SceneLoader::Instance()->LoadGarden();
    Match3AnalyiticsController::retries = 0;
    Match3AnalyiticsController::lvlexit = Match3AnalyiticsController::ExitQuit;
}

void GameController::CheckForReturnBonus()
{
    Log("The return bonus is off");
}

void GameController::AddReturnBonus(int rewardDay, double absenceTotalDays)
{
    const auto popup =
        UIMainController::Instance()->GetWindow<UIMissingForNDaysPopup>(UIConstants::POPUP_MISSING_N_DAYS);
    if (!popup)
        return;
    // Both values are set before the popup enters the queue, so it has them whenever it opens.
    popup->rewardDay = rewardDay;
    popup->absenceTotalDays = absenceTotalDays;
    popup->OpenWindowInQueue();
}

void GameController::NPCSlideInCloud()
{
    const auto hud = HUDController::Instance();
    if (!hud)
        return;
    AttachNpcToContainer(hud->NPCContainer, CharacterSkeletonPose::greeting, 1);
    // AttachNpcToContainer can fail to create the character and leave currentNPC empty, hence the
    // second test.
    if (currentNPC)
        currentNPC->ShowNowImmediate();
}

void GameController::AttachNpcToContainer(Ref<SceneObject> container, CharacterSkeletonPose pose, float npcscale)
{
    // The character is created on first use and kept in currentNPC; later calls move the same one
    // to another container.
    if (!currentNPC) {
        engine::Log(" npc:: currentNPC == null");
        if (const auto helpers = NPCController::Instance())
            currentNPC = helpers->CreateNPCObjectByID(GetCharacterSelected());
    }
    if (!currentNPC) {
        engine::LogError(" npc:: AttachNpcToContainer:: NPC 创建失败，尚未下载");
        return;
    }
    currentNPC->NpcSkeletonGraphicData->SetSkin("default");
    currentNPC->ShowNow();
    const Ref<SceneObject> npc = currentNPC->Owner();
    // The new parent comes first, so the position, angle and scale below are relative to the
    // container, whatever held the character before.
    npc->SetParent(container, engine::Keep::Local);
    npc->SetLocalPosition(Vec3(0));
    npc->SetLocalAngle(0);
    npc->SetLocalScale(Vec3(npcscale));
    currentNPC->SetPose(pose);
}
