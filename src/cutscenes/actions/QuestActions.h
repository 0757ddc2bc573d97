// The actions by which the story moves the meta game on: quests announced and reported, journal entries, trainings
// and achievements unlocked, the journal opened, tutorial steps shown and taken away.
#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"
#include "player/SoftCurrencyType.h"
#include "server/services/AchievementIds.h"

class UIAreaRewardPopup;
class UIGameFUEWindow;
class UIQuestJournalWindow;
class UIQuestNotification;

/// The older quest step, which no node makes.
class ActionAddQuest : public ActionBase {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    std::string newQuestName;
};

/// Announces a quest with the town screen's banner and goes on at once.
class ActionAddQuestNotification : public ActionBase {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    ENGINE_NESTED_ENUM(AnimationType, Left, Right);

    void Start() override;
    void ForceFinish() override;

    std::string newQuestName;
    float duration = 0;
    AnimationType animationType = AnimationType::Left;

private:
    Ref<UIQuestNotification> _questNotification;
};

/// Reports the stage's quest as done to analytics; also the closing action of a finished quest. A stage without a
/// quest reports nothing.
class ActionTrackQuestCompleted : public ActionBase {
public:
    void Start() override;
    void ForceFinish() override;

private:
    void Track();
};

/// Unlocks a journal entry, also when skipped.
class ActionUnlock : public ActionBase {
public:
    void Start() override;
    void ForceFinish() override;

protected:
    virtual void Unlock() = 0;
};

struct UnlockStoryPhotoFields {
    std::string photoId;
};

class ActionUnlockStoryPhoto : public ActionUnlock, public UnlockStoryPhotoFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;

protected:
    void Unlock() override;
};

struct UnlockJournalFriendFields {
    std::string friendId;
};

class ActionUnlockJournalFriend : public ActionUnlock, public UnlockJournalFriendFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;

protected:
    void Unlock() override;
};

class ActionUnlockTrainingItem : public ActionUnlock {
public:
    std::string TrainingItemKey;

protected:
    void Unlock() override;
};

struct UnlockAchievementFields {
    AchievementIds achievementId = AchievementIds::CompleteTutorial;
};

/// Reports an achievement, when the achievements are kept.
class ActionUnlockAchievement : public ActionUnlock, public UnlockAchievementFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;

protected:
    void Unlock() override;
};

struct UnlockAnimalAreaJournalFields {
    std::string areaId;
    int rewardValue = 0;
    SoftCurrencyType currencyType = SoftCurrencyType::Stars;
};

/// Unlocks an animal area in the journal and shows its reward popup, waiting until it closes.
class ActionUnlockAnimalAreaJournal : public ActionBase, public UnlockAnimalAreaJournalFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    /// A skipped step still unlocks and shows the popup, unless it had already done so.
    void ForceFinish() override;

private:
    void UnlockAndShow();

    Ref<UIAreaRewardPopup> areaRewardPopup;
};

struct OpenJournalFields {
    bool openJournal = false;
};

/// Asks the town screen to open the journal; it waits while the journal is open unless `openJournal` is off.
class ActionOpenJournal : public ActionBase, public OpenJournalFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Update() override;

private:
    Ref<UIQuestJournalWindow> journalWindow;
};

/// Opens the journal on one tab and waits until the player closes it.
class ActionOpenJournalTab : public ActionBase {
public:
    void Start() override;
    void Update() override;

protected:
    virtual void OpenTab(UIQuestJournalWindow& journal) = 0;

private:
    Ref<UIQuestJournalWindow> window;
};

/// On the animal areas' tab.
class ActionOpenAnimalQuests : public ActionOpenJournalTab {
protected:
    void OpenTab(UIQuestJournalWindow& journal) override;
};

/// On the quests' tab.
class ActionOpenQuests : public ActionOpenJournalTab {
protected:
    void OpenTab(UIQuestJournalWindow& journal) override;
};

/// Shows a step of the town tutorial; it waits for the step when asked to.
class ActionShowFUE : public ActionBase {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Finish() override;
    /// A skipped step is still shown, unless it had been shown already.
    void ForceFinish() override;

    std::string _stageName;
    bool shouldWaitForFinishFUE = false;

private:
    /// The window, opened on the step; none when there is no tutorial window.
    Ref<UIGameFUEWindow> ShowStep();

