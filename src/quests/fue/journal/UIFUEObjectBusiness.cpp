/*
 * Leads from the journal button to the first business of the list, has it built in a fixed zone
 * and moves the camera to it. The click handlers advance the stages, while Update watches for what
 * no handler reports: the build zone being filled and the closing tap. OnAgreeButtonClick is where
 * the paths meet; it either goes on to the video's stage or closes the window at once, and then
 * sets up the town view in both cases.
 */
#include "quests/fue/journal/UIFUEObjectBusiness.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "shop/ads/AdvertisementManager.h"
#include "town/business/BuildManager.h"
#include "town/business/BuildZone.h"
#include "town/business/BusinessBuilding.h"
#include "town/business/BusinessItem.h"
#include "town/business/UIBuildPanel.h"
#include "town/map/CameraController.h"
#include "town/map/UIMapAttachedElement.h"
#include "ui/badges/UINotificationController.h"

ENGINE_TYPE(UIFUEObjectBusiness, UIFUEObjectJournal);

namespace {

/// The zone of the town where the first business goes.
constexpr int FirstZone = 1;

Business::BuildManager* Businesses()
{
    return GameController::Instance()->BuildManager().get();
}

/// The business that the tutorial builds; none while the list is empty.
std::shared_ptr<Business::BusinessItem> FirstBusiness()
{
    Business::BuildManager* businesses = Businesses();
    return businesses && !businesses->items.empty() ? businesses->items.front() : nullptr;
}

} // namespace

void UIFUEObjectBusiness::Describe(TypeBuilder<UIFUEObjectBusiness>& type)
{
    ENGINE_FIELDS(type, buildPanel, placeClick, lastStage, buildZoneAttach, buildZone, cameraTarget, adsAttach,
                  adsCameraTarget);
    ENGINE_METHODS(type, OnJournalButtonClick, OnBusinessTabClick, OnChoiseBusinessClick, OnChoisePlaceClick,
                   OnAgreeButtonClick);
}

void UIFUEObjectBusiness::OnOpen(Ref<UIGameFUEWindow> fueWindow)
{
    // Nothing to show once businesses are open, nor while the town has none to build.
    const Business::BuildManager* businesses = Businesses();
    // Leaving here keeps `watching` false, so Update stays idle. The window is closed through the
    // argument because `_fueWindow` is not set yet.
    if (!businesses || businesses->available || businesses->items.empty()) {
        fueWindow->CloseWindow();
        return;
    }
    _fueWindow = fueWindow;
    SwitchStage(0);
    watching = true;
}

void UIFUEObjectBusiness::HideJournal()
{
    if (_journalWindow)
        _journalWindow->HideWindowImmediately();
}

void UIFUEObjectBusiness::OnJournalButtonClick()
{
    if (Business::BuildManager* businesses = Businesses()) {
        // From here on OnOpen finds the businesses open and closes at once, even if this run is
        // broken off before its end.
        businesses->available = true;
        if (const auto& badges = GameController::Instance()->UINotificationController())
            badges->AddNotifier(UINotificationNames::Names::BusinessNode, static_cast<int>(businesses->items.size()),
                                "");
    }
    TakeJournal();
    OpenJournalThenStage(1);
}

void UIFUEObjectBusiness::OnBusinessTabClick()
{
    SwitchStage(2);
    GuardWindow(_journalWindow, true);
    if (_journalWindow)
        _journalWindow->OpenBusinessTab(true);
}

// Building needs no choice of place here, so this goes straight on to OnAgreeButtonClick. With an
// empty list nothing is built, but the tutorial still moves on.
void UIFUEObjectBusiness::OnChoiseBusinessClick()
{
    if (const auto first = FirstBusiness())
        Businesses()->ForceBuild(first, FirstZone);
    HideJournal();
    OnAgreeButtonClick();
}

void UIFUEObjectBusiness::OnChoisePlaceClick()
{
    SwitchStage(4);
    GuardWindow(_journalWindow, true);
    HideJournal();
}

void UIFUEObjectBusiness::OnAgreeButtonClick()
{
    const bool video =
        AdvertisementManager::HasInstance() && AdvertisementManager::Instance()->IsReadyByType(PlayType::OnScene);
    // SwitchStage hides only the stage directly before the new one. Coming from stage 2, the calls
    // hide 2, 3 and 4 in turn and leave 5; a direct jump to 5 would leave 2 showing.
    if (video) {
        // The video's stages come one after another; the last stays.
        SwitchStage(3);
        SwitchStage(4);
        SwitchStage(5);
    } else {
        // Closes the window, yet the rest of the method still runs, so the camera and the income
        // button are set up without a video too.
        Complete();
    }
    ReleaseJournal();
    if (const Ref<UIGameWindow> town = TownScreen())
        town->ShowBottomElements(false);
    if (adsAttach) {
        adsAttach->SetEnabled(true);
        const auto first = FirstBusiness();
        // The item may have no building yet, for instance if nothing was built; the marker is then
        // enabled without a new target.
        if (first && first->businessBuilding)
            adsAttach->SetTarget(first->businessBuilding->buildingObject, first->businessBuilding->incomeBtnOffset);
    }
    if (const Ref<CameraController> camera = CameraController::Instance())
        camera->MoveCameraByTargetPosition(adsCameraTarget, camera->defaultLerpValue);
    _graphicRaycaster = WindowsRaycaster();
    // Arms the tap test in Update, which needs the canvas fetched just above.
    lastStage = true;
    if (buildPanel)
        buildPanel->Confirm();
}

void UIFUEObjectBusiness::Update()
{
    if (!watching)
        return;
    // `placeClick` lets this run once, though the zone stays filled in later frames. It is also a
    // template field, so a template that sets it skips this step.
    if (buildPanel && buildZone && !buildZone->empty && !placeClick) {
        placeClick = true;
        OnChoisePlaceClick();
    }
    if (lastStage && TapCounts(_graphicRaycaster, _cachedList)) {
        watching = false;
        // Without a video the window has already been closed by OnAgreeButtonClick, and a plain
        // Complete would close and record it a second time.
        CompleteWhileVisible();
    }
}
