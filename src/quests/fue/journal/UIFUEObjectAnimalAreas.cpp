/*
 * Guides the player through four stages: the journal button (0), the animal area tab (1), the
 * choice of an area (2) and the quest's start button (3). Each click handler shows the next stage
 * and does in the journal what the click stands for. The quest element found at the third click is
 * kept for the fourth, which starts the quest.
 */
#include "quests/fue/journal/UIFUEObjectAnimalAreas.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "quests/areas/UIAnimalAreaContainer.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "quests/journal/UIQuestAnimalJournal.h"
#include "quests/journal/UIQuestElement.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "quests/journal/UIQuestsContainer.h"

#include <exception>

ENGINE_TYPE(UIFUEObjectAnimalAreas, UIFUEObjectJournal);

void UIFUEObjectAnimalAreas::Describe(TypeBuilder<UIFUEObjectAnimalAreas>& type)
{
    ENGINE_FIELDS(type, nameId, area, questId, lastButtonAnchor);
    ENGINE_METHODS(type, OnJournalButtonClick, OnAnimalAreaTabClick, OnChoiseAreaClick, OnStartQuestButtonClick);
}

void UIFUEObjectAnimalAreas::OnOpen(Ref<UIGameFUEWindow> fueWindow)
{
    UIFUEObject::OnOpen(fueWindow);
    RecordDone(nameId);
}

void UIFUEObjectAnimalAreas::OnJournalButtonClick()
{
    TakeJournal();
    OpenJournalThenStage(1);
}

void UIFUEObjectAnimalAreas::OnAnimalAreaTabClick()
{
    SwitchStage(2);
    GuardWindow(_journalWindow, true);
    if (_journalWindow)
        _journalWindow->OpenAnimalAreaTab(true);
}

void UIFUEObjectAnimalAreas::OnChoiseAreaClick()
{
    SwitchStage(3);
    GuardWindow(_journalWindow, true);
    if (!_journalWindow)
        return;
    if (_journalWindow->animalAreaContainer)
        _journalWindow->animalAreaContainer->OnChoiseArea(area);
    const Ref<UIQuestAnimalJournal> areaJournal = _journalWindow->animalJournal;
    // Looked up after the area has been chosen above. It becomes null if the journal, its
    // container or the quest is absent; the last click then still ends the tutorial but starts no
    // quest.
    questElement =
        areaJournal && areaJournal->questsContainer ? areaJournal->questsContainer->GetQuestElement(questId) : nullptr;
    if (questElement && questElement->goCompleteButton && lastButtonAnchor)
        lastButtonAnchor->Owner()->SetWorldPosition(questElement->goCompleteButton->WorldPosition());
}

void UIFUEObjectAnimalAreas::OnStartQuestButtonClick()
{
    // Once the window no longer shows, a further click does not start the quest again.
    if (!_fueWindow || !_fueWindow->IsWindowVisible())
        return;
    try {
        // The tutorial window closes and the journal is released before the quest starts, so the
        // quest's own reaction does not run under the tutorial. An exception from one step skips
        // those after it and is logged.
        Complete();
        ReleaseJournal();
        if (questElement)
            questElement->OnButtonCompleteClick();
    } catch (const std::exception& error) {
        engine::LogError("OnStartQuestButtonClick: {}", error.what());
    }
}
