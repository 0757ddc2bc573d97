/*
 * Keeps the quests of a day, an event pack or an animal area, by id and by group, and answers
 * which are under way or done. Each pack reads its own XML and passes the quests through AddQuest,
 * which fills both indexes with the same objects, so a status change shows in either.
 * RunZeroQuests then starts the available quests that start themselves, and Update ticks those
 * being built. An event pack adds a gate: its conditions, filled in from outside, decide whether
 * its groups are shown and its quests run.
 */
#include "quests/QuestPack.h"

#include "cutscenes/ActionConditionBase.h"
#include "engine/base/Log.h"
#include "engine/data/Xml.h"
#include "quests/AnimalAreaPack.h"
#include "quests/Quest.h"

#include <algorithm>

namespace {

using QuestList = std::vector<std::shared_ptr<Quest>>;

// Quests that can be started and quests already being built count alike in the searches below.
bool IsUnderWay(const Quest& quest)
{
    return quest.Status == Quest::State::Available || quest.Status == Quest::State::Building;
}

bool AnyUnderWay(const QuestGroup& group)
{
    return std::ranges::any_of(group.Quests(), [](const auto& quest) { return IsUnderWay(*quest); });
}

/// The `quest` elements below each `quests` section of a pack, in document order.
void FindSectionQuests(const engine::XmlElement& element, std::vector<const engine::XmlElement*>& found)
{
    for (const engine::XmlElement& child : element.children) {
        // The search goes down through other elements but not below a `quests` section, and a
        // `quest` outside such a section is ignored.
        if (child.name == "quests") {
            for (const engine::XmlElement* quest : child.FindAll("quest"))
                found.push_back(quest);
        } else {
            FindSectionQuests(child, found);
        }
    }
}

template <class Pack>
void ReadSectionQuests(const engine::XmlElement& element, Pack& pack, const std::shared_ptr<Pack>& self)
{
    std::vector<const engine::XmlElement*> quests;
    FindSectionQuests(element, quests);
    // The pointer has the pack's own type, which selects the matching Quest::ReadXml and with it
    // the parent and quest line that the quest gets.
    for (const engine::XmlElement* quest : quests)
        pack.AddQuest(Quest::ReadXml(*quest, self));
}

} // namespace

std::shared_ptr<Quest> QuestGroup::GetAvalailableQuest() const
{
    const auto found = std::ranges::find_if(_quests, [](const auto& quest) { return IsUnderWay(*quest); });
    return found != _quests.end() ? *found : nullptr;
}

std::shared_ptr<Quest> QuestGroup::GetAvalailableEventsQuest() const
{
    // Quests that start by themselves are left out, so the result is one that the player starts or
    // has started.
    const auto found = std::ranges::find_if(
        _quests, [](const auto& quest) { return quest->EventsQuest && !quest->Autostart && IsUnderWay(*quest); });
    return found != _quests.end() ? *found : nullptr;
}

int QuestGroup::GetCompletedGuestsCount() const
{
    return static_cast<int>(
        std::ranges::count_if(_quests, [](const auto& quest) { return quest->Status == Quest::State::Complete; }));
}

bool QuestGroup::GroupIsCompleted() const
{
    // A group without quests counts as completed, since all_of is true for an empty range.
    return std::ranges::all_of(_quests, [](const auto& quest) { return quest->Status == Quest::State::Complete; });
}

std::vector<std::shared_ptr<QuestGroup>> BaseQuestPack::GetAvailableQuestGroups() const
{
    std::vector<std::shared_ptr<QuestGroup>> groups;
    for (const auto& [id, group] : QuestGroups) {
        if (AnyUnderWay(*group))
            groups.push_back(group);
    }
    return groups;
}

std::vector<std::shared_ptr<QuestGroup>> BaseQuestPack::GetCompletedQuestGroups() const
{
    std::vector<std::shared_ptr<QuestGroup>> groups;
    for (const auto& [id, group] : QuestGroups) {
        // A group counts here when none of its quests is available or building, so one whose
        // quests are all locked is included. GroupIsCompleted is the strict test.
        if (!AnyUnderWay(*group))
            groups.push_back(group);
    }
    return groups;
}

QuestList BaseQuestPack::GetAvailableQuests() const
{
    QuestList found;
    for (const auto& [id, quest] : Quests) {
        if (IsUnderWay(*quest))
            found.push_back(quest);
    }
    return found;
}

bool BaseQuestPack::AllLockedQuests() const
{
    // This is also true for a pack without quests.
    return std::ranges::all_of(Quests, [](const auto& entry) { return entry.second->Status == Quest::State::Locked; });
}

