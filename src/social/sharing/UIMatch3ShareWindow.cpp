/*
 * Shows the title, the picture and those share buttons that the game settings allow, and switches
 * to the level-complete window from the base's close hook, which runs after a share as well as on
 * escape.
 */
#include "social/sharing/UIMatch3ShareWindow.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/settings/GameSettings.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

ENGINE_TYPE(UIMatch3ShareWindow, UIShareWindow);

void UIMatch3ShareWindow::Describe(TypeBuilder<UIMatch3ShareWindow>& type)
{
    ENGINE_REQUIRED(type, titleText, sharingButton, sharingToFacebookButton);
}

// The base calls this last in OpenWindow(), so SetData() must have stored title and texture by
// then.
void UIMatch3ShareWindow::OnOpenWindow()
{
    const GameSettings::SharingInfo& sharing = ResourceManager::GetGameSettings()->sharingSettings;
    sharingButton->SetActive(sharing.enableShare);
    sharingToFacebookButton->SetActive(sharing.enableFBShare);
    titleText->SetText(title);
    ShowTexture();
}

void UIMatch3ShareWindow::OnCloseWindow()
{
    SwitchWindow(UIConstants::WINDOW_COMPLETE_LEVEL);
}
