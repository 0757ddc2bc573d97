/*
 * Turns a level's field data into collecting tasks, shows the main ones in the goal panel and ends
 * the level once everything required is done. Initialize gathers the tasks from carried drops,
 * goal records, cells and mini logics, and sorts them before the panel is filled. Collect hands an
 * item to an open task, and the events of main tasks lead back here, to refresh the panel and to
 * check for completion. When moves or time run out, or a countdown bomb ends the level, play is
 * halted and a window receives the main goals.
 */
#include "match3/session/rules/CollectLevelLogic.h"

#include "analytics/Match3AnalyiticsController.h"
#include "content/ResourceManager.h"
#include "core/RandFuncs.h"
#include "devtools/replay/ReplayController.h"
#include "engine/data/OrderedMap.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/settings/GeneralSettings.h"
#include "match3/blockers/creatures/StoneGolemMiniLogic.h"
#include "match3/blockers/treasure/TreasureMapMiniLogic.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/items/Cap.h"
#include "match3/elements/layers/HoneyMiniLogic.h"
#include "match3/level/records/FieldData.h"
#include "match3/refill/DodController.h"
#include "match3/screens/endings/UIOutOfMovesBombCountdownWindow.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "match3/screens/endings/UITimeUpWindow.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/CollectingItemTool.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/GoldCoinPanelCollectingTask.h"
#include "match3/session/rules/GroundDiamondsPanelCollectingTask.h"
#include "match3/session/rules/MailboxPanelCollectingTask.h"
#include "match3/session/rules/NuggetsPanelCollectingTask.h"
#include "match3/session/rules/PanelCollectingTask.h"
#include "match3/session/rules/TreasureMapPanelCollectingTask.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace Match3Engine {
namespace {

constexpr int FlyingCopyOrder = 100;
/// A cap's moves start to arrive this long before it lands.
constexpr float CapLead = 0.2f;

/// The goals that a level's cells bring with them.
struct CellCensus {
    explicit CellCensus(const FieldData& fd)
    {
        for (const LineData& line : fd.lines) {
            for (const CellData& cell : line.cells) {
                // The longer word is tested first because it contains the shorter one; the other
                // way round, a double cell would count 1 instead of 3.
                if (cell.ground.find("DOUBLE_DIAMONDS") != std::string::npos)
                    diamonds += 3;
                else if (cell.ground.find("DIAMONDS") != std::string::npos)
                    ++diamonds;
                // The comparison adds 1 or 0, so a cell with a jam value of 2 still counts as one
                // cell.
                jam += cell.jam > 0;
                refrigerators += cell.isRefrigerator;
                spreadable += cell.exists && !cell.isGemBox && cell.transporter_step < 1;
            }
        }
    }

    int diamonds = 0;
    int jam = 0;
    int refrigerators = 0;
    /// Cells that jam can cover.
    int spreadable = 0;
};

TaskPtr MakeGoalTask(int id, int need)
{
    switch (id) {
    case ChipType::GoldFromNugget: return std::make_shared<NuggetsPanelCollectingTask>(id, need);
    // Coins get a need of 0 whatever the records ask for, so need is not used here.
    case ChipType::Coin: return std::make_shared<GoldCoinPanelCollectingTask>(id, 0);
    case ChipType::Mailbox: return std::make_shared<MailboxPanelCollectingTask>(id, need);
    default: return std::make_shared<PanelCollectingTask>(id, need);
    }
}

// Hidden renderers are searched too, so an item that is already switched off still yields its
// picture. No item or no renderer gives null.
Asset<Sprite> PictureOf(Ref<SceneObject> item)
{
    const auto renderer = item ? item->GetComponentInChildren<SpriteRenderer>(Inactive::Include) : nullptr;
    return renderer ? renderer->sprite : nullptr;
}

void HaltPlay()
{
    AudioAssistant::SwitchMusicPlayPause(false);
    SessionAssistant::main->PauseSession();
    Character::PoseCurrent(CharacterSkeletonPose::crying);
}

// Used when moves run out and when a countdown bomb ends the level; running out of time is not
// counted here.
void ReportOutOfMoves()
{
    Match3AnalyiticsController::OnLevelScore(HUDController::GetScore());
    ++Match3AnalyiticsController::outofmoves;
}

template <class Window>
void OpenFailWindow(const std::string& name, const auto&... data)
{
    if (const auto window = UIMainController::Instance()->GetWindow<Window>(name)) {
        // The data goes in before the window opens, so that the window can show it from the start.
        window->SetData(data...);
        window->OpenWindow();
    }
}

} // namespace

Ref<CollectLevelLogic> CollectLevelLogic::Current()
{
    return SessionAssistant::logic.As<CollectLevelLogic>();
}

