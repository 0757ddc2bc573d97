/*
 * Turns stored quest, unlock, journal and tutorial nodes into cutscene actions and runs them
 * against the quest system, the journal and the UI windows. A node's described fields reach its
 * action through GetAction, while the older XML form fills most actions directly through ReadXml.
 * Start() does the work and then either finishes at once or leaves the end to Update(), a popup
 * callback or a window event. ForceFinish() handles a skipped step, and most kinds still apply
 * their effect there. Windows and controllers are looked up when a step runs, and a missing one
 * generally turns its part of the step into a no-op.
 */
#include "cutscenes/actions/QuestActions.h"

#include "analytics/AnalyticsController.h"
#include "cutscenes/ActionXmlReader.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "player/ProgressData.h"
#include "quests/Quest.h"
#include "quests/QuestPack.h"
#include "quests/QuestSystem.h"
#include "quests/areas/UIAreaRewardPopup.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "quests/journal/JournalController.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "quests/notification/UIQuestNotification.h"
#include "quests/training/TrainingController.h"
#include "social/Achievements.h"
#include "town/map/CameraController.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

// ActionNode is named as the base also for the nodes that derive from it through StoredAction.
ENGINE_TYPE(AddQuestNode, ActionNode);
ENGINE_TYPE(AddQuestNotificationNode, ActionNode);
ENGINE_TYPE(TrackQuestCompletedNode, ActionNode);
ENGINE_TYPE(UnlockAnimalAreaJournalNode, ActionNode);
ENGINE_TYPE(UnlockAchievementNode, ActionNode);
ENGINE_TYPE(UnlockStoryPhotoNode, ActionNode);
ENGINE_TYPE(UnlockJournalFriendNode, ActionNode);
ENGINE_TYPE(UnlockTrainingItemNode, ActionNode);
ENGINE_TYPE(OpenJournalNode, ActionNode);
ENGINE_TYPE(OpenAnimalQuestsNode, ActionNode);
ENGINE_TYPE(OpenQuestsNode, ActionNode);
ENGINE_TYPE(ShowFueNode, ActionNode);
ENGINE_TYPE(HideFueNode, ActionNode);

namespace {

// Holds one entry for each node type registered above. The group doesn't always follow the class
// name: the completed-quest report is under ANALYTICS and the achievement under OTHER.
const NodeGroupAttribute groups[] = {
    NodeGroupAttribute::File<AddQuestNode>(NodeGroupAttribute::GroupConstants::QUESTS),
    NodeGroupAttribute::File<AddQuestNotificationNode>(NodeGroupAttribute::GroupConstants::QUESTS),
    NodeGroupAttribute::File<TrackQuestCompletedNode>(NodeGroupAttribute::GroupConstants::ANALYTICS),
    NodeGroupAttribute::File<UnlockAnimalAreaJournalNode>(NodeGroupAttribute::GroupConstants::JOURNAL),
    NodeGroupAttribute::File<UnlockAchievementNode>(NodeGroupAttribute::GroupConstants::OTHER),
    NodeGroupAttribute::File<UnlockStoryPhotoNode>(NodeGroupAttribute::GroupConstants::JOURNAL),
    NodeGroupAttribute::File<UnlockJournalFriendNode>(NodeGroupAttribute::GroupConstants::JOURNAL),
    NodeGroupAttribute::File<UnlockTrainingItemNode>(NodeGroupAttribute::GroupConstants::TRAINING),
    NodeGroupAttribute::File<OpenJournalNode>(NodeGroupAttribute::GroupConstants::JOURNAL),
    NodeGroupAttribute::File<OpenAnimalQuestsNode>(NodeGroupAttribute::GroupConstants::JOURNAL),
    NodeGroupAttribute::File<OpenQuestsNode>(NodeGroupAttribute::GroupConstants::JOURNAL),
    NodeGroupAttribute::File<ShowFueNode>(NodeGroupAttribute::GroupConstants::FUE),
    NodeGroupAttribute::File<HideFueNode>(NodeGroupAttribute::GroupConstants::FUE),
};

// Sent as the `taskActionId` of every completed-quest report.
constexpr char QuestPassed[] = "passed";

// Looks a window up by its name id and gives it as type W. The main controller must exist by then;
// the result can be null, so callers test it before use.
template <class W>
Ref<W> Window(const std::string& nameId)
{
    return UIMainController::Instance()->GetWindow<W>(nameId);
}

// Null while there is no game controller. The unlocks then do nothing, but their actions still
// finish.
std::shared_ptr<JournalController> Journal()
{
    const Ref<GameController> game = GameController::Instance();
    return game ? game->Journal() : nullptr;
}

} // namespace

// Nodes

void AddQuestNode::Describe(engine::TypeBuilder<AddQuestNode>& type)
{
    ENGINE_FIELDS(type, newQuestName);
}

