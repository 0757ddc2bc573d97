#include "game/GameController.h"

#include "content/bundles/BackGroundBundlesLoader.h"
#include "content/bundles/UIBackGroundDownloadPopup.h"
#include "core/EventHelper.h"
#include "core/Pending.h"
#include "ui/windows/UIMainController.h"

Routine GameController::FullCompleteLoadingRoutine()
{
    Pending();
    co_return;
}

void GameController::SceneManager_activeSceneChanged(const std::string&, const std::string&)
{
    Pending();
    EventHelper::SafeCall(std::exchange(OnGardenLoaded, {}));
}

void GameController::RemoveEvent()
{
    Pending();
}

void GameController::HideGameUIHud()
{
    Pending();
}

void GameController::ShowGameUIHud()
{
    Pending();
}

void GameController::ShowLostConnectionPopup(Action onReconnect)
{
    Pending();
    EventHelper::SafeCall(onReconnect);
}

void GameController::OnOpenLostConnectionPopup()
{
    Pending();
}

void GameController::StartBackgroundBundlesLoad()
{
    _backGroundBundlesLoader->LoadInitialBundles(GetMaxMatch3Level(), {}, OnInitialAssetsLoadCallback);
}

void GameController::TryDownloadUnloadedBundles(const std::string& singleBundleName)
{
    Pending(); // Hides the town's download button.
    if (const auto popup =
            UIMainController::Instance()->GetWindow<UIBackGroundDownloadPopup>(UIBackGroundDownloadPopup::NameId))
        popup->OpenPopup(false);
    _backGroundBundlesLoader->LoadSingleBundle(GetMaxMatch3Level(), {}, OnInitialAssetsLoadCallback, singleBundleName);
}

void GameController::OnInitialAssetsLoadCallback(bool result)
{
    Pending(); // Hides the town's download button, and on success starts its ambient sound.
    const auto popup = UIMainController::Instance()->GetWindow(UIBackGroundDownloadPopup::NameId);
    if (result && popup && popup->IsWindowVisible())
        popup->CloseWindow();
}

void GameController::OnApplicationFocus(bool)
{
    Pending();
}
void GameController::OnApplicationQuit()
{
    MonoSingleton::OnApplicationQuit();
}
