/*
 * Runs the hint panels of the journal window. UIJournalHelper works in two steps: UpdateConditions
 * gathers what is still open in the story, the animal areas and the training, then UpdateHelper
 * picks a text and buttons for the current tab, or stays hidden if that tab has a quest to show.
 * The conditions must therefore be refreshed first, or the panel speaks of an older state. Its
 * buttons switch the window's tabs and hide the panel. UIJournalAdvertismentHelper does both steps
 * in UpdateConditions and appears when the advertisement building is ready.
 */
#include "quests/journal/UIJournalHelper.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "quests/QuestSystem.h"
#include "quests/QuestsDatabase.h"
#include "quests/journal/JournalAnimalArea.h"
#include "quests/journal/JournalController.h"
#include "quests/journal/UIQuestAnimalJournal.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "quests/training/TrainingController.h"
#include "town/business/BuildManager.h"
#include "town/business/TimedBusinessItems.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using Tabs = UIQuestJournalWindow::Tabs;

ENGINE_TYPE(UIBaseJournalHelper, Component);
ENGINE_TYPE(UIJournalHelper, UIBaseJournalHelper);
ENGINE_TYPE(UIJournalAdvertismentHelper, UIBaseJournalHelper);
ENGINE_TYPE(UIJournalToggle, Component);

namespace {

/// Where the advertisement of the journal's hint panel is counted.
constexpr char AdvertisementPlacement[] = "Quest_Window";

/// The story's task whose end opens the animal area, as the quests' database lists it; empty when none does.
std::string QuestThatOpens(const std::string& areaId)
{
    const auto database = AssetBundlesLoader::GetQuestsDatabase("", "QuestsDatabase");
    if (!database)
        return "";
    // The first match counts if an area is listed more than once.
    const auto found = std::ranges::find(database->animalQuests, areaId, &QuestsDatabase::AreaQuest::areaKey);
    return found != database->animalQuests.end() ? found->questKey : "";
}

} // namespace

void UIBaseJournalHelper::Describe(TypeBuilder<UIBaseJournalHelper>& type)
{
    ENGINE_FIELDS(type, journalWindow);
}

void UIBaseJournalHelper::OnCreate()
{
    // A window already set in the field is kept; the lookup serves helpers that come without one.
    if (!journalWindow)
        journalWindow = UIMainController::Instance()->GetWindow<UIQuestJournalWindow>(UIConstants::WINDOW_JOURNAL);
}

void UIJournalHelper::Describe(TypeBuilder<UIJournalHelper>& type)
{
    // These parts are used without a null check, so the panel cannot work if one is missing.
    ENGINE_REQUIRED(type, description, buttonsPanel, storyButton, areasButton, trainingButton);
    // Optional, so each use checks for null first.
    ENGINE_FIELDS(type, lockIcon);
    ENGINE_TEXT_KEYS(type, lockedAreaKey, areaFinishedKey, areaFinishedAndAnyLockedKey, storyFinishedKey,
                     allQuestsFinishedKey, noAreasKey, areaOpensWithKey, areaStillLockedKey);
    ENGINE_FIELDS(type, storyIsAvailable, animalAreasIsAvailable, animalAreasAnyLocked, trainingIsAvailable);
    ENGINE_METHODS(type, OnStoryButtonClick, OnAreasButtonClick, OnTrainingButtonClick);
}

// Only gathers the flags and hides the panel; UpdateHelper has to follow for it to show again.
void UIJournalHelper::UpdateConditions()
{
    Close();
    const Ref<QuestSystem> quests = QuestSystem::Instance();
    const std::shared_ptr<Chapter> chapter = quests->GetCurrentChapter();
    // Without a current chapter or day the story flag also keeps its last value.
    if (const std::shared_ptr<Day> day = chapter ? chapter->GetCurrentDay() : nullptr) {
        // With none or several quests open, the story stays as it was last seen.
        const auto available = day->GetAvailableQuests();
        // The story counts as unavailable once its single open quest is the one named by maxQuest.
        // With maxQuest "Q40", an open "Q39" gives true and an open "Q40" gives false.
        if (available.size() == 1)
            storyIsAvailable = available.front()->Id != GameController::Instance()->GameSettings()->maxQuest;
    }
    const std::shared_ptr<JournalController>& journal = GameController::Instance()->Journal();
    // Reset here because the loop below can only set it to true.
    animalAreasIsAvailable = false;
    if (journal)
        for (const auto& area : journal->GetAllJournalAnimalAreas()) {
            const auto pack = quests->GetAnimalAreaPack(area->Id);
            // An unlocked area is not enough: its pack must exist and still have an available
            // quest. One such area settles the answer.
            if (area->Unlocked && pack && pack->AnyAvailableQuest()) {
                animalAreasIsAvailable = true;
                break;
            }
        }
    animalAreasAnyLocked = journal && journal->AnyLockedAnimalArea();
    const Ref<TrainingController> training = TrainingController::Instance();
    trainingIsAvailable = training && training->IsAnyTrainingAvailable();
}

