/*
 * Leads from the journal button to the training tab and then into one training. The first tap
 * picks and unlocks the front training, which the last tap plays. Without a training controller or
 * trainings, the stages still advance and the last tap only closes up.
 */
#include "quests/fue/journal/UIFUEObjectOpenTraining.h"

#include "engine/reflect/Describe.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "quests/training/TrainingController.h"
#include "quests/training/TrainingItem.h"

ENGINE_TYPE(UIFUEObjectOpenTraining, UIFUEObjectJournal);

void UIFUEObjectOpenTraining::Describe(TypeBuilder<UIFUEObjectOpenTraining>& type)
{
    ENGINE_FIELDS(type, nameId);
    ENGINE_METHODS(type, OnJournalAction, OnTrainingAction, OnTrainingItemAction);
}

void UIFUEObjectOpenTraining::OnOpen(Ref<UIGameFUEWindow> fueWindow)
{
    UIFUEObject::OnOpen(fueWindow);
    // Recorded on showing, so a player who leaves halfway still has it marked as done; an empty
    // name records nothing.
    RecordDone(nameId);
}

void UIFUEObjectOpenTraining::OnJournalAction()
{
    const Ref<TrainingController> training = TrainingController::Instance();
    if (training) {
        training->isAvailable = true;
        if (!training->trainingItems.empty()) {
            item = training->trainingItems.front();
            training->UnlockTrainingItem(item->key);
        }
    }
    TakeJournal();
    OpenJournalThenStage(1);
}

void UIFUEObjectOpenTraining::OnTrainingAction()
{
    SwitchStage(2);
    if (_journalWindow)
        _journalWindow->OpenTrainingTab(true);
}

void UIFUEObjectOpenTraining::OnTrainingItemAction()
{
    if (_journalWindow)
        _journalWindow->CloseWindow();
    // Seen before the tutorial's close saves it, so that a game ended after it does not offer it again.
    if (const Ref<TrainingController> training = TrainingController::Instance())
        training->isTrainingFUEWatched = true;
    Complete();
    ReleaseJournal();
    if (item) {
        // An upgrade that can still progress leads to the play action; otherwise the item goes on
        // to its cutscene.
        if (item->upgrade.upgrade.CanProgress())
            item->PlayAction();
        else
            item->PlayCutSceneAction();
    }
}
