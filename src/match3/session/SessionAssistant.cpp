// The session's life, from the reset for a new board to its end.
#include "match3/session/SessionAssistant.h"

#include "analytics/Match3AnalyiticsController.h"
#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "match3/board/Utils.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/LevelLoadController.h"
#include "match3/refill/DodController.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/pool/AutoPushParticleEffect.h"
#include "match3/specials/effects/pool/PoolManager.h"

using namespace engine;

namespace Match3Engine {
namespace {

// These names are the keys by which the loops are started and stopped, so both sides must use the
// same constant.
constexpr char HintLoop[] = "ShowingHintRoutine";
constexpr char ShuffleLoop[] = "ShuffleRoutine";
constexpr char SolutionsLoop[] = "FindingSolutionsRoutine";

/// With this many moves left the helper takes fright.
constexpr int FearMoves = 5;

/// Counts the spent moves and failed swaps of a level for its analytics.
struct MoveTracking {
    void Stop()
    {
        SessionAssistant::OnMovesCountWasChanged.RemoveAll(this);
        SessionAssistant::OnSwapfailCountWasChanged.RemoveAll(this);
    }
    void Start()
    {
        // Removing the old handlers first keeps a session that starts without an EndSession before
        // it from counting moves twice.
        Stop();
        SessionAssistant::OnMovesCountWasChanged.Add(this, [] { Match3AnalyiticsController::OnSpentMovesCount(); });
        SessionAssistant::OnSwapfailCountWasChanged.Add(this, [] { Match3AnalyiticsController::OnSwapFailedCount(); });
    }
} moveTracking;

void ShowLevelInHud(int levelNum)
{
    if (const auto hud = HUDController::Instance())
        hud->SetLevelNum(levelNum);
    HUDController::SetMovesCount(SessionAssistant::MovesCount());
    HUDController::ResetScore();
    HUDController::SetScoreNum(0);
}

void UnblurSlots()
{
    if (const auto hud = HUDController::Instance())
        hud->UnblurSlots();
}

} // namespace

ENGINE_TYPE(SessionAssistant, Component);

void SessionAssistant::Describe(TypeBuilder<SessionAssistant>& type)
{
    ENGINE_REQUIRED(type, pool);
    ENGINE_FIELDS(type, hintDelay, curiousDelay, MoveFlyPos, ChefGift, Booster, upPoint, downPoint, debugButtons);
    ENGINE_METHODS(type, OnClickForceWin, OnClickForceNoMovesFail);
}

void SessionAssistant::OnCreate()
{
    main = this;
    // The selection is static and outlives the component, so cells of an earlier board would
    // otherwise remain in it.
    SelectedSlots.clear();
    if (debugButtons)
        debugButtons->SetActive(ResourceManager::GetGeneralSettings()->DebugMode());
}

void SessionAssistant::OnDestroy()
{
    SelectedSlots.clear();
    moveTracking.Stop();
}

int SessionAssistant::MovesCount()
{
    return logic ? logic->MovesCount() : 0;
}

// Only a fall in the count is a spent move; extra moves are stored without an event. A fall of
// several moves at once raises one event and adds one to the counter below. The fright needs an
// exact hit: 6 to 5 or 8 to 5 triggers it, 6 to 4 passes it by.
void SessionAssistant::SetMovesCount(int value)
{
    const int before = MovesCount();
    if (!logic || value == before)
        return;
    logic->SetMovesCount(value);
    if (value > before)
        return;
    OnMovesCountWasChanged.Raise();
    if (value == FearMoves)
        Character::PoseCurrent(CharacterSkeletonPose::fear);
    ++MovesCountAfterLastTaskItemCollected;
}

int SessionAssistant::EventCount()
{
    return logic ? logic->EventCount() : 0;
}

// Needs a level logic, and raises the event even if the value stays the same.
void SessionAssistant::SetEventCount(int value)
{
    logic->SetEventCount(value);
    OnEventCountWasChanged.Raise();
}

float SessionAssistant::TimeLeft()
{
    return logic ? logic->TimeLeft() : 0;
}

int SessionAssistant::PlayerLevel()
{
    const auto game = GameController::Instance();
    return game ? game->GetMatch3Level() : 0;
}

void SessionAssistant::ShowEffect(const std::string& group, Vec3 position, Quat rotation)
{
    if (main && main->pool)
        main->pool->Pop(group, AutoPushParticleEffect::Memento(position, rotation));
}

Routine SessionAssistant::WaitFor(Gate gate, float delay)
{
    // The gate is asked on whatever `main` is at that moment, and counts as closed while there is
    // none.
    return Utils::WaitFor([gate] { return main && std::invoke(gate, *main); }, delay);
}

// Does nothing without a `main`. The old level logic is reset before it is destroyed, and
// StartSession later adds the new one.
void SessionAssistant::Reset()
{
    if (!main)
        return;
    if (AudioAssistant::main)
        AudioAssistant::main->PlayMusic("Match3SceneMusic");
    BeginBoardEpoch();
    // A cascade stage left above 0 would keep IsCascadeOver false, and with it gates such as
    // CanIMove shut. Movement ids start again at 1, since GetMovementID increments first.
    main->changes = main->lastMovementId = main->resolveSolutionStage = main->bombExplodeEventsCount = 0;
    main->ForceWinButtonClicked = main->enableUserMoveRound = false;
    if (logic)
        logic->ResetAll();
    if (const auto refill = DodController::Instance())
        refill->MovesLeftMax = refill->HammerToWinMovesCount = 0;
    Destroy(logic);
    main->isPlaying = true;
}

// Replaces the level logic and everything that hangs on it. The order matters: the old routines
// end first, then the new logic is set up, then the refill and the HUD read from it, and the loops
// start last, in PostStartSession.
void SessionAssistant::StartSession()
{
    Log("::StartSession");
    ControlAssistant::LockInput(false);
    if (isMatch3FueExists()) {
        ControlAssistant::LockInput(false);
        Log("SessionAssistant本局存在 fue 提前锁盘");
    }
    // This also ends the hint, shuffle and solutions loops of the previous session.
    StopAllRoutines();
    isPlaying = true;
    // A won level ends at normal speed; the next one runs at the speed the pause panel's button shows. A speed that
    // the level bot has set stays.
    if (const auto game = GameController::Instance(); game && Time::Scale() == 1)
        Time::SetScale(game->GameSpeed);
    const int levelNum = PlayerLevel();
    HUDController::ResetToInitialState();
    if (logic) {
        logic->StopAllRoutines();
        Destroy(logic);
    }

    const auto collectLogic = Owner()->AddComponent<CollectLevelLogic>();
    // Set before Initialize, so that static calls such as MovesCount() already reach the new logic
    // while it sets itself up. The field data must be loaded by now.
    logic = collectLogic;
    collectLogic->Initialize(*FieldAssistant::main->fieldData);
    moveTracking.Start();
    // The refill must know the new logic before PostStartSession calls InitEcpsAndMoves.
    DodController::Instance()->collectLogic = collectLogic;
    DodController::Instance()->SetMailboxLevel();
    Match3AnalyiticsController::StartMatch3();

    ShowLevelInHud(levelNum);
    if (ResourceManager::GetGeneralSettings()->DebugMode())
        Log("StartSession: New Session Started");
    UnblurSlots();
    // Listeners run before the three loops are started and before the HUD is shown.
    OnSessionStart.Raise();
    PostStartSession();
}

void SessionAssistant::PostStartSession()
{
    DodController::Instance()->InitEcpsAndMoves();
    InitThreeCoroutines();
    HUDController::ShowHUD();
}

// Stops no routine. Clearing `isPlaying` shuts the gates that test it, such as CanIWait and
// CanIExplode, so whatever waits on them stands still until play continues.
void SessionAssistant::PauseSession()
{
    isPlaying = false;
    ControlAssistant::LockInput(false);
}

// Opens the gates that PauseSession shut and releases the input. Needs a level logic, while the
// HUD and the game controller may be missing.
void SessionAssistant::ContinueSession()
{
    isPlaying = true;
    logic->SoftRestart();
    ControlAssistant::UnlockAllInput();
    if (const auto hud = HUDController::Instance()) {
        hud->HideCoinPanel();
        HUDController::ShowHUD();
        if (const auto game = GameController::Instance()) {
            game->AttachNpcToContainer(hud->NPCContainer, CharacterSkeletonPose::greeting, 1);
            if (game->currentNPC)
                game->currentNPC->ShowNow();
        }
    }
    UnblurSlots();
}

// With `finish` false the count of flying fireworks is set to 0; `frombot` also removes the field.
// The level logic is kept, so its numbers can still be read until Reset or StartSession destroys
// it.
void SessionAssistant::EndSession(bool finish, bool frombot)
{
    if (isPlaying)
        PauseSession();
    if (const auto game = GameController::Instance(); game && !finish)
        game->SetFireworkFlyCount(0);
    moveTracking.Stop();
    if (frombot)
        FieldAssistant::main->RemoveField();
    StopAllRoutines();
}

void SessionAssistant::InitThreeCoroutines()
{
    Log("SessionAssistant0924.22-- 启动三大协程协程，默认都是 disable，只是在空转");
    // Started again, they take the place of those that run: two solutions loops would resolve two matches a frame, and
    // every start would add a hint and a shuffle loop more.
    for (const char* loop : {HintLoop, ShuffleLoop, SolutionsLoop})
        StopRoutine(loop);
    StartRoutine(ShowingHintRoutine(), HintLoop);
    StartRoutine(ShuffleRoutine(), ShuffleLoop);
    StartRoutine(FindingSolutionsRoutine(), SolutionsLoop);
}

// Only sets flags; the loops themselves must already have been started by InitThreeCoroutines.
void SessionAssistant::enableThreeCoroutines()
{
    Log("SessionAssistantdod::0924.22-- 启动三大协程 玩家环节开始，用于dod");
    enableShuffle = showHint = true;
}

void SessionAssistant::StopThreeCoroutinesForLevelFinish()
{
    // Cleared as well as stopping the loops, so that loops started again later idle until
    // enableThreeCoroutines.
    enableShuffle = showHint = false;
    StopRoutine(HintLoop);
    StopRoutine(ShuffleLoop);
}

void SessionAssistant::StopThreeCoroutines()
{
    StopThreeCoroutinesForLevelFinish();
    // Without this flag the refill no longer counts the board as ready to work on.
    enableUserMoveRound = false;
    StopRoutine(SolutionsLoop);
}

void SessionAssistant::DestoryActiveChips()
{
    Log("DestoryActiveChips");
    // Searches by tag and not through the cells, so tagged objects that stand in no cell go too.
    // Nothing is matched or scored here.
    for (const Ref<SceneObject>& tile : SceneObject::FindWithTag("Tiles"))
        Destroy(tile);
}

// Ends at once when the level has no balance, or its step count is missing or not positive. The
// count runs from the moment the routine starts: begun at 20 moves with 3 steps, it ends at 17.
// Moves gained meanwhile lengthen the wait, as the total must still fall to 17.
Routine SessionAssistant::WaitForStep()
{
    const int movesBefore = MovesCount();
    const auto& balance = LevelLoadController::currLevelBalance;
    const int steps = balance ? balance->boosterInStep.value_or(0) : 0;
    if (steps <= 0)
        co_return;
    Log("SessionAssistant0923-- ::WaitForStep");
    co_await Until([=] { return movesBefore - MovesCount() >= steps; });
}

Routine SessionAssistant::ResetCount()
{
    // The count returns to its initial 1 only when matches, falls and cascades are over, not in
    // the middle of one.
    co_await Until([this] { return CanIFinish(); });
    distroyingCount = 1;
}

void SessionAssistant::OnClickForceWin()
{
    const auto collectLogic = CollectLevelLogic::Current();
    if (!collectLogic || !ResourceManager::GetGeneralSettings()->DebugMode())
        return;
    ForceWinButtonClicked = true;
    // Loops over a copy, so the iteration stays valid even if completing a task changes the list.
    // The tasks are filled before ForceWinCall, which therefore finds them complete.
    for (const TaskPtr& task : std::vector(collectLogic->TaskList))
        task->SetCollected(task->Need());
    Log("注意分支 miniLogics 没有被结束掉");
    collectLogic->ForceWinCall();
}

void SessionAssistant::OnClickForceNoMovesFail()
{
    if (logic && ResourceManager::GetGeneralSettings()->DebugMode())
        logic->ForceFail();
}

} // namespace Match3Engine
