/*
 * Update drives the idle life frame by frame: it plays the tap reaction if there is one, otherwise
 * the stage at the front of ActionQueue, and when the queue is empty it has GetNextAction draw and
 * start another. AvailableActions is the pool that draws copy from, so swapping the pool leaves
 * queued stages playing. The loading methods fill the pool, and _ClearAfterRun marks it as a
 * passing one that gives way to the default set after one stage. AiIsRunning, IsPaused and
 * IsEnabled must all agree before a stage advances.
 */
#include "town/characters/MainCharacterAI.h"

#include "content/AssetBundlesLoader.h"
#include "cutscenes/ActionManager.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/IStagesContainer.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "quests/QuestSystem.h"
#include "town/characters/AIActions.h"
#include "town/map/Passers.h"

ENGINE_TYPE(MainCharacterAI, Component);

void MainCharacterAI::Describe(TypeBuilder<MainCharacterAI>& type)
{
    ENGINE_FIELDS(type, passerData, MainCharacter, IgnoreChapter, idleChapter, characterName);
    ENGINE_METHODS(type, StartIdle, Finish, ClearActions, BreakStage, StartClickAction, LoadStartGameActions,
                   RestoreFromCache);
}

std::string MainCharacterAI::BaseName() const
{
    // Without a blank, find gives npos and substr returns the whole name.
    return characterName.substr(0, characterName.find(' '));
}

std::string MainCharacterAI::GetDefaultActionName(const std::string& name) const
{
    // The first match wins: a fixed idleChapter, then the bare name, then chapter and day, then
    // chapter alone. With chapter "3" on day 2, "LionDefaultIdle" becomes "LionDefaultIdle_3_2" if
    // that asset exists, else "LionDefaultIdle_3".
    if (!idleChapter.empty())
        return name + "_" + idleChapter;
    if (IgnoreChapter)
        return name;
    const Ref<QuestSystem> quests = QuestSystem::Instance();
    const std::string chapterId = quests ? quests->CurrentChaperId : std::string();
    if (const std::shared_ptr<Chapter> chapter = quests ? quests->GetCurrentChapter() : nullptr) {
        const std::string dayName = name + "_" + chapterId + "_" + std::to_string(chapter->CurrentDayId);
        if (HasActionStages(dayName))
            return dayName;
    }
    return name + "_" + chapterId;
}

void MainCharacterAI::LoadStartGameActions()
{
    AvailableActions.clear();
    if (AddActionStage(characterName + ACTIONS_START_GAME, false)) {
        AiIsRunning = true;
        _ClearAfterRun = true;
    } else {
        LoadDefaultActions();
    }
}

void MainCharacterAI::LoadAfterMatch3Actions(bool win)
{
    AvailableActions.clear();
    AddActionStage(GetDefaultActionName(characterName + (win ? ACTIONS_AFTER_MATCH3_WIN : ACTIONS_AFTER_MATCH3_LOSE)),
                   false);
    // Also without the set: the once-a-second check then finds nothing eligible and brings the default set.
    _ClearAfterRun = true;
    AiIsRunning = true;
}

bool MainCharacterAI::LoadDefaultActions()
{
    AvailableActions.clear();
    // A passer's random action name is used as it is, without a chapter suffix.
    const std::string name = passerData && passerData->CanGetRandomAction()
                                 ? passerData->GetRandomAction().name
                                 : GetDefaultActionName(BaseName() + ACTIONS_DEFAULT);
    const bool found = AddActionStage(name, false);
    RestoreFromCache();
    // The default set stays loaded, so Update must not reload it after each stage.
    _ClearAfterRun = false;
    if (ResourceManager::GetGeneralSettings()->DebugMode())
        engine::Log("{0} Running", name);
    AiIsRunning = true;
    return found;
}

void MainCharacterAI::LoadClickActions()
{
    AvailableActions = {};
    ActionQueue = {};
    AddActionStage(characterName + ACTIONS_CLICK, false);
}

