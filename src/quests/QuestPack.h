#pragma once

#include "engine/data/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct XmlElement;
}

class ActionConditionBase;
struct Chapter;
class Quest;

/// The quests of one pack that share a group id. The quest screens show a group as one element, with the first of its
/// quests that is under way.
class QuestGroup {
public:
    explicit QuestGroup(std::string groupId) : _groupId(std::move(groupId)) {}

    const std::string& GroupId() const { return _groupId; }
    const std::vector<std::shared_ptr<Quest>>& Quests() const { return _quests; }

    /// The first quest that is available or building; null when none is.
    std::shared_ptr<Quest> GetAvalailableQuest() const;
    /// The first event quest that is available or building and does not start by itself; null when none is.
    std::shared_ptr<Quest> GetAvalailableEventsQuest() const;
    bool IsSingleQuestGroup() const { return _quests.size() == 1; }
    int GetGuestsCount() const { return static_cast<int>(_quests.size()); }
    int GetCompletedGuestsCount() const;
    bool GroupIsCompleted() const;
    void AddQuest(std::shared_ptr<Quest> quest) { _quests.push_back(std::move(quest)); }

private:
    std::string _groupId;
    std::vector<std::shared_ptr<Quest>> _quests;
};

/// A set of quests that open one another: a day of a chapter, an event pack or the quests of an animal area.
class BaseQuestPack {
public:
    virtual ~BaseQuestPack() = default;

    /// A pack of that kind read from its element.
    template <class T>
    static std::shared_ptr<T> Create(const engine::XmlElement& element)
    {
        auto pack = std::make_shared<T>();
        pack->ReadXml(element);
        return pack;
    }

    /// Reads the pack's own attributes, then its quests.
    virtual void ReadXml(const engine::XmlElement& element) = 0;
    /// Adds the quests that the pack's element holds, each made with this pack as its parent.
    virtual void ReadQuests(const engine::XmlElement& element) = 0;
    /// What names the pack in texts.
    virtual std::string GetTextId() const { return Id; }
    /// The groups that have a quest available or building.
    virtual std::vector<std::shared_ptr<QuestGroup>> GetAvailableQuestGroups() const;

    // In reading order.
    std::vector<std::shared_ptr<Quest>> GetAvailableQuests() const;
    int GetAvailableQuestsCount() const { return static_cast<int>(GetAvailableQuests().size()); }
    bool AnyAvailableQuest() const { return GetAvailableQuestsCount() > 0; }
    bool AllLockedQuests() const;
    std::vector<std::shared_ptr<Quest>> GetCompletedQuests() const;
    /// The groups that have no quest available or building, those still all locked included.
    std::vector<std::shared_ptr<QuestGroup>> GetCompletedQuestGroups() const;
    int GetTotalQuestsCount() const { return static_cast<int>(Quests.size()); }
    int GetCompletedQuestsCount() const { return static_cast<int>(GetCompletedQuests().size()); }
    /// Starts every available quest that starts by itself.
    void RunZeroQuests();
    /// Ticks the timers of the quests that are building.
    void Update();
    /// Files the quest under its id and under its group, which it makes when new.
    void AddQuest(const std::shared_ptr<Quest>& quest);

    std::string Id;
    engine::OrderedMap<std::string, std::shared_ptr<Quest>> Quests;
    engine::OrderedMap<std::string, std::shared_ptr<QuestGroup>> QuestGroups;
};

/// A day of a chapter of the main story.
class Day : public BaseQuestPack, public std::enable_shared_from_this<Day> {
public:
    void ReadXml(const engine::XmlElement& element) override;
    /// Every `quest` element inside the day.
    void ReadQuests(const engine::XmlElement& element) override;
    /// The day's number.
    std::string GetTextId() const override { return std::to_string(Id); }

    /// The day's number in its chapter, from 1; it hides the pack's text id, which a day leaves empty.
    int Id = 0;
    std::weak_ptr<Chapter> ParentChapter;
};

/// Quests that open under conditions, beside the main story.
class EventPack : public BaseQuestPack, public std::enable_shared_from_this<EventPack> {
public:
    void ReadXml(const engine::XmlElement& element) override;
    /// The `quest` elements of its `quests` sections.
    void ReadQuests(const engine::XmlElement& element) override;
    /// None while the pack is locked.
    std::vector<std::shared_ptr<QuestGroup>> GetAvailableQuestGroups() const override;

    /// Open once one of its quests is complete, when `continueWhenAnyQuestComplete` is set; else while all its
    /// conditions hold. A pack without conditions is always open.
    bool IsEventPackUnlocked() const;
    /// Starts the quests that start by themselves, when the pack is open.
    void TryRunEventPack();

    bool continueWhenAnyQuestComplete = true;
    std::vector<std::shared_ptr<ActionConditionBase>> Conditions;
};
