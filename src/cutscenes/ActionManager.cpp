/*
 * Keeps a queue of cutscene stages and plays it. The readers turn assets or XML into stages and
 * append them, `Start` begins the front one, and `Update` drives the running ones each frame. A
 * finished stage leaves and the new front starts; once the queue is empty, `StopQueue` tidies up,
 * runs the callbacks and saves. The static methods reach the one component through `Runner`, or
 * through `Instance` where having none is an acceptable answer.
 */
#include "cutscenes/ActionManager.h"

#include "content/AssetBundlesLoader.h"
#include "content/TextFiles.h"
#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/ActionStageNode.h"
#include "cutscenes/QuestObject.h"
#include "cutscenes/UICharacterDialogueWindow.h"
#include "cutscenes/actions/ActionShowSpeedupWindow.h"
#include "cutscenes/actions/ActionStartMatch3.h"
#include "cutscenes/actions/DialogueActions.h"
#include "cutscenes/actions/QuestActions.h"
#include "engine/data/Xml.h"
#include "engine/reflect/Describe.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Time.h"
#include "player/StorageController.h"
#include "quests/Quest.h"
#include "server/facebook/FacebookActions.h"

#include <exception>

ENGINE_TYPE(ActionManager, engine::Component);

namespace {

/// The longest the name dialogue waits for the Facebook profile, in real seconds.
constexpr double ProfileWaitSeconds = 10;

} // namespace

void ActionManager::Describe(TypeBuilder<ActionManager>& type)
{
    ENGINE_FIELDS(type, InputDialogStageLevel7, InputDialogStageLevel8, ShowFirstOpenDebris, DebugActionList,
                  DebugActionName);
}

Ref<ActionManager> ActionManager::Runner()
{
    return CreateInstance(true);
}

// Drops the queue without the callbacks, event or save of `StopQueue`.
void ActionManager::Init()
{
    StageQueue.clear();
    running = false;
}

bool ActionManager::IsRunning()
{
    const auto runner = Instance();
    return runner && runner->running;
}

bool ActionManager::IsPaused()
{
    const auto runner = Instance();
    return runner && runner->_isPaused;
}

// Queued stages have the manager as their owner, which stands for no character, so a name left
// empty in their actions stays empty.
bool ActionManager::TryRenameCharacterName(std::string& /*characterName*/)
{
    return false;
}

// Reading

bool ActionManager::ReadFromScriptableObject(const std::string& assetName, std::shared_ptr<Quest> parent, bool clear)
{
    if (assetName.empty())
        return false;
    return ReadFromScriptableObject(ACTION_SCRIPTABLE_PATH, assetName, std::move(parent), clear);
}

bool ActionManager::ReadFromScriptableObject(const std::string& folder, const std::string& assetName,
                                             std::shared_ptr<Quest> parent, bool clear)
{
    if (folder.empty())
        return false;
    // An asset of another type casts to null, and `Read` then reports it as not found.
    const auto asset = std::dynamic_pointer_cast<QuestObject>(AssetBundlesLoader::GetActionAsset(folder, assetName));
    return Runner()->Read(asset, assetName, std::move(parent), clear);
}

bool ActionManager::ReadFromScriptableObject(const Asset<QuestObject>& asset, std::shared_ptr<Quest> parent, bool clear)
{
    return Runner()->Read(asset, asset ? asset->Name() : std::string(), std::move(parent), clear);
}

// Appends to the queue and neither clears nor starts it, so the caller follows with `Start`.
bool ActionManager::ReadXMLList(const std::string& path, std::shared_ptr<Quest> parent)
{
    if (path.empty())
        return false;
    const auto asset = AssetBundlesLoader::GetSettingsXMLAsset("Actions", path);
    if (!asset) {
        engine::Log("Asset not found {}", path);
        return false;
    }
    try {
        const engine::XmlElement root = engine::XmlElement::Parse(asset->text, TextFileName(*asset, "xml", path));
        // The cutscene may be the root element itself or a direct child of it.
        const engine::XmlElement* cutscene = root.name == "cutscene" ? &root : root.FindChild("cutscene");
        if (!cutscene)
            return false;
        const Ref<ActionManager> runner = Runner();
        for (const engine::XmlElement& element : cutscene->children) {
            if (element.name != "stage")
                continue;
            auto stage = std::make_shared<ActionStage>();
            const std::string* name = element.FindAttribute("name");
            // A stage without a name attribute gets an empty name and is still read.
            stage->xmlName = name ? *name : std::string();
            // That form makes no actions, and a stage without them would hold the queue for ever.
            if (!stage->ReadXML(element, parent, stage->xmlName) || stage->ActionQueue.empty())
                continue;
            stage->ActionOwner = runner.Get();
            runner->StageQueue.push_back(std::move(stage));
        }
    } catch (const std::exception& failure) {
        engine::Log("{}", failure.what());
        return false;
    }
    return true;
}

