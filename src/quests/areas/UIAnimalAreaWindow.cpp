/*
 * Fills the quest list, the day title and the progress bar from the pack that QuestSystem returns
 * for the area's key. The area has to be set before the window opens, because opening refreshes at
 * once and the refresh stops early without one. The play button makes the area's data active, asks
 * the game screen for a match and closes the window.
 */
#include "quests/areas/UIAnimalAreaWindow.h"

#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "quests/AnimalAreaPack.h"
#include "quests/QuestSystem.h"
#include "quests/journal/UIQuestJournal.h"
#include "quests/journal/UIQuestsContainer.h"
#include "town/map/AnimalArea.h"
#include "town/map/AnimalAreaController.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIAnimalAreaWindow, UIBaseJournalWindow);

void UIAnimalAreaWindow::Describe(TypeBuilder<UIAnimalAreaWindow>& type)
{
    ENGINE_REQUIRED(type, questsContainer, dailyQuestProgress, DayNumberText);
    ENGINE_METHODS(type, OnPlayButton);
}

void UIAnimalAreaWindow::CreateWindow()
{
    UIBaseJournalWindow::CreateWindow();
    // The quest list makes its rows from a pool that its journal sets up; the journal also answers the rows' buttons.
    if (questJournal)
        questJournal->Init(this);
    else
        questsContainer->Init(nullptr);
}

void UIAnimalAreaWindow::OpenWindow()
{
    UIBaseJournalWindow::OpenWindow();
    UpdateQuests();
}

void UIAnimalAreaWindow::UpdateQuests()
{
    if (!animalArea) {
        Log("AnimalArea == null");
        return;
    }
    const auto pack = QuestSystem::Instance()->GetAnimalAreaPack(animalArea->key);
    questsContainer->SetQuestPack(pack);
    DayNumberText->SetText(Language::Get(fmt::format("Day.{}", animalArea->key), "Quests"));
    questsContainer->UpdateAllTexts();
    questsContainer->AddAvalailableQuests(false);
    questsContainer->RemoveCompletedQuests();
    // An area without a pack counts as 0 of 0, so the bar is still set.
    const int total = pack ? pack->GetTotalQuestsCount() : 0;
    const int completed = pack ? pack->GetCompletedQuestsCount() : 0;
    // The third value stays one behind the completed count but not below 0: with 3 of 5 done the
    // bar gets 5, 3, 2, and with none done 5, 0, 0.
    dailyQuestProgress->SetData(total, completed, std::max(completed - 1, 0), false);
}

void UIAnimalAreaWindow::OnPlayButton()
{
    const Ref<GameController> game = GameController::Instance();
    // This comes before the match is requested, so that activeData already names this area when
    // the game screen reacts.
    if (const auto areas = game->AnimalAreaController(); areas && animalArea)
        areas->activeData = areas->GetData(animalArea->key);
    if (game->GameUI)
        game->GameUI->OnStartMatch3ButtonClick(Match3Type::TPL);
    CloseWindow();
}

void UIAnimalAreaWindow::CloseWindow()
{
    UIBaseJournalWindow::CloseWindow();
    const Ref<UIMainController> windows = UIMainController::Instance();
    if (windows->HasWindow(UIConstants::WINDOW_GAMEUI))
        windows->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI)->ShowHUD(false);
}