bool MainCharacterAI::AddActionStage(const std::string& path, bool cache)
{
    std::optional<std::vector<Stage>> stages = ReadActionStagesFromAsset(path);
    if (!stages)
        return false;
    // Stages already in the pool win over newcomers of the same name, so the order in which assets
    // are added matters.
    for (Stage& stage : *stages)
        if (!AvailableActions.contains(stage->Name))
            AvailableActions[stage->Name] = std::move(stage);
    if (cache)
        if (const Ref<GameController> game = GameController::Instance(); game && game->Actions)
            game->Actions->AddActionsToPool(characterName, path);
    return true;
}

std::optional<std::vector<MainCharacterAI::Stage>> MainCharacterAI::ReadActionStagesFromAsset(const std::string& path)
{
    const Asset<IStagesContainer> asset = AssetBundlesLoader::GetActionAsset(ACTION_SCRIPTABLE_PATH, path);
    if (!asset)
        return std::nullopt;
    std::vector<Stage> stages;
    // A failed read counts as a missing asset, and stages collected before the exception are
    // discarded.
    try {
        asset->GetActionStages(stages);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        return std::nullopt;
    }
    for (const Stage& stage : stages) {
        stage->Owner = ActionStage::StageType::Character;
        stage->ActionOwner = this;
        stage->BaseWeight = stage->Weight;
    }
    return stages;
}

bool MainCharacterAI::HasActionStages(const std::string& path) const
{
    return AssetBundlesLoader::GetActionAsset(ACTION_SCRIPTABLE_PATH, path) != nullptr;
}

void MainCharacterAI::StopQueuedStages()
{
    for (const Stage& stage : ActionQueue)
        if (stage->IsRunning)
            stage->Stop();
    ActionQueue.clear();
}

void MainCharacterAI::AddStageToActionQueue(Stage stage, bool reset)
{
    // The conditions are tested before the reset, so a stage that is turned down leaves the queue
    // as it was.
    if (!stage || !stage->UpdateConditions())
        return;
    if (reset)
        StopQueuedStages();
    ActionQueue.push_back(std::move(stage));
}

void MainCharacterAI::Pause(bool paused)
{
    IsPaused = paused;
    if (!paused) {
        // ClearActions has switched the idle life off, so resuming must switch it on. The next
        // Update then finds pool and queue empty and loads the default set.
        AiIsRunning = true;
        return;
    }
    // With nothing queued the pool survives the pause.
    if (ActionQueue.empty())
        return;
    for (const Stage& stage : ActionQueue)
        if (stage->IsRunning)
            stage->ForceFinish();
    ClearActions();
}

void MainCharacterAI::Enable(bool enabled)
{
    IsEnabled = enabled;
    if (!enabled)
        StopQueuedStages();
}

void MainCharacterAI::Finish()
{
    // The pool is kept, so StartIdle can go on drawing from the same set.
    StopQueuedStages();
    AiIsRunning = false;
}

void MainCharacterAI::ClearActions()
{
    AvailableActions.clear();
    Finish();
}

void MainCharacterAI::BreakStage()
{
    if (!AiIsRunning)
        return;
    // The local pointer keeps the stage alive while it stops, even if the queue changes meanwhile.
    if (const Stage current = GetCurrentAction(); current && current->IsRunning)
        current->Stop();
}

void MainCharacterAI::StartClickAction()
{
    // Further taps are ignored until the current reaction is over.
    if (!AiIsRunning || currentClickStage)
        return;
    // Pool and queue are set aside so that the draw below sees only the tap set and its result is
    // the sole queued stage.
    engine::OrderedMap<std::string, Stage> keptActions = std::exchange(AvailableActions, {});
    std::vector<Stage> keptQueue = std::exchange(ActionQueue, {});
    // Without a tap set the draw falls back on the default set; that must not make a kept game-start or level set
    // the character's set for good.
    const bool clearAfterRun = _ClearAfterRun;
    AddActionStage(characterName + ACTIONS_CLICK, false);
    AddRandomActionToQueue();
    _ClearAfterRun = clearAfterRun;
    if (!ActionQueue.empty()) {
        currentClickStage = ActionQueue.front();
        // The interrupted stage waits behind the reaction: a queue of walk becomes wave, walk, and
        // walk goes on once wave is erased.
        keptQueue.insert(keptQueue.begin(), currentClickStage);
    }
    _clickSet = std::exchange(AvailableActions, std::move(keptActions));
    ActionQueue = std::move(keptQueue);
    AiIsRunning = true;
}

