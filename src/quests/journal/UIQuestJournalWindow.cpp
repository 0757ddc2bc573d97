/*
 * Runs a tabbed window in which each tab's toggle, handler and flag stay in step, while the static
 * lastTab carries the choice over to the next opening. Opening refreshes the quest, shop and
 * training lists, then restores the saved tab. A handler called from code flips its toggle, whose
 * change calls the same handler again, and that inner call shows or hides the page. The old tab
 * must go off before the new one goes on, because both write lastTab and some share a page object.
 */
#include "quests/journal/UIQuestJournalWindow.h"

#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "quests/QuestSystem.h"
#include "quests/areas/UIAnimalAreaContainer.h"
#include "quests/journal/JournalController.h"
#include "quests/journal/UIJournalHelper.h"
#include "quests/journal/UIQuestAnimalJournal.h"
#include "quests/training/TrainingController.h"
#include "quests/training/screens/UITraingTypeContainer.h"
#include "quests/training/screens/UITrainingItemContainer.h"
#include "town/business/BuildManager.h"
#include "town/shop/ShopController.h"
#include "town/shop/screens/UIShopTypeContainer.h"
#include "ui/widgets/UIEmptyListHint.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using engine::Toggle;

ENGINE_TYPE(UIQuestJournalWindow, UIBaseJournalWindow);

void UIQuestJournalWindow::Describe(TypeBuilder<UIQuestJournalWindow>& type)
{
    ENGINE_REQUIRED(type, animalJournal, animalAreaContainer, shopTypeContainer, trainingContainer, _journalQuestsTab,
                    _journalShopTab, _journalAnimalAreaTab, _journalBusinessTab, _journalTrainingTab, _journal, _areas,
                    _business, _shop, _training, lockedPage, lockedText);
    ENGINE_FIELDS(type, trainingTypeContainer, _questsHelpers);
    ENGINE_METHODS(type, OpenQuestTab, OpenAnimalAreaTab, OpenBusinessTab, OpenShopTab, OpenTrainingTab);
}

void UIQuestJournalWindow::CreateWindow()
{
    UIBaseJournalWindow::CreateWindow();
    for (const Ref<UIQuestJournal>& journal : Owner()->GetComponentsInChildren<UIQuestJournal>())
        journal->Init(this);
    animalAreaContainer->Init();
    shopTypeContainer->Init();
    trainingContainer->Init();
    // Set last, so OnLanguageSwitch leaves the area container alone until Init has run on it.
    init = true;
}

void UIQuestJournalWindow::OpenWindow()
{
    UIBaseJournalWindow::OpenWindow();
    UnlockInput();
    UpdateQuests();
    UpdateShop();
    UpdateTraining();
    for (const Ref<UIBaseJournalHelper>& helper : _questsHelpers)
        if (helper)
            helper->UpdateConditions();
    // Every tab takes taps: one whose feature has not opened yet tells why on its page.
    for (const Ref<Toggle>& tab : {_journalBusinessTab, _journalShopTab, _journalTrainingTab})
        tab->interactable = true;
    OpenLastTab();
}

void UIQuestJournalWindow::CloseWindow()
{
    UIBaseJournalWindow::CloseWindow();
    if (const Ref<UIGameWindow> town =
            UIMainController::Instance()->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI))
        town->ShowHUD(false);
}

void UIQuestJournalWindow::OnLanguageSwitch()
{
    // lastTab is static and can already say AnimalArea before this window has been created, so
    // init is tested too. On other tabs nothing is redone, since OpenAnimalAreaTab updates the
    // container when its tab opens.
    if (init && lastTab == Tabs::AnimalArea)
        UpdateAnimalArea();
}

void UIQuestJournalWindow::UpdateQuests()
{
    if (lastTab == Tabs::Quest)
        return questJournal->UpdateQuests();
    // Every tab other than Quest gets this far, and the rest does something only while an animal
    // area is chosen.
    if (animalAreaContainer->currentKey.empty())
        return;
    animalJournal->UpdateQuests();
    const auto pack = QuestSystem::Instance()->GetAnimalAreaPack(animalAreaContainer->currentKey);
    // A pack that is not found counts like one without available quests: both drop the chosen
    // area.
    if (pack && pack->GetAvailableQuestsCount() > 0)
        return;
    // The area has nothing left to do: the choice goes, and the list of areas is made anew.
    animalAreaContainer->currentKey.clear();
    animalAreaContainer->ClearContainer();
    animalAreaContainer->UpdateContainer();
    // Run again because the call above still worked with the area that has just been dropped.
    animalJournal->UpdateQuests();
}

void UIQuestJournalWindow::UpdateShop()
{
    // The conditions are checked before the container updates, so the list follows their new
    // results. Without a controller the container still updates.
    if (const Ref<ShopController> shop = ShopController::Instance())
        shop->CheckShopItemsConditions();
    shopTypeContainer->UpdateContainer();
}

void UIQuestJournalWindow::UpdateTraining()
{
    if (const Ref<TrainingController> training = TrainingController::Instance())
        training->CheckItemsConditions();
    trainingContainer->UpdateContainer();
    // The hint refreshes after the container, once the list is up to date. A training page may
    // have no hint.
    if (const auto hint = _training->GetComponent<UIEmptyListHint>())
        hint->Refresh();
}

void UIQuestJournalWindow::UpdateAnimalArea()
{
    animalAreaContainer->UpdateContainer();
}

void UIQuestJournalWindow::UpdateHelpers() const
{
    for (const Ref<UIBaseJournalHelper>& helper : _questsHelpers)
        if (helper)
            helper->UpdateHelper();
}