void AddQuestNotificationNode::Describe(engine::TypeBuilder<AddQuestNotificationNode>& type)
{
    ENGINE_FIELDS(type, newQuestName, duration, animationType);
}

std::shared_ptr<ActionBase> AddQuestNotificationNode::GetAction(const std::shared_ptr<ActionStage>& /*stage*/) const
{
    const auto action = Make<ActionAddQuestNotification>();
    action->newQuestName = newQuestName;
    action->duration = duration;
    // The node and the action each declare their own AnimationType, and the cast carries over only
    // the number. Both must list Left and Right in the same order, or stored banners would come in
    // from the other side.
    action->animationType = static_cast<ActionAddQuestNotification::AnimationType>(animationType);
    return action;
}

void TrackQuestCompletedNode::Describe(engine::TypeBuilder<TrackQuestCompletedNode>& type)
{
    // Both fields are described, but neither reaches the report: Track() takes its quest from
    // ParentQuest().
    ENGINE_FIELDS(type, QuestID, UseParentQuest);
}

void UnlockAnimalAreaJournalNode::Describe(engine::TypeBuilder<UnlockAnimalAreaJournalNode>& type)
{
    ENGINE_FIELDS(type, areaId, rewardValue, currencyType);
}

void UnlockAchievementNode::Describe(engine::TypeBuilder<UnlockAchievementNode>& type)
{
    ENGINE_FIELDS(type, achievementId);
}

void UnlockStoryPhotoNode::Describe(engine::TypeBuilder<UnlockStoryPhotoNode>& type)
{
    ENGINE_FIELDS(type, photoId);
}

void UnlockJournalFriendNode::Describe(engine::TypeBuilder<UnlockJournalFriendNode>& type)
{
    ENGINE_FIELDS(type, friendId);
}

void UnlockTrainingItemNode::Describe(engine::TypeBuilder<UnlockTrainingItemNode>& type)
{
    ENGINE_FIELDS(type, trainingItemKey);
}

std::shared_ptr<ActionBase> UnlockTrainingItemNode::GetAction(const std::shared_ptr<ActionStage>& /*stage*/) const
{
    // Copied by hand because the node and the action share no fields struct, and the two names
    // differ in their first letter.
    const auto action = Make<ActionUnlockTrainingItem>();
    action->TrainingItemKey = trainingItemKey;
    return action;
}

void OpenJournalNode::Describe(engine::TypeBuilder<OpenJournalNode>& type)
{
    ENGINE_FIELDS(type, openJournal);
}

void OpenAnimalQuestsNode::Describe(engine::TypeBuilder<OpenAnimalQuestsNode>& /*type*/) {}

void OpenQuestsNode::Describe(engine::TypeBuilder<OpenQuestsNode>& /*type*/) {}

void ShowFueNode::Describe(engine::TypeBuilder<ShowFueNode>& type)
{
    ENGINE_FIELDS(type, stageName, shouldWaitForFinish);
}

std::shared_ptr<ActionBase> ShowFueNode::GetAction(const std::shared_ptr<ActionStage>& /*stage*/) const
{
    // False keeps the node's general wait flag from being copied. Whether this step holds up the
    // cutscene is decided by `shouldWaitForFinish` alone.
    const auto action = Make<ActionShowFUE>(false);
    action->_stageName = stageName;
    action->shouldWaitForFinishFUE = shouldWaitForFinish;
    return action;
}

void HideFueNode::Describe(engine::TypeBuilder<HideFueNode>& type)
{
    ENGINE_FIELDS(type, stageName);
}

std::shared_ptr<ActionBase> HideFueNode::GetAction(const std::shared_ptr<ActionStage>& /*stage*/) const
{
    const auto action = Make<ActionHideFUE>(false);
    action->_stageName = stageName;
    return action;
}

// Quests

void ActionAddQuestNotification::Start()
{
    ActionBase::Start();
    const auto quests = QuestSystem::HasInstance() ? QuestSystem::Instance() : nullptr;
    // Without a quest system, or with a name it doesn't know, the quest is null and no banner is
    // looked up.
    const std::shared_ptr<Quest> quest = quests ? quests->GetQuestByName(newQuestName) : nullptr;
    const Ref<UIGameWindow> game = Window<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
    if (quest && game && game->questNotification)
        _questNotification = game->questNotification->GetComponent<UIQuestNotification>();
    // The last argument is true for Right and false for Left.
    if (_questNotification)
        _questNotification->ShowNotification(quest, duration, animationType == AnimationType::Right);
    // Finishes whether or not a banner was shown, so a missing quest or window can't hold up the
    // cutscene.
    Finish();
}

void ActionAddQuestNotification::ForceFinish()
{
    // The camera's target is reset before the banner is shown. Start() then runs in full and also
    // finishes the action, so the base ForceFinish() isn't called here.
    if (const Ref<CameraController> camera = CameraController::Instance())
        camera->ResetTargetTransform();
    Start();
}

