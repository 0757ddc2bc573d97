#pragma once

#include "core/Basics.h"
#include "quests/fue/journal/UIFUEObjectJournal.h"

class TrainingItem;

/// Opens the trainings in the journal and plays the first one.
class UIFUEObjectOpenTraining : public UIFUEObjectJournal {
public:
    static void Describe(TypeBuilder<UIFUEObjectOpenTraining>& type);

    void OnOpen(Ref<UIGameFUEWindow> fueWindow) override;
    void OnJournalAction();
    void OnTrainingAction();
    void OnTrainingItemAction();

private:
    /// Counts as done as soon as it shows.
    std::string nameId;
    Asset<TrainingItem> item;
};