    Ref<UIGameFUEWindow> _fueWindow;
    bool _waiting = false;
};

/// Takes a step of the town tutorial away.
class ActionHideFUE : public ActionBase {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void ForceFinish() override;

    std::string _stageName;

private:
    void Unload();

    Ref<UIGameFUEWindow> _fueWindow;
};

/// "addquest": kept for old files; it makes no action.
class AddQuestNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<AddQuestNode>& type);

    std::string Type() const override { return "addquest"; }

    std::string newQuestName;
};

/// "addquestnotification": a stored `ActionAddQuestNotification`.
class AddQuestNotificationNode : public ActionNode {
public:
    ENGINE_NESTED_ENUM(AnimationType, Left, Right);

    static void Describe(engine::TypeBuilder<AddQuestNotificationNode>& type);

    std::string Type() const override { return "addquestnotification"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string newQuestName;
    float duration = 0;
    AnimationType animationType = AnimationType::Left;
};

/// A stored `ActionTrackQuestCompleted`, which always reports the stage's own quest. No kind word of its own.
class TrackQuestCompletedNode : public StoredAction<ActionTrackQuestCompleted, NoStoredFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<TrackQuestCompletedNode>& type);

    /// Not used.
    std::string QuestID;
    bool UseParentQuest = false;
};

/// "unlockanimalareajournal": a stored `ActionUnlockAnimalAreaJournal`.
class UnlockAnimalAreaJournalNode : public StoredAction<ActionUnlockAnimalAreaJournal, UnlockAnimalAreaJournalFields> {
public:
    static void Describe(engine::TypeBuilder<UnlockAnimalAreaJournalNode>& type);

    std::string Type() const override { return "unlockanimalareajournal"; }
};

/// "unlockachievement": a stored `ActionUnlockAchievement`.
class UnlockAchievementNode : public StoredAction<ActionUnlockAchievement, UnlockAchievementFields> {
public:
    static void Describe(engine::TypeBuilder<UnlockAchievementNode>& type);

    std::string Type() const override { return "unlockachievement"; }
};

/// "unlockstoryphoto": a stored `ActionUnlockStoryPhoto`.
class UnlockStoryPhotoNode : public StoredAction<ActionUnlockStoryPhoto, UnlockStoryPhotoFields> {
public:
    static void Describe(engine::TypeBuilder<UnlockStoryPhotoNode>& type);

    std::string Type() const override { return "unlockstoryphoto"; }
};

/// "unlockjournalfriend": a stored `ActionUnlockJournalFriend`.
class UnlockJournalFriendNode : public StoredAction<ActionUnlockJournalFriend, UnlockJournalFriendFields> {
public:
    static void Describe(engine::TypeBuilder<UnlockJournalFriendNode>& type);

    std::string Type() const override { return "unlockjournalfriend"; }
};

/// "unlocktrainingitem": a stored `ActionUnlockTrainingItem`.
class UnlockTrainingItemNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<UnlockTrainingItemNode>& type);

    std::string Type() const override { return "unlocktrainingitem"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string trainingItemKey;
};

/// "openJournal": a stored `ActionOpenJournal`.
class OpenJournalNode : public StoredAction<ActionOpenJournal, OpenJournalFields> {
public:
    static void Describe(engine::TypeBuilder<OpenJournalNode>& type);

    std::string Type() const override { return "openJournal"; }
};

/// A stored `ActionOpenAnimalQuests`, with no kind word of its own. It does not pass `DoNotWaitForFinish` on.
class OpenAnimalQuestsNode : public StoredAction<ActionOpenAnimalQuests, NoStoredFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<OpenAnimalQuestsNode>& type);
};

/// A stored `ActionOpenQuests`, with no kind word of its own. It does not pass `DoNotWaitForFinish` on.
class OpenQuestsNode : public StoredAction<ActionOpenQuests, NoStoredFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<OpenQuestsNode>& type);
};

/// "showfue": a stored `ActionShowFUE`. It does not pass `DoNotWaitForFinish` on.
class ShowFueNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<ShowFueNode>& type);

    std::string Type() const override { return "showfue"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string stageName;
    bool shouldWaitForFinish = false;
};

/// A stored `ActionHideFUE`; its kind word is that of `ShowFueNode`. It does not pass `DoNotWaitForFinish` on.
class HideFueNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<HideFueNode>& type);

    std::string Type() const override { return "showfue"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string stageName;
};
