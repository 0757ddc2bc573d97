/*
 * Leads from the journal button to the business tab and on to the play button of the business
 * named by itemName. The slot and its item are looked up only at the second tap, and the last tap
 * raises that item's progress by playing. With no businesses, the window closes before any stage
 * is shown.
 */
#include "quests/fue/journal/UIFUEObjectUpgradeBusiness.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "town/business/BuildManager.h"
#include "town/business/BusinessItem.h"
#include "town/business/BusinessStore.h"
#include "town/business/UISlot.h"

ENGINE_TYPE(UIFUEObjectUpgradeBusiness, UIFUEObjectJournal);

void UIFUEObjectUpgradeBusiness::Describe(TypeBuilder<UIFUEObjectUpgradeBusiness>& type)
{
    ENGINE_FIELDS(type, itemName, rootToFind);
    ENGINE_METHODS(type, OnOpenJournal, OnShowUpgradeProgress, OnPlayAction);
}

void UIFUEObjectUpgradeBusiness::OnOpen(Ref<UIGameFUEWindow> fueWindow)
{
    // A town without businesses has no upgrade to show.
    const auto& businesses = GameController::Instance()->BuildManager();
    if (!businesses || businesses->items.empty()) {
        fueWindow->CloseWindow();
        return;
    }
    UIFUEObject::OnOpen(fueWindow);
}

void UIFUEObjectUpgradeBusiness::OnOpenJournal()
{
    TakeJournal();
    OpenJournalThenStage(1);
    // Asked for right away, while stage 1 still waits for the journal to come in.
    if (_journalWindow)
        _journalWindow->OpenBusinessTab(true);
    if (const auto& businesses = GameController::Instance()->BuildManager())
        businesses->upgradeFUEWatched = true;
}

void UIFUEObjectUpgradeBusiness::OnShowUpgradeProgress()
{
    if (const Ref<BusinessStore> store = BusinessStore::Instance()) {
        uiItem = store->GetSlotByName(itemName);
        item = uiItem ? uiItem->item : nullptr;
    }
    // Moved before the switch, so that the hole already sits on the button when stage 2 shows.
    if (uiItem && uiItem->playUpgradeButton && rootToFind)
        rootToFind->SetWorldPosition(uiItem->playUpgradeButton->WorldPosition());
    SwitchStage(2);
}

void UIFUEObjectUpgradeBusiness::OnPlayAction()
{
    Complete();
    ReleaseJournal();
    if (item)
        item->IncreaseProgressByPlay();
}
