/*
 * Runs the list of animal areas and the quest page that belongs to it. UpdateContainer sorts the
 * areas into rows and makes sure that one is chosen; a press on a row goes through its container
 * to OnChoiseArea, which highlights the row, makes its data active and fills the page. The key of
 * the choice outlives a refresh or a closed page, and the rows remember their stripe so that the
 * highlight can be taken off again.
 */
#include "quests/areas/UIAnimalAreaContainer.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "quests/AnimalAreaPack.h"
#include "quests/QuestSystem.h"
#include "quests/journal/JournalController.h"
#include "quests/journal/UIQuestAnimalJournal.h"
#include "town/map/AnimalAreaController.h"
#include "ui/badges/UINotification.h"

using namespace engine;

ENGINE_TYPE(UIAnimalAreaObject, Component);
ENGINE_TYPE(UIAnimalAreaContainer, Component);

namespace {

std::shared_ptr<AnimalAreaController> Areas()
{
    const Ref<GameController> game = GameController::Instance();
    return game ? game->AnimalAreaController() : nullptr;
}

std::shared_ptr<AnimalAreaPack> PackOf(const std::string& key)
{
    return QuestSystem::HasInstance() ? QuestSystem::Instance()->GetAnimalAreaPack(key) : nullptr;
}

// An area without a pack counts as 0, so an unlocked one is listed among the finished areas.
int AvailableQuests(const std::string& key)
{
    const auto pack = PackOf(key);
    return pack ? pack->GetAvailableQuestsCount() : 0;
}

} // namespace

void UIAnimalAreaObject::Describe(TypeBuilder<UIAnimalAreaObject>& type)
{
    ENGINE_REQUIRED(type, panelImage, textElement, lockImage, checkmark);
    ENGINE_FIELDS(type, parentContainer, odd, button, unlocked);
    ENGINE_METHODS(type, OnChoise);
}

// Relies on the data that OnOriginSet looks up; without it the badge keeps the id it has.
void UIAnimalAreaObject::OnStart()
{
    // The badge counts the news of this area only.
    if (const auto badge = GetComponentInChildren<UINotification>(Inactive::Include); badge && data)
        badge->specialID = data->key;
}

// Whatever is not available or building counts as progress: 5 quests with 2 available give level 3
// of 5. When the area has no data or no pack, the origin's levels stay untouched.
void UIAnimalAreaObject::OnOriginSet()
{
    if (const auto areas = Areas(); areas && areas->TryGetData(_origin->Id, data) && data->questPack) {
        const int total = data->questPack->GetTotalQuestsCount();
        _origin->MaxLevels = total;
        _origin->CurrentLevel = total - data->questPack->GetAvailableQuestsCount();
    }
    UpdateObject();
}

void UIAnimalAreaObject::UpdateObject()
{
    textElement->SetText(_origin->LocalizedName());
    unlocked = _origin->Unlocked;
    lockImage->SetActive(!unlocked);
    checkmark->SetActive(unlocked && _origin->CurrentLevel == _origin->MaxLevels);
}

void UIAnimalAreaObject::OnChoise()
{
    parentContainer->OnChoiseArea(_origin->Id, this);
}

void UIAnimalAreaContainer::Describe(TypeBuilder<UIAnimalAreaContainer>& type)
{
    DescribeContainer(type);
    ENGINE_REQUIRED(type, animalJournal, locked, available_0, available_1, selected, emptyPanel);
    ENGINE_FIELDS(type, currentKey);
    ENGINE_METHODS(type, OnExitFromAnimalQuestJournal, OnReturnFromQuestJournal);
}