void CollectLevelLogic::Initialize(const FieldData& fd)
{
    LevelLogic::Initialize(fd);
    AddCarriedDropsTask(fd);
    AddGoalTasks(fd);
    AddMiniLogicTasks();
    // The panel's slots are added in list order, so sorting has to come before FillGoalPanel. A
    // stable sort keeps tasks of one id in the order in which they were added, and GetTask returns
    // the first of them.
    std::ranges::stable_sort(TaskList, {}, &CollectingTask::TargetId);
    FillGoalPanel();
}

void CollectLevelLogic::AddCarriedDropsTask(const FieldData& fd)
{
    // A level without carryChips gets None and leaves at the return below, so the record is there
    // when its total is read.
    const int tile = fd.carryChips ? fd.carryChips->tile : ChipType::None;
    if (tile == ChipType::Lamp || tile == ChipType::ChipMilkShake)
        Log("1009 -- DROPS ID = {}", tile);
    else if (tile != ChipType::IceMushroom)
        return;
    AddTask(std::make_shared<PanelCollectingTask>(tile, fd.carryChips->total));
}

void CollectLevelLogic::AddGoalTasks(const FieldData& fd)
{
    OrderedMap<int, int> needs;
    if (fd.goal1 && fd.goal1->colorId == ChipType::Coin) {
        IsGoldCoinLevelFlag = true;
        // The entry is made even if the record's count is 0, which the loop below would skip, so a
        // coin level still gets its coin task.
        needs[ChipType::Coin] = 0;
    }
    // Two records of one id add up.
    for (const Goal* goal : fd.Goals())
        if (goal && goal->count > 0)
            needs[goal->colorId] += goal->count;

    const CellCensus cells(fd);
    if (cells.diamonds > 0)
        AddTask(std::make_shared<GroundDiamondsPanelCollectingTask>(ChipType::Ground, cells.diamonds));
    // A goal record for jam takes precedence over the census. Without one, the cells still to be
    // covered are needed: 60 that can take jam, 8 of them with it, make 52.
    if (cells.jam > 0 && !needs.contains(ChipType::JamSpread))
        needs[ChipType::JamSpread] = cells.spreadable - cells.jam;
    if (cells.refrigerators > 0 && !needs.contains(ChipType::Refrigerator))
        needs[ChipType::Refrigerator] = cells.refrigerators;
    for (const auto& [id, need] : needs)
        AddTask(MakeGoalTask(id, need));
}

void CollectLevelLogic::AddMiniLogicTasks()
{
    for (const Ref<LevelMiniLogic>& miniLogic : miniLogics) {
        if (const auto maps = miniLogic.As<TreasureMapMiniLogic>()) {
            Log("100101-- DebrisID = {}", maps->DebrisID());
            AddTask(std::make_shared<TreasureMapPanelCollectingTask>(maps->DebrisID(), maps->NeedCollectCount()));
        } else if (const auto golems = miniLogic.As<StoneGolemMiniLogic>()) {
            Log("??\?-- StoneGolemMiniLogic = ");
            AddTask(std::make_shared<PanelCollectingTask>(ChipType::StoneGolem, golems->NeedCollectCount()));
        } else if (const auto honey = miniLogic.As<HoneyMiniLogic>(); honey && honey->NeedCollectCount() > 0) {
            AddTask(std::make_shared<PanelCollectingTask>(ChipType::Honey, honey->NeedCollectCount()));
        }
    }
}

void CollectLevelLogic::FillGoalPanel() const
{
    for (const TaskPtr& task : GetMainTaskList()) {
        // The coin goal has no amount to reach, so its slot is added without one and counts up
        // from 0.
        if (task->TargetId() == ChipType::Coin) {
            HUDController::ResetProgress();
            HUDController::AddSlotToCollectPanel(ChipType::Coin);
            HUDController::SetCollectPanelSlotData(ChipType::Coin, 0);
        } else {
            HUDController::AddSlotToCollectPanel(task->TargetId(), task->Need());
        }
    }
}

void CollectLevelLogic::OnDestroy()
{
    LevelLogic::OnDestroy();
    // Each task is disposed of while it is still in the list, and is dropped from it only
    // afterwards.
    for (; !TaskList.empty(); TaskList.pop_back())
        TaskList.back()->Dispose();
}

void CollectLevelLogic::AddTask(const TaskPtr& task)
{
    // A null task is ignored. Tasks that aren't main join the list without listeners, so their
    // progress doesn't reach OnTaskUpdate or OnTaskComplete.
    if (!task)
        return;
    // A goal that is handed over again (reopened by a block) keeps a single pair of listeners.
    if (task->Main()) {
        StopListeningTo(*task);
        task->OnUpdate.Add(this, &CollectLevelLogic::OnTaskUpdate);
        task->OnComplete.Add(this, &CollectLevelLogic::OnTaskComplete);
    }
    if (std::ranges::find(TaskList, task) == TaskList.end())
        TaskList.push_back(task);
}

