#pragma once

#include "quests/fue/UIFUEObject.h"

class UIGameWindow;
class UIQuestJournalWindow;

/// What the tutorials inside the journal share: they bring the journal up over the town, keep its back key from
/// closing it while they lead through it, and give the back key back when they end.
class UIFUEObjectJournal : public UIFUEObject {
public:
    static void Describe(TypeBuilder<UIFUEObjectJournal>& type);

protected:
    /// Finds the journal and keeps its back key from closing it.
    void TakeJournal();
    /// Only finds it.
    void FindJournal();
    void ReleaseJournal();
    /// Brings the journal up from the town screen, hiding the screen's bottom.
    static void OpenJournal();
    /// Brings the journal up and shows that stage once the journal has come in, so that the stage's button and bubble
    /// never stand over the town while the journal still fades in; the stage shown before goes at once.
    void OpenJournalThenStage(int stageIndex);
    /// The tutorial that bears this name counts as done from now on.
    static void RecordDone(const std::string& nameId);
    static Ref<UIGameWindow> TownScreen();

    Ref<UIQuestJournalWindow> _journalWindow;

private:
    Routine StageWhenJournalOpen(int stageIndex);
};
