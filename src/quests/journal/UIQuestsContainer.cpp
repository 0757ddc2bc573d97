/*
 * Keeps _list, a map from group id to the element on screen, in step with one quest pack. Init
 * comes first, since it makes the pool that new elements are popped from. SetQuestPack only swaps
 * the pack and empties the list, so AddAvalailableQuests has to follow to fill it. Removed
 * elements go straight back to the pool or are left to their own DestroyItem.
 */
#include "quests/journal/UIQuestsContainer.h"

#include "engine/reflect/Describe.h"
#include "quests/QuestSystem.h"
#include "quests/journal/UIJournalHelper.h"
#include "quests/journal/UIQuestElement.h"
#include "quests/journal/UIQuestJournal.h"

#include <algorithm>

ENGINE_TYPE(UIQuestsContainer, Component);
ENGINE_TYPE(UIAnimalQuestsContainer, UIQuestsContainer);

void UIQuestsContainer::Describe(TypeBuilder<UIQuestsContainer>& type)
{
    ENGINE_REQUIRED(type, elementTemplate, elementsRoot);
    ENGINE_FIELDS(type, questsHelpers);
}

void UIAnimalQuestsContainer::Describe(TypeBuilder<UIAnimalQuestsContainer>& /*type*/) {}

void UIQuestsContainer::Init(Ref<UIQuestJournal> questJournal)
{
    parentJournal = std::move(questJournal);
    elementTemplate->questsContainer = this;
    elementsPool = ObjectsPool<UIQuestElement>(elementTemplate);
}

void UIQuestsContainer::SetQuestPack(std::shared_ptr<BaseQuestPack> pack)
{
    // Compared before the member is overwritten. Setting the same pack again keeps its elements,
    // and a null pack empties the list and leaves nothing to add.
    if (pack != questPack)
        RemoveAllQuests();
    questPack = std::move(pack);
    for (const Ref<UIBaseJournalHelper>& helper : questsHelpers)
        if (helper)
            helper->UpdateHelper();
}

void UIQuestsContainer::AddAvalailableQuests(bool needAnimation)
{
    if (!questPack)
        return;
    _availableQuests = questPack->GetAvailableQuestGroups();
    for (const auto& group : _availableQuests)
        AddQuestElement(group, needAnimation);
    // Only a Day goes on to list event quests; with a pack of another type the list ends here.
    if (!std::dynamic_pointer_cast<Day>(questPack))
        return;
    _availableEventsQuests = GetAvailableEventsQuestGroups();
    for (const auto& group : _availableEventsQuests)
        AddQuestElement(group, needAnimation);
}

void UIAnimalQuestsContainer::AddAvalailableQuests(bool needAnimation)
{
    if (!QuestPack())
        return;
    _availableQuests = QuestPack()->GetAvailableQuestGroups();
    for (const auto& group : _availableQuests)
        AddQuestElement(group, needAnimation);
}

std::vector<std::shared_ptr<QuestGroup>> UIQuestsContainer::GetAvailableEventsQuestGroups() const
{
    std::vector<std::shared_ptr<QuestGroup>> groups;
    // Two event packs may hold the same group, and it is listed once, where it was first met.
    // Groups are compared by pointer, not by id.
    for (const auto& pack : QuestSystem::Instance()->GetCurrentEventPacks())
        for (const auto& group : pack->GetAvailableQuestGroups())
            if (group->GetAvalailableEventsQuest() && std::ranges::find(groups, group) == groups.end())
                groups.push_back(group);
    return groups;
}

void UIQuestsContainer::AddQuestElement(const std::shared_ptr<QuestGroup>& group, bool needAnimation)
{
    // A group already listed keeps its element and its place and is only refreshed, without the
    // spawn animation. This lets AddAvalailableQuests run repeatedly without doubling elements.
    if (const Ref<UIQuestElement> live = _list.Get(group->GroupId())) {
        live->UpdateCurrentQuest();
        return;
    }
    const Ref<UIQuestElement> element = elementsPool.Pop();
    // Lists may share a card template, and a card goes back to the pool of the list that shows it.
    element->questsContainer = this;
    element->Owner()->SetActive(true);
    element->Owner()->SetParent(elementsRoot, engine::Keep::Local);
    // A pooled element may have been shown elsewhere before, so it moves to the end after it has
    // its new parent, and elements stand in the order they were added.
    element->Owner()->SetAsLastSibling();
    element->SetQuestGroup(group);
    element->SetParentWindow(parentJournal);
    _list[group->GroupId()] = element;
    if (needAnimation)
        element->PlaySpawnAnimation();
}

void UIQuestsContainer::RemoveQuestElement(const std::shared_ptr<QuestGroup>& group, bool needAnimation)
{
    if (!_list.contains(group->GroupId()))
        return;
    const Ref<UIQuestElement> element = _list.at(group->GroupId());
    // The entry goes before any animation starts, so a group added again meanwhile gets a new
    // element instead of the one that is leaving. The local reference keeps the element at hand
    // after the erase.
    _list.erase(group->GroupId());
    if (needAnimation)
        element->DestroyItem();
    else
        ReturnToPool(element);
}

void UIQuestsContainer::RemoveQuestElement(const std::shared_ptr<Quest>& quest, bool needAnimation)
{
    // A quest whose group is unknown to the quest system is ignored.
    if (const auto group = QuestSystem::Instance()->AllQuestGroups.Get(quest->GroupId))
        RemoveQuestElement(group, needAnimation);
}

void UIQuestsContainer::RemoveElement(Ref<UIQuestElement> element)
{
    if (element && element->GetQuestGroup())
        RemoveQuestElement(element->GetQuestGroup(), false);
}

void UIQuestsContainer::ReturnToPool(Ref<UIQuestElement> element)
{
    elementsPool.Push(element);
    element->Owner()->SetActive(false);
}

void UIQuestsContainer::RemoveAllQuests()
{
    // Works on a copy, because RemoveQuestElement erases from _list and would disturb a loop over
    // it.
    const auto live = _list;
    for (const auto& [id, element] : live)
        if (element->GetQuestGroup())
            RemoveQuestElement(element->GetQuestGroup(), false);
}

void UIQuestsContainer::RemoveCompletedQuests()
{
    // Walks every group in the quest system, not just this pack's; those not listed here fall out
    // at the check in RemoveQuestElement.
    for (const auto& [id, group] : QuestSystem::Instance()->AllQuestGroups)
        if (!group->GetAvalailableQuest())
            RemoveQuestElement(group, true);
}

void UIQuestsContainer::UpdateAllTexts()
{
    for (const auto& [id, element] : _list)
        element->UpdateTexts();
}

int UIQuestsContainer::GetCompletedQuestsCount() const
{
    return questPack ? static_cast<int>(questPack->GetCompletedQuestGroups().size()) : 0;
}

Ref<UIQuestElement> UIQuestsContainer::GetFirstQuestElement() const
{
    if (_list.empty())
        throw engine::Error("{} lists no quest", Owner()->Name());
    return _list.begin()->second;
}

Ref<UIQuestElement> UIQuestsContainer::GetQuestElement(const std::string& questId) const
{
    // Elements are stored under GroupId, so the id looked up is a group's.
    return _list.at(questId);
}