QuestList BaseQuestPack::GetCompletedQuests() const
{
    QuestList found;
    for (const auto& [id, quest] : Quests) {
        if (quest->Status == Quest::State::Complete)
            found.push_back(quest);
    }
    return found;
}

void BaseQuestPack::RunZeroQuests()
{
    // Starting one may complete it at once and run this again from inside; a started quest is no longer available, so
    // none starts twice. The list itself never changes meanwhile.
    for (size_t i = 0; i < Quests.size(); ++i) {
        // This copy keeps the quest alive while Start runs its follow-ups.
        const std::shared_ptr<Quest> quest = std::next(Quests.begin(), static_cast<std::ptrdiff_t>(i))->second;
        if (quest->Status == Quest::State::Available && quest->Autostart)
            quest->Start();
    }
}

void BaseQuestPack::Update()
{
    for (const auto& [id, quest] : Quests) {
        if (quest->Status == Quest::State::Building)
            quest->Update();
    }
}

void BaseQuestPack::AddQuest(const std::shared_ptr<Quest>& quest)
{
    if (quest->Id.empty()) {
        engine::LogWarning("A quest without an id is left out");
        return;
    }
    // Both refusals come before any group is touched, so a quest that is left out appears in
    // neither index.
    if (Quests.contains(quest->Id)) {
        engine::LogWarning("Quest {} is there twice; the first one counts", quest->Id);
        return;
    }
    Quests[quest->Id] = quest;
    // The lookup creates an empty entry for a new group id, and the reference lets the next lines
    // fill it in place.
    auto& group = QuestGroups[quest->GroupId];
    if (!group)
        group = std::make_shared<QuestGroup>(quest->GroupId);
    group->AddQuest(quest);
}

void Day::ReadXml(const engine::XmlElement& element)
{
    // A day has no attributes of its own; its number comes from its place in the chapter.
    ReadQuests(element);
}

void Day::ReadQuests(const engine::XmlElement& element)
{
    // The day must already be owned by a shared pointer, or this throws std::bad_weak_ptr. The
    // other packs need the same.
    const auto self = shared_from_this();
    for (const engine::XmlElement* quest : element.FindAll("quest"))
        AddQuest(Quest::ReadXml(*quest, self));
}

void EventPack::ReadXml(const engine::XmlElement& element)
{
    if (const std::string* id = element.FindAttribute("id"))
        Id = *id;
    // An empty flag is treated as a missing one and keeps the default without a warning.
    if (const std::string* flag = element.FindAttribute("continueWhenAnyQuestComplete"); flag && !flag->empty()) {
        std::string word = *flag;
        std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (word == "true" || word == "false")
            continueWhenAnyQuestComplete = word == "true";
        else
            engine::LogWarning("Event pack {}: continueWhenAnyQuestComplete \"{}\" is neither true nor false", Id,
                               *flag);
    }
    ReadQuests(element);
}

void EventPack::ReadQuests(const engine::XmlElement& element)
{
    ReadSectionQuests(element, *this, shared_from_this());
}

std::vector<std::shared_ptr<QuestGroup>> EventPack::GetAvailableQuestGroups() const
{
    // A locked pack shows no groups, even when some of its quests are already available.
    return IsEventPackUnlocked() ? BaseQuestPack::GetAvailableQuestGroups()
                                 : std::vector<std::shared_ptr<QuestGroup>>();
}

bool EventPack::IsEventPackUnlocked() const
{
    // With the flag set, one completed quest keeps the pack open whatever its conditions say
    // later.
    if (continueWhenAnyQuestComplete && GetCompletedQuestsCount() > 0)
        return true;
    // All conditions are updated before any is read, because all_of stops at the first false one
    // and would leave those behind it out of date. Without conditions the pack is open.
    for (const auto& condition : Conditions)
        condition->Update();
    return std::ranges::all_of(Conditions, [](const auto& condition) { return condition->GetState(); });
}

void EventPack::TryRunEventPack()
{
    // Quests that start by themselves wait here until the pack is open, so this has to be called
    // again after the conditions may have changed.
    if (IsEventPackUnlocked())
        RunZeroQuests();
}

void AnimalAreaPack::ReadXml(const engine::XmlElement& element)
{
    // Without an id attribute the pack keeps the Id it already has.
    if (const std::string* id = element.FindAttribute("id"))
        Id = *id;
    ReadQuests(element);
}

void AnimalAreaPack::ReadQuests(const engine::XmlElement& element)
{
    ReadSectionQuests(element, *this, shared_from_this());
}
