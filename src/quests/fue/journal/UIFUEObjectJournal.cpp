#include "quests/fue/journal/UIFUEObjectJournal.h"

#include "engine/reflect/Describe.h"
#include "game/screens/UIGameWindow.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIFUEObjectJournal, UIFUEObject);

void UIFUEObjectJournal::Describe(TypeBuilder<UIFUEObjectJournal>& /*type*/) {}

void UIFUEObjectJournal::FindJournal()
{
    _journalWindow = UIMainController::Instance()->GetWindow<UIQuestJournalWindow>(UIConstants::WINDOW_JOURNAL);
}

void UIFUEObjectJournal::TakeJournal()
{
    FindJournal();
    GuardWindow(_journalWindow, true);
}

void UIFUEObjectJournal::ReleaseJournal()
{
    GuardWindow(_journalWindow, false);
}

void UIFUEObjectJournal::OpenJournal()
{
    // The town screen's plain opening only writes to the log; a tutorial that leads into the journal brings it up.
    if (const Ref<UIGameWindow> town = TownScreen())
        town->ForceOpenJournal();
}

void UIFUEObjectJournal::OpenJournalThenStage(int stageIndex)
{
    if (stageIndex > 0 && stageIndex <= static_cast<int>(stages.size()))
        stages[stageIndex - 1].Hide();
    if (!_journalWindow)
        FindJournal();
    OpenJournal();
    StartRoutine(StageWhenJournalOpen(stageIndex));
}

Routine UIFUEObjectJournal::StageWhenJournalOpen(int stageIndex)
{
    // A journal that is not there, or that shuts before it has come in, keeps the stage waiting no longer.
    co_await engine::Until([self = Ref(this)] {
        const auto& journal = self->_journalWindow;
        return !journal || journal->IsWindowCompletelyOpen() || !journal->IsWindowVisible();
    });
    SwitchStage(stageIndex);
}

void UIFUEObjectJournal::RecordDone(const std::string& nameId)
{
    if (!nameId.empty())
        StorageController::Instance()->Data().fueData.SaveFue(nameId);
}

Ref<UIGameWindow> UIFUEObjectJournal::TownScreen()
{
    return UIMainController::Instance()->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
}