void UIQuestJournalWindow::OpenLastTab()
{
    // The saved tab is read once, before the toggles move. With Shop saved and the quest toggle
    // on, switching quests off runs OpenQuestTab(false), which sets lastTab to Quest, and
    // switching the shop on sets it back to Shop. So the saved tab has to be switched on last.
    switch (lastTab) {
    case Tabs::AnimalArea:
        animalAreaContainer->RebuildCanvas();
        SwitchToggle(_journalQuestsTab, false);
        SwitchToggle(_journalAnimalAreaTab, true);
        UpdateHelpers();
        break;
    case Tabs::Business:
        SwitchToggle(_journalQuestsTab, false);
        SwitchToggle(_journalBusinessTab, true);
        break;
    case Tabs::Shop:
        shopTypeContainer->RebuildCanvas();
        SwitchToggle(_journalQuestsTab, false);
        SwitchToggle(_journalShopTab, true);
        break;
    case Tabs::Training:
        trainingContainer->RebuildCanvas();
        SwitchToggle(_journalQuestsTab, false);
        SwitchToggle(_journalTrainingTab, true);
        break;
    default: UpdateHelpers(); break;
    }
}

bool UIQuestJournalWindow::SwitchToggle(Ref<Toggle> toggle, bool value)
{
    if (toggle->IsOn() == value)
        return false;
    toggle->SetOn(value);
    return true;
}

// For example, OpenShopTab(true) with the toggle off sets it on; the handler's inner call finds
// the toggle on and the flag still false, sets the flag and gets true, then the outer call gets
// false. Calling it once more finds toggle and flag both true and gets false, so the page work
// runs once per change.
bool UIQuestJournalWindow::TakesTurn(Ref<Toggle> toggle, bool open, bool& flag, Tabs tab)
{
    // A changed toggle reports its change, and that call of the handler does the work.
    if (SwitchToggle(toggle, open) || open == flag)
        return false;
    flag = open;
    // Tabs switch by switching the old one off and then the new one on, so the last tab ends as the one opened.
    lastTab = tab;
    return true;
}

void UIQuestJournalWindow::OpenQuestTab(bool open)
{
    if (!TakesTurn(_journalQuestsTab, open, _journalToggleIsOn, Tabs::Quest))
        return;
    questJournal->SetActive(open);
    questJournal->UpdateQuests();
    if (questJournal->dailyQuestProgress)
        questJournal->dailyQuestProgress->Owner()->SetActive(open);
    // The animal area tab uses _journal too: OpenQuestTab(false) hides it and
    // OpenAnimalAreaTab(true) shows it again, which works only in that order.
    _journal->SetActive(open);
}

void UIQuestJournalWindow::OpenAnimalAreaTab(bool open)
{
    if (!TakesTurn(_journalAnimalAreaTab, open, _areasToggleIsOn, Tabs::AnimalArea))
        return;
    animalAreaContainer->UpdateContainer();
    animalJournal->SetActive(open);
    animalJournal->UpdateQuests();
    // The strip shows while the journal has areas, and the page of quests while an area is chosen: no empty frame
    // stands in for either.
    const auto game = GameController::Instance();
    // Without a game or a journal there are no areas to show, and the strip stays hidden.
    const bool anyArea = game && game->Journal() && !game->Journal()->GetAllJournalAnimalAreas().empty();
    if (animalJournal->dailyQuestProgress)
        animalJournal->dailyQuestProgress->Owner()->SetActive(open && animalJournal->GetCurrentPack() != nullptr);
    _journal->SetActive(open);
    _areas->SetActive(open && anyArea);
}

bool UIQuestJournalWindow::IsBusinessOpen()
{
    const auto game = GameController::Instance();
    return game && game->BuildManager() && game->BuildManager()->available;
}

bool UIQuestJournalWindow::IsShopOpen()
{
    const Ref<ShopController> shop = ShopController::Instance();
    // With isOn false the shop is open unconditionally; with isOn true it also needs isAvailable.
    // A missing controller gives the locked page. IsTrainingOpen follows the same rule.
    return shop && (!shop->isOn || shop->isAvailable);
}

bool UIQuestJournalWindow::IsTrainingOpen()
{
    const Ref<TrainingController> training = TrainingController::Instance();
    return training && (!training->isOn || training->isAvailable);
}

void UIQuestJournalWindow::ShowPage(const Ref<SceneObject>& page, bool open, bool available, const char* lockedKey)
{
    // Leaving a tab hides both pages whatever the availability. Opening shows exactly one of them,
    // and the text changes only when the locked page is about to show.
    page->SetActive(open && available);
    if (open && !available)
        lockedText->SetText(Language::Get(lockedKey, "Journal"));
    // The tab that is left hides the locked page before the next one shows it.
    lockedPage->SetActive(open && !available);
}

void UIQuestJournalWindow::OpenBusinessTab(bool open)
{
    if (TakesTurn(_journalBusinessTab, open, _businessToggleIsOn, Tabs::Business))
        ShowPage(_business, open, IsBusinessOpen(), "Journal.Locked.Business");
}

void UIQuestJournalWindow::OpenShopTab(bool open)
{
    if (!TakesTurn(_journalShopTab, open, _shopToggleIsOn, Tabs::Shop))
        return;
    // Each opening of the tab refreshes the shop list before its page shows; the training tab does
    // no refresh of its own.
    if (open)
        UpdateShop();
    ShowPage(_shop, open, IsShopOpen(), "Journal.Locked.Shop");
}

void UIQuestJournalWindow::OpenTrainingTab(bool open)
{
    if (TakesTurn(_journalTrainingTab, open, _trainingToggleIsOn, Tabs::Training))
        ShowPage(_training, open, IsTrainingOpen(), "Journal.Locked.Training");
}

Ref<engine::RectTransform> UIQuestJournalWindow::JournalBusinessTab() const
{
    return _journalBusinessTab->GetComponent<engine::RectTransform>();
}
