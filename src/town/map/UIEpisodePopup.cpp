/*
 * Matches a player's level against the area settings, records and saves a newly opened area, and
 * hides the town HUD while the popup is up. The settings are loaded with the window, so levels
 * match nothing before that. The area index recorded by the check is the one that the town
 * screen's picture is later taken from.
 */
#include "town/map/UIEpisodePopup.h"

#include "content/AssetBundlesLoader.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "town/map/AreaEpisodeImage.h"
#include "town/map/AreaSettings.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIEpisodePopup, UIPopupWindow);

namespace {

Ref<UIGameWindow> TownScreen()
{
    const Ref<UIMainController> windows = UIMainController::Instance();
    return windows->HasWindow("GameUI") ? windows->GetWindow<UIGameWindow>("GameUI") : nullptr;
}

} // namespace

void UIEpisodePopup::Describe(TypeBuilder<UIEpisodePopup>& type)
{
    ENGINE_REQUIRED(type, bg);
    ENGINE_METHODS(type, OnClickAreaButton);
}

void UIEpisodePopup::CreateWindow()
{
    UIPopupWindow::CreateWindow();
    setting = AssetBundlesLoader::GetAreaDataAsset("", "AreaSettings");
}

void UIEpisodePopup::OpenPopup()
{
    // The inherited `_callback` is passed on here; it is not the one-time `callback` that
    // CloseWindow runs.
    OpenPopup(_callback, false);
    if (const auto screen = TownScreen())
        screen->HideHUD(true);
}

void UIEpisodePopup::CloseWindow()
{
    // Read before the base class closes the window, so that closing a popup that was not visible
    // leaves the HUD as it is.
    const bool wasShown = IsWindowVisible();
    // Emptied before it runs, so that a callback that closes the popup again does not run a second
    // time.
    if (const Action onClose = std::exchange(callback, nullptr)) {
        engine::Log("有回调");
        onClose();
    }
    TryUpdateEpisodeImage();
    UIPopupWindow::CloseWindow();
    // The town screen gets back the HUD that the opening took away.
    if (const auto screen = TownScreen(); screen && wasShown)
        screen->ShowHUD(true);
}

void UIEpisodePopup::TryUpdateEpisodeImage()
{
    const Ref<GameController> game = GameController::Instance();
    if (game && game->GameUI && game->GameUI->areaEpisodeImage)
        game->GameUI->areaEpisodeImage->SwitchEpisodeImage(game->AreaUnlockedIndex);
}

// With area levels 1, 20 and 45, level 20 picks area 1, while level 21 picks none. The result is
// also kept for Unlocked().
bool UIEpisodePopup::IsNewEpisodeUnlocked(int level)
{
    if (!setting)
        return unlocked = false;
    for (int id = 0; id < std::ssize(setting->AreaDatas); ++id) {
        // Areas are numbered from 0 on; one whose number is missing opens nothing, and the rest still do.
        if (!setting->Find(id) || level != setting->GetLevelByID(id)) {
            unlocked = false;
            continue;
        }
        bg->SetSprite(setting->GetImageByID(id));
        setting->SetBGByID(id);
        unlocked = true;
        GameController::Instance()->AreaUnlockedIndex = id;
        const Ref<StorageController> storage = StorageController::Instance();
        // The area data is brought up to date first, so that the save that follows contains it.
        storage->Data().areaData.Update();
        storage->SaveAll(false);
        // Stopping here also keeps the result: the next area's level would not match and would set
        // `unlocked` back to false.
        break;
    }
    return unlocked;
}