void UIJournalHelper::SetDescription(const std::string& key)
{
    description->SetText(Language::Get(key, KelpConstants::LOCALIZATION_SHEET_JOURNAL));
}

// Names the chosen locked area and, where known, the quest that opens it. On false nothing has
// been changed, and the caller must set a general text itself; that happens if no area is chosen,
// the area is unknown or unlocked, or either text key is empty.
bool UIJournalHelper::DescribeLockedArea()
{
    const Ref<GameController> game = GameController::Instance();
    const std::string chosen =
        journalWindow && journalWindow->animalJournal ? journalWindow->animalJournal->ChosenAreaId() : "";
    const auto area = game && game->Journal() && !chosen.empty() ? game->Journal()->GetAnimalArea(chosen) : nullptr;
    if (!area || area->Unlocked || areaOpensWithKey.empty() || areaStillLockedKey.empty())
        return false;
    const std::string quest = QuestThatOpens(area->Id);
    const std::string sheet = KelpConstants::LOCALIZATION_SHEET_JOURNAL;
    // Without an opening quest the text takes only the area's name. Otherwise it also takes the
    // quest's title, so quest "Q7" is looked up as "Q7.Title" in the quests' sheet, not the
    // journal's.
    description->SetText(quest.empty() ? engine::Format(Language::Get(areaStillLockedKey, sheet), area->LocalizedName())
                                       : engine::Format(Language::Get(areaOpensWithKey, sheet), area->LocalizedName(),
                                                        Language::Get(fmt::format("{0}.Title", quest),
                                                                      KelpConstants::LOCALIZATION_SHEET_QUESTS)));
    if (lockIcon)
        lockIcon->SetActive(true);
    return true;
}

void UIJournalHelper::UpdateHelper()
{
    // Clears the buttons and the lock left from the last run, since the branches below only switch
    // things on. An early return then leaves the panel hidden.
    Close();
    const Tabs tab = UIQuestJournalWindow::LastTab();
    const std::shared_ptr<BaseQuestPack> areaPack =
        journalWindow && journalWindow->animalJournal ? journalWindow->animalJournal->GetCurrentPack() : nullptr;
    const bool areaHasQuest = areaPack && areaPack->AnyAvailableQuest();
    // The tab has a quest of its own to show, so no hint is needed.
    if ((tab == Tabs::Quest && storyIsAvailable) || (tab == Tabs::AnimalArea && areaHasQuest))
        return;
    Open();
    bool buttons = false;
    // Offered beside whichever text is chosen below, even when all quests are finished.
    if (trainingIsAvailable) {
        trainingButton->SetActive(true);
        buttons = true;
    }
    // Tested before the tabs, so with nothing left in the story or the areas each tab gets the
    // same text.
    if (!storyIsAvailable && !animalAreasIsAvailable) {
        SetDescription(allQuestsFinishedKey);
        Owner()->SetAsLastSibling();
    } else if (tab == Tabs::AnimalArea) {
        if (areaPack) {
            if (storyIsAvailable) {
                // The text about locked areas needs both: some area is still locked and no
                // unlocked one has a quest. If another area still has a quest, the plain finished
                // text is used.
                SetDescription(animalAreasAnyLocked && !animalAreasIsAvailable ? areaFinishedAndAnyLockedKey
                                                                               : areaFinishedKey);
                storyButton->SetActive(true);
                buttons = true;
            } else {
                SetDescription(areaFinishedKey);
            }
        } else if (storyIsAvailable) {
            // False without a journal or with one that lists no areas. The text for that case is
            // used only if its key is set; otherwise the locked area text stands in.
            const bool anyArea = GameController::Instance() && GameController::Instance()->Journal() &&
                                 !GameController::Instance()->Journal()->GetAllJournalAnimalAreas().empty();
            if (!DescribeLockedArea())
                SetDescription(anyArea || noAreasKey.empty() ? lockedAreaKey : noAreasKey);
            storyButton->SetActive(true);
            buttons = true;
        } else {
            // No pack is chosen and the story is finished, but some unlocked area still has a
            // quest, or the first branch would have been taken.
            SetDescription(storyFinishedKey);
        }
    } else if (tab == Tabs::Quest && animalAreasIsAvailable) {
        // On this tab the story has nothing to show, because the early return above took the other
        // case; the areas button leads to what is left.
        SetDescription(storyFinishedKey);
        Owner()->SetAsLastSibling();
        areasButton->SetActive(true);
        buttons = true;
    }
    // Hides the panel's button row when no branch switched a button on.
    buttonsPanel->SetActive(buttons);
}