MainCharacterAI::Stage MainCharacterAI::GetCurrentAction() const
{
    return ActionQueue.empty() ? nullptr : ActionQueue.front();
}

MainCharacterAI::Stage MainCharacterAI::GetNextAction()
{
    if (ActionQueue.empty())
        AddRandomActionToQueue();
    if (const Stage current = GetCurrentAction(); current && !current->IsRunning)
        current->Start();
    return GetCurrentAction();
}

void MainCharacterAI::RestoreFromCache()
{
    if (const Ref<GameController> game = GameController::Instance(); game && game->Actions)
        game->Actions->ReplayActions(characterName);
}

void MainCharacterAI::AddRandomActionToQueue()
{
    // An empty pool is filled with the default set first; if that is missing too, nothing is
    // queued and Update tries again next frame.
    if (AvailableActions.empty() && !LoadDefaultActions())
        return;
    _keys.clear();
    // Conditions are refreshed before the weight is read. Weights 3 and 1 give four keys, three of
    // them the first name; a weight of 0 gives none.
    for (const auto& [name, stage] : AvailableActions) {
        stage->UpdateConditions();
        for (int i = 0; i < stage->Weight; ++i)
            _keys.push_back(name);
    }
    if (!_keys.empty())
        ActionQueue.push_back(
            AvailableActions.at(_keys[engine::Random::Range(0, static_cast<int>(_keys.size()))])->Duplicate());
}

bool MainCharacterAI::TryRenameCharacterName(std::string& name)
{
    if (characterName.empty())
        return false;
    name = characterName;
    return true;
}

void MainCharacterAI::OnStart()
{
    if (IsEnabled && MainCharacter)
        if (const Ref<GameController> game = GameController::Instance())
            game->OnMatch3Completed.Add(this, &MainCharacterAI::LoadAfterMatch3Actions);
}

void MainCharacterAI::OnDisable()
{
    if (const Ref<GameController> game = GameController::Instance())
        game->OnMatch3Completed.Remove(this, &MainCharacterAI::LoadAfterMatch3Actions);
}

void MainCharacterAI::Update()
{
    if (ActionManager::IsPaused() || !IsEnabled)
        return;
    _conditionTimer += engine::Time::Delta();
    if (_conditionTimer > ConditionInterval) {
        bool anyEligible = false;
        // UpdateConditions stands left of the or, so it runs for every stage; the other way round,
        // the first eligible stage would end the testing.
        for (const auto& [name, stage] : AvailableActions)
            anyEligible = stage->UpdateConditions() || anyEligible;
        // An empty pool also counts as having nothing eligible.
        if (_ClearAfterRun && !anyEligible)
            LoadDefaultActions();
        _conditionTimer = 0;
    }
    if (!AiIsRunning || IsPaused)
        return;
    const Stage stage = currentClickStage ? currentClickStage : GetCurrentAction();
    if (!stage) {
        GetNextAction();
        return;
    }
    // A stage that ends during this call is dealt with in the next frame.
    if (stage->IsRunning) {
        stage->Update();
        return;
    }
    // A stage without actions would never start, so it counts as played.
    if (stage->IsFinished || stage->ActionQueue.empty()) {
        currentClickStage = nullptr;
        _clickSet.clear();
        // A stage queued afresh while a tap scene ran has taken the tap scene's place at the front: it has yet to
        // play.
        if (!ActionQueue.empty() && ActionQueue.front() == stage) {
            _previousStage = ActionQueue.front();
            ActionQueue.erase(ActionQueue.begin());
            // Only the pool changes here; stages still queued play before anything is drawn from
            // it.
            if (_ClearAfterRun)
                LoadDefaultActions();
        }
        return;
    }
    // Reached by stages queued without being started, such as those from AddStageToActionQueue.
    stage->Start();
}