bool ActionManager::Read(const Asset<QuestObject>& asset, const std::string& assetName, std::shared_ptr<Quest> parent,
                         bool clear)
{
    // Checked before `clear` is looked at, so a missing asset leaves the present queue playing.
    if (!asset) {
        engine::Log("Asset not found {}", assetName);
        return false;
    }
    try {
        if (clear)
            StageQueue.clear();
        // Collected apart from the queue, so that the filter and the parent quest touch only the
        // new stages, and a failure while they are made adds none of them.
        std::vector<std::shared_ptr<ActionStage>> stages;
        asset->GetActionStages(stages);
        // A stage without actions could never start, and the queue would wait on it for ever.
        std::erase_if(stages, [](const auto& stage) { return stage->ActionQueue.empty(); });
        // The stages already queued go on playing for the quests they came with: a cutscene that joins another's
        // must not take its rewards, timers and reports from it.
        for (const auto& stage : stages)
            stage->ParentQuest = parent;
        StageQueue.insert(StageQueue.end(), stages.begin(), stages.end());
        // Covers the whole queue, because stages added by `PlayBuiltIn` come without an owner.
        for (const auto& stage : StageQueue)
            stage->ActionOwner = this;
    } catch (const std::exception& failure) {
        engine::Log("{}", failure.what());
        return false;
    }
    return true;
}

// True means that the asset was read, not that something plays: an asset whose stages have no
// actions also gives true.
bool ActionManager::PlayQuestObject(const Asset<QuestObject>& asset, std::shared_ptr<Quest> parent, bool clear)
{
    if (!ReadFromScriptableObject(asset, std::move(parent), clear))
        return false;
    Start();
    return true;
}

namespace {

// Wraps one action made in code in a stage of its own. A quest with the id "q7" and the suffix
// "_final_start_action" gives the name "q7_final_start_action"; without a quest the name is the
// suffix alone.
template <class A>
std::shared_ptr<ActionStage> FinalStage(const std::shared_ptr<Quest>& quest, const char* suffix)
{
    auto stage = std::make_shared<ActionStage>();
    // Set before `Create`, so that the action can already find its quest through the stage.
    stage->ParentQuest = quest;
    stage->Name = stage->xmlName = (quest ? quest->Id : std::string()) + suffix;
    const auto action = std::make_shared<A>();
    action->Create(quest, stage);
    stage->Add(action);
    return stage;
}

} // namespace

// Only queues the stage; it plays when its turn comes or when `Start` is called.
void ActionManager::AddQuestStartFinalActions(std::shared_ptr<Quest> quest)
{
    Runner()->StageQueue.push_back(FinalStage<ActionShowSpeedupWindow>(quest, "_final_start_action"));
}

void ActionManager::AddQuestFinishFinalActions(std::shared_ptr<Quest> quest)
{
    auto stage = FinalStage<ActionTrackQuestCompleted>(quest, "_final_finish_action");
    stage->Owner = ActionStage::StageType::Final;
    Runner()->StageQueue.push_back(std::move(stage));
}

// Playing

bool ActionManager::Start()
{
    // Starts the front stage only. `Advance` and `NextStage` call this again for each following
    // stage.
    const auto runner = Runner();
    if (runner->StageQueue.empty())
        return false;
    runner->StageQueue.front()->Start();
    runner->running = true;
    return true;
}