// With A locked, B holding 2 available quests and C holding none, rows are added as B, C, A and
// the stripe flag runs true, false, true.
void UIAnimalAreaContainer::UpdateContainer()
{
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->Journal())
        return;
    const auto areas = game->Journal()->GetAllJournalAnimalAreas();
    bool isOdd = true;
    // Playable areas first, then the finished ones, then the closed ones.
    for (const auto& area : areas)
        if (const int quests = AvailableQuests(area->Id); area->Unlocked && quests > 0) {
            AddAnimalArea(area, isOdd, quests);
            isOdd = !isOdd;
        }
    for (const auto& area : areas)
        if (area->Unlocked && AvailableQuests(area->Id) == 0) {
            AddAnimalArea(area, isOdd, 0);
            isOdd = !isOdd;
        }
    for (const auto& area : areas)
        if (!area->Unlocked) {
            AddAnimalArea(area, isOdd, 0);
            isOdd = !isOdd;
        }
    // The filler goes on with the stripes.
    if (std::ranges::all_of(areas, &JournalAnimalArea::Unlocked))
        if (const auto filler = emptyPanel->Owner()->GetComponentInChildren<Image>(Inactive::Include))
            filler->SetSprite(Stripe(isOdd));
    // Reached with an empty key when no area was playable, so the first row is chosen even if it
    // is finished or locked. The press needs parentContainer, which AddAnimalArea has set by now.
    if (currentKey.empty() && !IsEmpty())
        FirstOrDefault().second->OnChoise();
    // New rows may have been added behind the filler, so it is moved back to the end.
    emptyPanel->Owner()->SetAsLastSibling();
}

void UIAnimalAreaContainer::AddAnimalArea(const std::shared_ptr<JournalAnimalArea>& area, bool isOdd, int questCount)
{
    if (!Contains(area))
        Add(area);
    const Ref<UIAnimalAreaObject> row = GetByOrigin(area);
    row->UpdateObject();
    row->panelImage->SetSprite(area->Unlocked ? Stripe(isOdd) : locked);
    row->odd = isOdd;
    // Playable areas are added first, so on a first opening this picks the first of them.
    if (currentKey.empty() && area->Unlocked && questCount > 0)
        OnChoiseArea(area->Id, row);
    // The stripe set above has painted over the highlight of the chosen row; choosing it again
    // restores that and refreshes the page.
    if (currentKey == area->Id)
        OnChoiseArea(area->Id, row);
    row->parentContainer = this;
}

void UIAnimalAreaContainer::OnChoiseArea(const std::string& key)
{
    const auto found = GetAllItems().Get(key);
    OnChoiseArea(key, found);
}

void UIAnimalAreaContainer::OnChoiseArea(const std::string& key, Ref<UIAnimalAreaObject> row)
{
    // The old row gets its stripe back before the new one is highlighted: when both are the same
    // row, the other order would wipe the highlight. A locked row never got one and keeps its
    // locked picture.
    if (const auto chosen = currentKey.empty() ? nullptr : GetAllItems().Get(currentKey); chosen && chosen->unlocked)
        chosen->panelImage->SetSprite(Stripe(chosen->odd));
    std::shared_ptr<AnimalAreaData> data;
    if (row && row->Origin()->Unlocked) {
        row->panelImage->SetSprite(selected);
        const auto areas = Areas();
        if (!areas || !areas->TryGetData(key, data))
            return;
        areas->activeData = data;
    }
    animalJournal->SetAnimalArea(data);
    // A locked area has no data; the page's hint still tells which one was chosen, to say what opens it.
    animalJournal->SetChosenAreaId(key);
    animalJournal->Owner()->SetActive(true);
    animalJournal->SetActive(true);
    animalJournal->UpdateQuests();
    currentKey = key;
}

// The key is kept, so OnReturnFromQuestJournal can open the same area again.
void UIAnimalAreaContainer::OnExitFromAnimalQuestJournal()
{
    if (const auto areas = Areas())
        areas->activeData = nullptr;
    animalJournal->SetActive(false);
    animalJournal->Owner()->SetActive(false);
    Owner()->SetActive(false);
}

// Closing first clears the active data; choosing the kept key then looks it up afresh and refills
// the page.
void UIAnimalAreaContainer::OnReturnFromQuestJournal()
{
    OnExitFromAnimalQuestJournal();
    animalJournal->Owner()->SetActive(true);
    Owner()->SetActive(true);
    if (!currentKey.empty())
        OnChoiseArea(currentKey);
}
