/*
 * Fills a window with a level's picture, title and link, and lets the opener go on after a share
 * answer or the escape button. SetLevelInfo() has to run before OpenWindow(), which reads the
 * stored level and the flag that decides whether the HUD is changed.
 */
#include "social/sharing/UIMatch3FBSharingWindow.h"

#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/screens/hud/HUDController.h"
#include "social/sharing/SharingManager.h"
#include "social/sharing/UISharingFacebookButton.h"

using namespace engine;

ENGINE_TYPE(UIMatch3FBSharingWindow, UIBaseWindow);

void UIMatch3FBSharingWindow::Describe(TypeBuilder<UIMatch3FBSharingWindow>& type)
{
    ENGINE_REQUIRED(type, shareButton, title, match3Image);
    ENGINE_METHODS(type, TryCloseWindowByEscapeButton);
}

void UIMatch3FBSharingWindow::SetLevelInfo(const std::string& key, Match3Type type, int level, bool fromLevel)
{
    levelKey = key;
    levelType = type;
    levelID = level;
    fromMatch3Scene = fromLevel;
    const auto manager = SharingManager::Instance();
    // The level is already stored here, so only the picture is skipped and keeps its last sprite.
    if (!manager || !manager->ogSettings)
        return;
    if (const OpenGraphMatch3SharingIconItem* icon = manager->ogSettings->GetMatch3Icon(levelType, levelKey))
        if (const Asset<Sprite> picture = Assets::Load<Sprite>(icon->match3IconPath))
            match3Image->SetSprite(picture);
}

void UIMatch3FBSharingWindow::OpenWindow()
{
    if (fromMatch3Scene) {
        HUDController::HideHUD();
        if (const auto hud = HUDController::Instance())
            hud->ShowCoinPanel();
        HUDController::DisableButtons(true);
    }
    const auto manager = SharingManager::Instance();
    const OpenGraphSharingInfoItem* found =
        manager && manager->ogSettings ? manager->ogSettings->GetItem(SharingType::Match3) : nullptr;
    // Copied, so that the window keeps no pointer into the settings' list. Without a match a
    // default item replaces the one of the last opening.
    item = found ? *found : OpenGraphSharingInfoItem();
    if (found)
        title->SetText(Language::Get(item.ogTitle, KelpConstants::LOCALIZATION_SHEET_FACEBOOK));
    shareButton->SetLinkMatch3(levelKey, levelType, levelID);
    const Ref<UIMatch3FBSharingWindow> self(this);
    // Facebook may answer after the window is gone, hence the tested Ref.
    shareButton->callback = [self](const platform::FacebookResult& result) {
        if (self)
            self->SwitchButtonsPanel(result);
    };
    UIBaseWindow::OpenWindow();
}

void UIMatch3FBSharingWindow::TryCloseWindowByEscapeButton()
{
    // The field is emptied before the action runs, so an action that leads back here finds null,
    // and one that sets a new `callback` does not have it wiped.
    if (const Action onBack = std::exchange(callback, nullptr))
        onBack();
}

void UIMatch3FBSharingWindow::SwitchButtonsPanel(const platform::FacebookResult& /*result*/)
{
    // The callback goes on with the level's end, which must happen once however many answers come.
    if (const Action onShared = std::exchange(callback, nullptr))
        onShared();
}