void UIJournalHelper::Close()
{
    Owner()->SetActive(false);
    if (lockIcon)
        lockIcon->SetActive(false);
    storyButton->SetActive(false);
    areasButton->SetActive(false);
    trainingButton->SetActive(false);
}

void UIJournalHelper::Open()
{
    Owner()->SetAsLastSibling();
    Owner()->SetActive(true);
}

void UIJournalHelper::OnStoryButtonClick()
{
    if (journalWindow) {
        // Each tab is switched by its own call, so the one being left is closed before the other
        // opens.
        journalWindow->OpenAnimalAreaTab(false);
        journalWindow->OpenQuestTab(true);
    }
    Close();
}

void UIJournalHelper::OnAreasButtonClick()
{
    if (journalWindow) {
        journalWindow->OpenQuestTab(false);
        journalWindow->OpenAnimalAreaTab(true);
    }
    Close();
}

void UIJournalHelper::OnTrainingButtonClick()
{
    if (journalWindow) {
        // Training can be reached from either of the other tabs, so both are closed first.
        journalWindow->OpenQuestTab(false);
        journalWindow->OpenAnimalAreaTab(false);
        journalWindow->OpenTrainingTab(true);
    }
    Close();
}

void UIJournalAdvertismentHelper::Describe(TypeBuilder<UIJournalAdvertismentHelper>& type)
{
    ENGINE_METHODS(type, OnPlay);
}

void UIJournalAdvertismentHelper::UpdateConditions()
{
    Close();
    const Tabs tab = UIQuestJournalWindow::LastTab();
    if (tab != Tabs::Quest && tab != Tabs::AnimalArea)
        return;
    // The building is searched for until one is found and then kept, so later calls skip the
    // search. The first item of the advertisement type is taken, bought or not; IsReady checks
    // that later.
    if (!adBuilding) {
        const auto game = GameController::Instance();
        if (game && game->BuildManager())
            for (const auto& item : game->BuildManager()->items)
                if (const auto ads = std::dynamic_pointer_cast<Business::AdsTimedActionBusiness>(item)) {
                    adBuilding = ads;
                    break;
                }
        if (!adBuilding)
            return;
    }
    if (IsReady())
        Open();
}

// Also false while no building has been found, so callers need no null check of their own.
bool UIJournalAdvertismentHelper::IsReady() const
{
    return adBuilding && adBuilding->IsBought() && adBuilding->Ready();
}

void UIJournalAdvertismentHelper::Close()
{
    Owner()->SetActive(false);
}

void UIJournalAdvertismentHelper::Open()
{
    Owner()->SetAsLastSibling();
    Owner()->SetActive(true);
}

void UIJournalAdvertismentHelper::OnPlay()
{
    // Checked again because the building may have stopped being ready since the panel was shown;
    // the panel then just hides and the journal stays open.
    if (!IsReady()) {
        Close();
        return;
    }
    adBuilding->Action(AdvertisementPlacement);
    if (journalWindow)
        journalWindow->CloseWindow();
}

void UIJournalToggle::Describe(TypeBuilder<UIJournalToggle>& type)
{
    ENGINE_FIELDS(type, toggle, page, isOn);
    ENGINE_METHODS(type, OnClick);
}