// When the last stage leaves, `running` stays true for one more frame; the next call finds the
// queue empty and stops. A pause holds back that ending too.
void ActionManager::Update()
{
    if (!running || _isPaused)
        return;
    if (StageQueue.empty()) {
        Stop();
        return;
    }
    Advance();
}

void ActionManager::Advance()
{
    // Every running stage plays; at most one finished stage leaves the queue in a frame.
    for (size_t i = 0; i < StageQueue.size(); ++i) {
        // The copy keeps the stage alive if one of its actions clears the queue. The loop goes by
        // index and asks for the size each round, because an update may also add stages, which
        // would invalidate iterators.
        const std::shared_ptr<ActionStage> stage = StageQueue[i];
        if (!stage->IsRunning)
            continue;
        stage->Update();
        if (!stage->IsFinished)
            continue;
        // An action may have changed the queue meanwhile.
        if (const auto found = std::ranges::find(StageQueue, stage); found != StageQueue.end())
            StageQueue.erase(found);
        // With A and B queued, A's end moves B to the front and starts it; B gets its first update
        // from here in the next frame. Returning at once also avoids going on with an index that
        // the removal has shifted.
        Start();
        return;
    }
}

// Without a runner there is nothing to stop, and that counts as success.
bool ActionManager::Stop()
{
    if (const auto runner = Instance())
        runner->StopQueue();
    return true;
}

void ActionManager::StopQueue()
{
    // Emptied first, so listeners and callbacks find no old stages in the queue. `running` is
    // lowered only after them, so `IsRunning` still says true while they run.
    StageQueue.clear();
    ActionHideCutScene::PutAwayLeftovers();
    OnQueueFinished.Raise();
    // Callbacks added while these run are dropped with them.
    const std::vector<Action> callbacks = std::exchange(OnFinishCallback, {});
    for (const Action& callback : callbacks)
        if (callback)
            callback();
    OnFinishCallback.clear();
    running = false;
    // Saving comes last, after the callbacks have made their changes.
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll(false);
}

// A callback serves one ending: it runs at the next `StopQueue` and is then forgotten. An empty
// one is accepted and skipped.
void ActionManager::AddOnFinishCallback(Action callback)
{
    OnFinishCallback.push_back(std::move(callback));
}

void ActionManager::NextStage()
{
    const auto runner = Runner();
    if (!runner->StageQueue.empty()) {
        // Held by a copy, since the forced end may change the queue. Removal goes by value for the
        // same reason: it finds the stage wherever it now is, or does nothing if it has gone.
        const std::shared_ptr<ActionStage> first = runner->StageQueue.front();
        first->ForceFinish();
        std::erase(runner->StageQueue, first);
    }
    // Unlike `Advance`, which leaves the ending to the next frame, a skip of the last stage stops
    // the queue at once.
    if (!runner->StageQueue.empty())
        Start();
    else
        Stop();
}

// Force-finishes the front stage's actions in order, up to the first of the given type. With a
// walk, a text, an `ActionHideText` and a reward, asking for `ActionHideText` ends the first two
// and leaves the others to play. If no action has that type, all of them are ended.
void ActionManager::FinishActionYetNotFoundType(const std::type_info& actionType)
{
    const auto runner = Instance();
    if (!runner || runner->StageQueue.empty())
        return;
    // A copy: force-finishing an action may change the list.
    const auto actions = runner->StageQueue.front()->ActionQueue;
    for (const auto& action : actions) {
        const ActionBase& kind = *action;
        // Matches the exact type only; an action derived from it does not stop the loop.
        if (typeid(kind) == actionType)
            return;
        // One completed action leaves the stage per frame; the others wait for that and are done with.
        if (!action->IsCompleted())
            action->ForceFinish();
    }
}

// The hiding action itself is not forced, so it still plays in the normal way.
void ActionManager::SkipDialogActions()
{
    FinishActionYetNotFoundType(typeid(ActionHideText));
}

// Stops updates only; the queue and each stage's progress stay as they are.
void ActionManager::Pause(bool value)
{
    Runner()->_isPaused = value;
}

// Built-in dialogues

