/*
 * Shows its first stage through the journal, so OnOpen stores the window itself instead of calling
 * the base, which would show stage 0 at once.
 */
#include "quests/fue/journal/UIFUEObjectHistoryPhotos.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIFUEObjectHistoryPhotos, UIFUEObjectJournal);

void UIFUEObjectHistoryPhotos::Describe(TypeBuilder<UIFUEObjectHistoryPhotos>& type)
{
    ENGINE_METHODS(type, OnCloseButtonClick);
}

void UIFUEObjectHistoryPhotos::OnOpen(Ref<UIGameFUEWindow> fueWindow)
{
    _fueWindow = fueWindow;
    TakeJournal();
    OpenJournalThenStage(0);
}

void UIFUEObjectHistoryPhotos::OnCloseButtonClick()
{
    ReleaseJournal();
    Complete();
}
