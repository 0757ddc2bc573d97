#pragma once

#include "core/Basics.h"
#include "core/pools/ObjectsPool.h"
#include "engine/data/OrderedMap.h"

class BaseQuestPack;
class Quest;
class QuestGroup;
class UIBaseJournalHelper;
class UIQuestElement;
class UIQuestJournal;

/// The quests of one pack as a list with an element for each quest group, kept under the group's id. Elements come
/// from a pool and go back to it when their group has nothing more to do.
class UIQuestsContainer : public Component {
public:
    static void Describe(TypeBuilder<UIQuestsContainer>& type);

    void Init(Ref<UIQuestJournal> questJournal);
    /// Another pack empties the list first. The hint panels look again either way.
    void SetQuestPack(std::shared_ptr<BaseQuestPack> questPack);
    /// Adds or refreshes an element for each group with a quest under way; a chapter day lists the running event
    /// packs' quests after its own.
    virtual void AddAvalailableQuests(bool needAnimation);
    void AddQuestElement(const std::shared_ptr<QuestGroup>& group, bool needAnimation);
    void AddNewQuest(const std::shared_ptr<QuestGroup>& group) { AddQuestElement(group, false); }
    void AddBuildingQuests(bool /*needAnimation*/) {}
    void RemoveAllQuests();
    /// Every group of the story that has no quest under way leaves, with its animation.
    void RemoveCompletedQuests();
    void RemoveQuestElement(const std::shared_ptr<QuestGroup>& group, bool needAnimation);
    void RemoveQuestElement(const std::shared_ptr<Quest>& quest, bool needAnimation);
    void RemoveElement(Ref<UIQuestElement> element);
    void UpdateAllTexts();
    int GetCompletedQuestsCount() const;
    /// The list must not be empty.
    Ref<UIQuestElement> GetFirstQuestElement() const;
    /// The id must be listed.
    Ref<UIQuestElement> GetQuestElement(const std::string& questId) const;
    std::vector<std::shared_ptr<QuestGroup>> GetAvailableEventsQuestGroups() const;
    /// Gives an element back to the pool and hides it.
    void ReturnToPool(Ref<UIQuestElement> element);

    const std::shared_ptr<BaseQuestPack>& QuestPack() const { return questPack; }
    const Ref<UIQuestJournal>& ParentJournal() const { return parentJournal; }
    const engine::OrderedMap<std::string, Ref<UIQuestElement>>& Elements() const { return _list; }

    Ref<UIQuestElement> elementTemplate;
    Ref<SceneObject> elementsRoot;
    std::vector<Ref<UIBaseJournalHelper>> questsHelpers;

protected:
    engine::OrderedMap<std::string, Ref<UIQuestElement>> _list;
    std::vector<std::shared_ptr<QuestGroup>> _availableQuests;
    std::vector<std::shared_ptr<QuestGroup>> _availableEventsQuests;
    // Not read: the list works from the pack.
    std::vector<std::shared_ptr<QuestGroup>> _completedQuests;
    int _previosQuestsCount = 0;

private:
    std::shared_ptr<BaseQuestPack> questPack;
    Ref<UIQuestJournal> parentJournal;
    ObjectsPool<UIQuestElement> elementsPool;
};

/// The list of an animal area's quests, which never shows event quests.
class UIAnimalQuestsContainer : public UIQuestsContainer {
public:
    static void Describe(TypeBuilder<UIAnimalQuestsContainer>& type);

    void AddAvalailableQuests(bool needAnimation) override;
};