void ActionManager::PlayBuiltIn(const Asset<QuestObject>& asset)
{
    if (!asset) {
        engine::LogWarning("ActionManager: a built-in dialogue is not set");
        return;
    }
    std::vector<std::shared_ptr<ActionStage>> stages;
    asset->GetActionStages(stages);
    std::erase_if(stages, [](const auto& stage) { return stage->ActionQueue.empty(); });
    if (stages.empty())
        return;
    StageQueue.insert(StageQueue.end(), stages.begin(), stages.end());
    stages.front()->Start();
}

void ActionManager::ShowFirstOpenDebrisDialog()
{
    const auto runner = Runner();
    // Set before the dialogue's first stage starts.
    UICharacterDialogueWindow::showFlag = true;
    runner->PlayBuiltIn(runner->ShowFirstOpenDebris);
    runner->running = true;
}

// Fetches the dialogue anew on each call. On failure the one stored earlier is kept.
bool ActionManager::TryGetDialogWithDezoConfig()
{
    const auto asset = std::dynamic_pointer_cast<QuestObject>(
        AssetBundlesLoader::GetActionAsset(ACTION_SCRIPTABLE_PATH, DIALOG_WITH_DEZO));
    if (!asset)
        return false;
    Runner()->ShowDialogWithDezoLevel3 = asset;
    return true;
}

void ActionManager::StartDialogWithDezoLevel3()
{
    // Leaves `running` alone when the dialogue cannot be loaded.
    if (!TryGetDialogWithDezoConfig())
        return;
    const auto runner = Runner();
    runner->running = true;
    runner->PlayBuiltIn(runner->ShowDialogWithDezoLevel3);
}

// Points the match nodes of the dialogue's first stage, and the player's current level, at the
// highest level reached. With a current level of 5 and a highest of 8, both become 8. Without such
// a node the progress is not touched.
void ActionManager::StartAtHighestLevel(const Asset<QuestObject>& dialogue)
{
    if (!dialogue || dialogue->stage.empty() || !dialogue->stage.front() || !StorageController::HasInstance() ||
        !StorageController::Instance()->HasProgress())
        return;
    ProgressData& progress = StorageController::Instance()->Progress();
    for (const auto& node : dialogue->stage.front()->action) {
        if (const auto level = std::dynamic_pointer_cast<StartMatch3Node>(node)) {
            progress.Match3Level = progress.MaxMatch3Level;
            // This changes the loaded asset's node, not an action, so it has to happen before
            // `PlayBuiltIn` asks the asset for its stages.
            level->Level = progress.MaxMatch3Level;
        }
    }
}

// A coroutine: only the path with user input and a Facebook login can wait over several frames;
// the others play their dialogue straight away.
Routine ActionManager::StartInputDialogStageLevel8(bool userInput)
{
    Ref<ActionManager> runner = Runner();
    runner->running = true;
    StartAtHighestLevel(runner->InputDialogStageLevel7);
    StartAtHighestLevel(runner->InputDialogStageLevel8);
    if (StorageController::HasInstance() && StorageController::Instance()->HasProgress())
        StorageController::Instance()->Progress().EverShowInputDialog = true;
    if (!userInput) {
        runner->PlayBuiltIn(runner->InputDialogStageLevel8);
        co_return;
    }
    if (FacebookActions::IsFacebookLoggedIn()) {
        // The dialogue greets the player by the profile's first name when it comes; a refused request, or one that
        // does not answer in time, lets it play with the name the player gave or the word that stands for it.
        const int failures = FacebookActions::MyProfileFailures();
        // Taken from the unscaled clock, so a slowed or stopped game time does not stretch the
        // wait: begun at 100, it ends by 110. The failure count is read before the request, so a
        // refusal that comes at once is noticed too.
        const double deadline = engine::Time::UnscaledNow() + ProfileWaitSeconds;
        FacebookActions::GetMyFacebookProfile(false);
        while (FacebookActions::userProfileIsEmpty() && FacebookActions::MyProfileFailures() == failures &&
               engine::Time::UnscaledNow() < deadline)
            co_await engine::NextFrame();
    }
    // The component may have been destroyed during the wait.
    if (!runner)
        co_return;
    runner->PlayBuiltIn(runner->InputDialogStageLevel7);
    // Raised again because an `Update` during the wait may have found the queue empty and stopped
    // it.
    runner->running = true;
}