// The pointer is taken by value on purpose of lifetime: a reference to an element of TaskList
// would change under std::erase, while this copy also keeps the task alive until the end.
void CollectLevelLogic::RemoveTask(TaskPtr task)
{
    if (!task)
        return;
    StopListeningTo(*task);
    std::erase(TaskList, task);
}

void CollectLevelLogic::StopListeningTo(CollectingTask& task)
{
    task.OnUpdate.Remove(this, &CollectLevelLogic::OnTaskUpdate);
    task.OnComplete.Remove(this, &CollectLevelLogic::OnTaskComplete);
}

// Several tasks can share an id; the first in the list is returned, or null if there is none.
TaskPtr CollectLevelLogic::GetTask(int targetId) const
{
    const auto found = std::ranges::find(TaskList, targetId, &CollectingTask::TargetId);
    return found == TaskList.end() ? nullptr : *found;
}

std::vector<TaskPtr> CollectLevelLogic::GetMainTaskList() const
{
    std::vector<TaskPtr> tasks;
    std::ranges::copy_if(TaskList, std::back_inserter(tasks), &CollectingTask::Main);
    return tasks;
}

int CollectLevelLogic::GoalCoins() const
{
    // The coins on their way to the panel when the level ends count with those that have landed.
    const TaskPtr task = GetTask(ChipType::Coin);
    // A cast of null gives null, so a missing task needs no test until the return. With 12 coins
    // landed and 15 taken the result is 15; without a coin task it is 0.
    const auto coins = std::dynamic_pointer_cast<GoldCoinPanelCollectingTask>(task);
    return task ? std::max(std::abs(task->Collected()), coins ? coins->Taken() : 0) : 0;
}

void CollectLevelLogic::UpdateCollectingDataInHUD() const
{
    for (const TaskPtr& task : TaskList)
        HUDController::SetCollectPanelSlotData(task->TargetId(), task->Collected(), task->Need());
}

// A task that doesn't need completing can't hold the level open. With an empty list the mini
// logics alone decide.
bool CollectLevelLogic::IsComplete() const
{
    const auto isOpen = [](const TaskPtr& task) { return task->IsNeedToComplete() && !task->CompleteProcces(); };
    return std::ranges::none_of(TaskList, isOpen) && IsAllMiniLogicsComplete();
}

bool CollectLevelLogic::CollectionItem(int id) const
{
    return std::ranges::any_of(TaskList, [id](const TaskPtr& task) { return task->Main() && task->TargetId() == id; });
}

// One task that objects is enough to forbid the replacement; with no tasks it is allowed.
bool CollectLevelLogic::CanReplaceItem(int id) const
{
    return std::ranges::all_of(TaskList, [id](const TaskPtr& task) { return task->CanReplace(id); });
}

bool CollectLevelLogic::Collect(const CollectItemData& data)
{
    // Finished tasks are passed over, so a second task with the same id can take what the first no
    // longer needs. A cap that no open task wants becomes extra moves, and false tells the caller
    // that nobody took the item. The collecting itself runs on as a routine after the return.
    const auto taker = std::ranges::find_if(
        TaskList, [&](const TaskPtr& task) { return task->TargetId() == data.id && !task->Complete(); });
    if (taker != TaskList.end())
        StartRoutine((*taker)->CollectAction(data));
    else if (data.id == ChipType::Cap)
        StartRoutine(BonusMovesCollect(data));
    else
        return false;
    return true;
}

// data is a copy because the coroutine outlives the call in Collect; a reference could dangle
// after the first wait.
Routine CollectLevelLogic::BonusMovesCollect(CollectItemData data)
{
    const std::optional<Vec3> counter = HUDController::GetCollectPanelSlotPos(ChipType::Cap, true);
    // Leaves before a copy is made, so without a counter in the panel, or for simple data, nothing
    // flies and no moves are added.
    if (!counter || data.simple)
        co_return;
    const auto copy = GetFlyingCopy(data);
    if (const auto cap = copy->GetComponent<Cap>()) {
        // childID carries the number of moves here. It is set before Initialize and ResetLayers
        // run, and the same number goes to the HUD on arrival.
        cap->MovesCount = data.childID;
        cap->Initialize();
        cap->ResetLayers();
    }
    const Vec3 punch = PunchOf(data, [] { return RandFuncs::RndRange(-20, 20); });
    const float flight =
        AnimationAssistant::main->CollectChipCapFlyTo(copy, *counter, punch * PunchStrength, UpScaleOf(data));
    // The count covers the flight up to the moment when the moves are credited. No wait lies
    // between lowering it and AddCapsMove, so other routines don't see a gap between the two.
    ++capsInFlight;
    // A flight of 1 second credits the moves after 0.8 and removes the copy 0.2 later, as it
    // lands.
    co_await Seconds(flight - CapLead);
    --capsInFlight;
    HUDController::Instance()->AddCapsMove(data.childID);
    Destroy(copy, CapLead);
}