void ActionTrackQuestCompleted::Start()
{
    ActionBase::Start();
    Track();
    Finish();
}

void ActionTrackQuestCompleted::ForceFinish()
{
    // Start() sends the report itself, so a forced end sends it only for a step that was still
    // waiting to run. This keeps one quest from being reported twice.
    if (ForceFinishWasWaiting())
        Track();
}

void ActionTrackQuestCompleted::Track()
{
    const std::shared_ptr<Quest> quest = ParentQuest();
    if (!AnalyticsController::HasInstance() || !quest)
        return;
    const auto pack = quest->GetCurrentPack();
    TrackQuestData record;
    record.taskId = quest->Id;
    record.taskType = quest->QuestLine;
    record.taskActionId = QuestPassed;
    record.currencySpent = quest->PriceCurrency;
    // True only when the quest has a pack and nothing in it is available any more. A pack with one
    // available quest gives false, one with none gives true, and a quest without a pack gives
    // false.
    record.locationUnlocked = pack && !pack->AnyAvailableQuest();
    // The balance is read at the moment of the report, while the amount spent above is the quest's
    // listed price.
    record.currencyBalance = GameController::GetProgress().Currency();
    AnalyticsController::TrackQuestComplete(record);
}

// Unlocks

void ActionUnlock::Start()
{
    // The shared course of the unlocks: a kind supplies only Unlock(), which must complete its
    // work in the call, because the action finishes right after it.
    ActionBase::Start();
    Unlock();
    Finish();
}

void ActionUnlock::ForceFinish()
{
    // Unlocks only if Start() hadn't already done it.
    if (ForceFinishWasWaiting())
        Unlock();
}

void ActionUnlockStoryPhoto::Unlock()
{
    if (const auto journal = Journal())
        journal->UnlockStoryPhoto(photoId);
}

void ActionUnlockJournalFriend::Unlock()
{
    if (const auto journal = Journal())
        journal->UnlockJournalFriend(friendId);
}

void ActionUnlockTrainingItem::Unlock()
{
    if (const auto training = TrainingController::Instance())
        training->UnlockTrainingItem(TrainingItemKey);
}

void ActionUnlockAchievement::Unlock()
{
    // Instance() is called only after HasInstance() confirms there is one; otherwise the
    // achievement goes unreported.
    if (Achievements::HasInstance())
        Achievements::Instance()->TryReportAchievement(achievementId);
}

void ActionUnlockAnimalAreaJournal::Start()
{
    // There is no Finish() here: UnlockAndShow() ends the action, either at once or through the
    // popup's callback.
    ActionBase::Start();
    UnlockAndShow();
}

void ActionUnlockAnimalAreaJournal::ForceFinish()
{
    if (ForceFinishWasWaiting())
        UnlockAndShow();
}

void ActionUnlockAnimalAreaJournal::UnlockAndShow()
{
    // The unlock comes before any window is looked up, so the area is unlocked even when the popup
    // can't be shown.
    if (const auto journal = Journal())
        journal->UnlockAnimalArea(areaId);
    const Ref<UIGameWindow> game = Window<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
    if (game)
        game->UpdateMatch3Button();
    areaRewardPopup = Window<UIAreaRewardPopup>(UIConstants::POPUP_AREA_REWARD);
    // This action has no Update() of its own to end it, so without a popup it must finish here or
    // the cutscene would wait for a callback that never comes.
    if (!areaRewardPopup) {
        Finish();
        return;
    }
    // The popup gets its area and reward before it opens.
    areaRewardPopup->SetData(areaId, rewardValue, currencyType);
    // The popup can outlive the action. The callback holds only a weak pointer, so it neither
    // keeps the action alive nor touches one that is gone.
    std::weak_ptr<ActionBase> self = weak_from_this();
    areaRewardPopup->OpenPopup(
        [self](PopupCallbackParameters) {
            if (const auto action = self.lock())
                action->Finish();
        },
        false);
}

// The journal

void ActionOpenJournal::Start()
{
    ActionBase::Start();
    // Kept in a member because Update() watches this window to learn when the journal has closed.
    journalWindow = Window<UIQuestJournalWindow>(UIConstants::WINDOW_JOURNAL);
    const Ref<UIGameWindow> game = Window<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
    if (journalWindow && game)
        game->OpenJournal();
    // `openJournal` doesn't decide whether the journal opens, as that was requested above. It
    // decides whether the action waits: false finishes now, true leaves the end to Update().
    if (!openJournal)
        Finish();
}

void ActionOpenJournal::Update()
{
    if (!journalWindow || journalWindow->IsWindowCompletelyClosed())
        Finish();
}

