/*
 * Opens the journal at one animal area and then watches for the moment to end.
 * OnJournalButtonClick prepares the journal and sets `lastStage`, which arms Update; from then on
 * a closed journal or a tap on the canvas leads to CloseFue. OnStartMatch3ButtonClick instead
 * passes the player on to a match-3 start in the town screen.
 */
#include "quests/fue/journal/UIFUEObjectAnimalAreasMatch3.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "game/screens/UIGameWindow.h"
#include "match3/level/Match3Type.h"
#include "player/SoftCurrencyType.h"
#include "quests/areas/UIAnimalAreaContainer.h"
#include "quests/journal/UIQuestJournal.h"
#include "quests/journal/UIQuestJournalWindow.h"

ENGINE_TYPE(UIFUEObjectAnimalAreasMatch3, UIFUEObjectJournal);

void UIFUEObjectAnimalAreasMatch3::Describe(TypeBuilder<UIFUEObjectAnimalAreasMatch3>& type)
{
    ENGINE_FIELDS(type, area, _graphicRaycaster);
    ENGINE_METHODS(type, OnJournalButtonClick, CloseFue, OnStartMatch3ButtonClick);
}

void UIFUEObjectAnimalAreasMatch3::OnJournalButtonClick()
{
    FindJournal();
    OpenJournalThenStage(1);
    if (_journalWindow) {
        _journalWindow->OpenAnimalAreaTab(true);
        if (_journalWindow->animalAreaContainer)
            _journalWindow->animalAreaContainer->OnChoiseArea(area);
    }
    // Set even if no journal was found: Update then takes the missing window for a shut journal
    // and ends the tutorial, so the player is not left stuck.
    lastStage = true;
}

void UIFUEObjectAnimalAreasMatch3::Update()
{
    if (!lastStage)
        return;
    // An open window whose `questJournal` is inactive counts as shut too.
    const bool journalShut = !_journalWindow || !_journalWindow->Owner()->IsActive() || !_journalWindow->questJournal ||
                             !_journalWindow->questJournal->Owner()->IsActive();
    if (journalShut || TapCounts(_graphicRaycaster, _cachedList))
        CloseFue();
}

void UIFUEObjectAnimalAreasMatch3::CloseFue()
{
    // Disarms Update first, so that it does not complete the tutorial again in the next frame.
    lastStage = false;
    Complete();
}

void UIFUEObjectAnimalAreasMatch3::OnStartMatch3ButtonClick()
{
    SwitchStage(1);
    if (const Ref<UIGameWindow> town = TownScreen())
        town->OnStartMatch3ButtonClick(Match3Type::Additional, engine::EnumName(SoftCurrencyType::Materials));
}
