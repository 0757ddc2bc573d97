/*
 * Lets the player pick between two saves and reports the outcome to analytics. Opening records the
 * device's progress, a selection passes the displayed texts to the confirmation popup, and only
 * the click there runs SelectCallBack. Closing then records the progress again and sends both sets
 * of numbers.
 */
#include "player/conflict/UISavesResolver.h"

#include "analytics/AnalyticsController.h"
#include "core/EventHelper.h"
#include "core/NumberTexts.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "player/conflict/UIAskForSavesResolvePopup.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"

using namespace engine;

ENGINE_TYPE(UISavesResolver, UIPopupWindow);

namespace {

// The steps of a new player's funnel.
constexpr int ServerSaveFound = 4;
constexpr int KeptLocal = 5;
constexpr int UsedServer = 6;

void ReportStep(const std::string& name, int step)
{
    // Steps are reported only as long as the store has no such key.
    if (!KeyValueStore::HasKey("NewUserEnter"))
        AnalyticsController::NewUserEvent(name, step);
}

std::shared_ptr<SaveUserData> LocalSave()
{
    return GlobalStorageController::Instance().LocalStorage.GetLocalSaves();
}

int MaterialsLevel(ProgressData& progress)
{
    return progress.GetMatch3Data("Materials", Match3Type::Additional).level;
}

} // namespace

void UISavesResolver::Describe(TypeBuilder<UISavesResolver>& type)
{
    ENGINE_REQUIRED(type, currentLevelText, currentCoinsText, serverLevelText, serverCoinsText,
                    askForSavesResolvePopup);
    ENGINE_METHODS(type, SelectCurrentGame, SelectServerSaves);
}

void UISavesResolver::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    // Without a local save the report keeps the values it already had.
    if (const auto save = LocalSave()) {
        report.levelIdOld = save->progressData.MaxMatch3Level;
        report.levelMatIdOld = MaterialsLevel(save->progressData);
        report.currencyOld = save->progressData.Currency();
    }
    ReportStep("ServerDataFounded", ServerSaveFound);
}

void UISavesResolver::CloseWindow()
{
    UIPopupWindow::CloseWindow();
    // The save is fetched anew because SelectCallBack may have replaced it since the window
    // opened. If the device stood at level 40 and a save at level 55 has been installed, the
    // report says 40 before and 55 after.
    if (const auto save = LocalSave()) {
        report.levelIdNew = save->progressData.MaxMatch3Level;
        report.levelMatIdNew = MaterialsLevel(save->progressData);
        report.currencyNew = save->progressData.Currency();
        report.isDepositor = save->iapData.IAPHistory.IsDepositor();
    }
    AnalyticsController::TrackUnsync(report);
}

void UISavesResolver::ShowSaves(ProgressData& current, ProgressData& server)
{
    currentLevelText->SetText(std::to_string(current.MaxMatch3Level));
    currentCoinsText->SetText(NumberTexts::Amount(current.SavedCoins()));
    serverLevelText->SetText(std::to_string(server.MaxMatch3Level));
    serverCoinsText->SetText(NumberTexts::Amount(server.SavedCoins()));
}

void UISavesResolver::SelectCurrentGame()
{
    // The texts are handed over as displayed, so ShowSaves must have filled them before a
    // selection.
    askForSavesResolvePopup->ActivateSavePanelLocal(true, currentCoinsText->GetText(), currentLevelText->GetText());
    Confirm(true);
}

void UISavesResolver::SelectServerSaves()
{
    askForSavesResolvePopup->ActivateSavePanelServer(true, serverCoinsText->GetText(), serverLevelText->GetText());
    Confirm(false);
}

void UISavesResolver::Confirm(bool currentGame)
{
    Event<>& confirmed = askForSavesResolvePopup->selectButton->onClick;
    // The player may select one save, then the other, before confirming. Without this removal both
    // handlers would run and SelectCallBack would get true as well as false.
    confirmed.RemoveAll(this);
    confirmed.Add(this, [this, currentGame] {
        // The choice has to take effect before CloseWindow, which reads the resulting save for its
        // report.
        EventHelper::SafeCall(SelectCallBack, currentGame);
        askForSavesResolvePopup->CloseWindow();
        CloseWindow();
        ReportStep(currentGame ? "KeepLocal" : "UseServer", currentGame ? KeptLocal : UsedServer);
    });
    askForSavesResolvePopup->OpenPopup();
}