void ActionOpenJournalTab::Start()
{
    ActionBase::Start();
    window = Window<UIQuestJournalWindow>(UIConstants::WINDOW_JOURNAL);
    // Returns without finishing; the next Update() sees the null window and ends the action.
    if (!window)
        return;
    window->OpenWindow();
    // The window is opened first, then the derived kind picks the tab.
    OpenTab(*window);
}

void ActionOpenJournalTab::Update()
{
    if (!window || window->IsWindowCompletelyClosed())
        Finish();
}

void ActionOpenAnimalQuests::OpenTab(UIQuestJournalWindow& journal)
{
    journal.OpenAnimalAreaTab(true);
}

void ActionOpenQuests::OpenTab(UIQuestJournalWindow& journal)
{
    journal.OpenQuestTab(true);
}

// Tutorial steps

Ref<UIGameFUEWindow> ActionShowFUE::ShowStep()
{
    // Opens the window before loading the step into it. Without a window nothing is loaded and the
    // result is null.
    const Ref<UIGameFUEWindow> fue = Window<UIGameFUEWindow>(UIConstants::WINDOW_GAME_FUE);
    if (fue) {
        fue->OpenWindow();
        fue->LoadFUE(_stageName);
    }
    return fue;
}

void ActionShowFUE::Start()
{
    ActionBase::Start();
    // Listens before the step loads: a step that cannot be shown closes its window at once.
    _fueWindow = Window<UIGameFUEWindow>(UIConstants::WINDOW_GAME_FUE);
    // With no wait wanted, or no window to listen to, the step is shown without a listener and the
    // action ends at once.
    if (!shouldWaitForFinishFUE || !_fueWindow) {
        ShowStep();
        Finish();
        return;
    }
    // Set before ShowStep(), which may complete the step at once and so call Finish() from inside.
    // Finish() removes the listener only while `_waiting` is true; set later, the flag would leave
    // the listener attached and stay true on a finished action.
    _waiting = true;
    _fueWindow->OnFUEComplete.Add(this, &ActionShowFUE::Finish);
    ShowStep();
}

void ActionShowFUE::Finish()
{
    // This method is itself the listener, so the removal below can happen while OnFUEComplete is
    // firing. Clearing `_waiting` makes a repeated call leave the event alone.
    ActionBase::Finish();
    if (_waiting && _fueWindow)
        _fueWindow->OnFUEComplete.Remove(this, &ActionShowFUE::Finish);
    _waiting = false;
}

void ActionShowFUE::ForceFinish()
{
    // A step skipped before it ran is shown without adding a listener, as nothing waits for its
    // completion any more.
    if (ForceFinishWasWaiting()) {
        ShowStep();
        return;
    }
    // A step already shown stays; the cutscene no longer waits for it.
    if (_waiting && _fueWindow)
        _fueWindow->OnFUEComplete.Remove(this, &ActionShowFUE::Finish);
    _waiting = false;
}

void ActionHideFUE::Start()
{
    ActionBase::Start();
    Unload();
    Finish();
}

void ActionHideFUE::ForceFinish()
{
    // The step is unloaded on every forced end, whether or not Start() had already done so.
    ActionBase::ForceFinish();
    Unload();
}

void ActionHideFUE::Unload()
{
    _fueWindow = Window<UIGameFUEWindow>(UIConstants::WINDOW_GAME_FUE);
    if (_fueWindow)
        _fueWindow->UnloadFUE(_stageName);
}

bool ActionAddQuest::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                             const std::shared_ptr<ActionStage>& stage)
{
    // The reader ties each XML name to a member, and ReadXmlFields() then fills the members from
    // the subtree. The other ReadXml methods below work the same way, and none of them uses the
    // parent quest.
    ActionXmlReader reader;
    reader.Field("name", newQuestName);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionAddQuestNotification::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                         const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Field("name", newQuestName).Field("duration", duration).Field("animationtype", animationType);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionUnlockAnimalAreaJournal::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                            const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // Only the area is read. `rewardValue` and `currencyType` keep their defaults, so a popup from
    // this form is given 0 and Stars.
    reader.Field("areaid", areaId);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionUnlockAchievement::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                      const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Field("achievementid", achievementId);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionUnlockStoryPhoto::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                     const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Field("photoid", photoId);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionUnlockJournalFriend::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                        const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Field("friendid", friendId);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionOpenJournal::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // This name has a capital J, like the node's kind word, while the other names read here are
    // all lower case.
    reader.Field("openJournal", openJournal);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionShowFUE::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                            const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // `shouldWaitForFinishFUE` isn't read, so it keeps its default of false and a step from this
    // form finishes as soon as it is shown.
    reader.Field("stagename", _stageName);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionHideFUE::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                            const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Field("stagename", _stageName);
    return ReadXmlFields(subtree, stage, reader);
}