// Builds a bare object with only the item's picture, layer, position and scale, so none of the
// item's behaviour flies along. item must not be null, as it is read directly.
Ref<SceneObject> CollectLevelLogic::GetCopyChip(Ref<SceneObject> item)
{
    const auto copy = SceneObject::Create("Chip_Clone_Collect");
    copy->SetLayer(item->Layer());
    copy->SetWorldPosition(item->WorldPosition());
    copy->SetLocalScale(item->LocalScale());
    const auto renderer = copy->AddComponent<SpriteRenderer>();
    renderer->SetSorting(Constants::PARTICLES_RENDER_LAYER, FlyingCopyOrder);
    renderer->sprite = PictureOf(item);
    return copy;
}

Ref<SceneObject> CollectLevelLogic::GetCopyChipAsPrefab(const CollectItemData& data)
{
    const auto tool = ContentAssistant::main->GetItem<CollectingItemTool>("0000Chip_Clone_Collect", data.bornPos);
    // If the item shows no picture, the prefab keeps its own.
    if (const auto picture = PictureOf(data.item))
        tool->ArtSr->sprite = picture;
    return tool->Owner();
}

Ref<SceneObject> CollectLevelLogic::GetFlyingCopy(const CollectItemData& data)
{
    // An empty mouldName means that the item itself is copied, so data.item has to be set in that
    // case.
    return data.mouldName.empty() ? GetCopyChip(data.item)
                                  : ContentAssistant::main->GetItem(data.mouldName, data.bornPos);
}

void CollectLevelLogic::OnTaskUpdate(CollectingTask& task)
{
    HUDController::SetCollectPanelSlotData(task.TargetId(), task.Collected(), task.Need());
    // CheckFOT reads this count, so progress on a main goal puts off the training lesson.
    SessionAssistant::MovesCountAfterLastTaskItemCollected = 0;
    DodController::Instance()->OnTaskUpdate(this);
}

void CollectLevelLogic::OnTaskComplete(CollectingTask& task)
{
    // The listeners go first, so a finished task no longer reports here unless AddTask hands it
    // over again.
    StopListeningTo(task);
    // Other goals may still be open, and a level that has already finished must not be finished
    // twice.
    if (!IsComplete() || IsFinished())
        return;
    AudioAssistant::index = 0;
    DodController::Instance()->SetDDA(DDAType::NoMatchs);
    // With enableShuffle off, ShuffleRoutine stays at its first wait and doesn't rearrange the
    // board during the ending.
    SessionAssistant::main->showHint = SessionAssistant::main->enableShuffle = false;
    SessionAssistant::CountEvent();
    HUDController::StopBoosterAnimation();
    HUDController::StopMovesAnimatior();
    FinishLevel();
}

void CollectLevelLogic::FinishLevel()
{
    const auto replay = ReplayController::Instance();
    // In a debug loop test or a replay only the voice is played, and the base class's ending is
    // left out. The replay controller may be null, so it is tested first.
    if ((__debugMode && ResourceManager::GetGeneralSettings()->EnableLevelLoopTest()) ||
        (replay && replay->isReplayModeOn)) {
        Log("__debugMode && Dod Bot mode || 回放模式 停止结算环节，直接返回");
        AudioAssistant::Shot("partyTimeVoice");
        return;
    }
    LevelLogic::FinishLevel();
}

Routine CollectLevelLogic::NoMovesRoutine()
{
    Log("{}NoMovesRoutine", Type().Name());
    HaltPlay();
    HUDController::StopMovesAnimatior();
    ReportOutOfMoves();
    OpenFailWindow<UIOutOfMovesWindow>("OutOfMoves", GetMainTaskList(), FailsCount());
    // Nothing is awaited here; the co_return is what makes the function a coroutine and gives it a
    // Routine to return.
    co_return;
}

Routine CollectLevelLogic::NoTimeRoutine()
{
    HaltPlay();
    OpenFailWindow<UITimeUpWindow>("TimeUp", GetMainTaskList(), FailsCount());
    co_return;
}

Routine CollectLevelLogic::CountdownBombNoMovesRoutine(Ref<Chip> chip)
{
    Log("{}CountdownBombNoMovesRoutine", Type().Name());
    // A countdown bomb doesn't fail a level whose goals are already met.
    if (IsComplete())
        co_return;
    HaltPlay();
    // Raised before the window is opened with BombcountDownCount().
    ++_bombcountDownCount;
    ReportOutOfMoves();
    OpenFailWindow<UIOutOfMovesBombCountdownWindow>("OutOfMovesBombCountdown", GetMainTaskList(), BombcountDownCount(),
                                                    chip);
}

} // namespace Match3Engine
