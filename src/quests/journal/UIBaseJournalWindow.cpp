/*
 * Switches the cover that blocks input. Calls are not counted, so one UnlockInput lifts the block
 * however many BlockInput calls came before it.
 */
#include "quests/journal/UIBaseJournalWindow.h"

#include "engine/reflect/Describe.h"
#include "quests/journal/UIQuestJournal.h"

ENGINE_TYPE(UIBaseJournalWindow, UISimpleWindow);

void UIBaseJournalWindow::Describe(TypeBuilder<UIBaseJournalWindow>& type)
{
    ENGINE_REQUIRED(type, InputBlocker);
    ENGINE_FIELDS(type, questJournal);
}

void UIBaseJournalWindow::BlockInput()
{
    InputBlocker->SetActive(true);
}

void UIBaseJournalWindow::UnlockInput()
{
    InputBlocker->SetActive(false);
}
