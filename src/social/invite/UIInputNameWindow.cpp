/*
 * Takes a typed name, checks its length and puts it into the player's profile in memory.
 * `ResetName` either stores the name and closes the window, or leaves it open and brings up a
 * notice. Opening hides the town's HUD and closing shows it again, if there is a town.
 */
#include "social/invite/UIInputNameWindow.h"

#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/InputField.h"
#include "game/screens/UIGameWindow.h"
#include "player/popups/RewardScreens.h"
#include "social/KelpSocialController.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIInputNameWindow, UIPopupWindow);

void UIInputNameWindow::Describe(TypeBuilder<UIInputNameWindow>& type)
{
    ENGINE_REQUIRED(type, input);
    ENGINE_METHODS(type, ResetName);
}

void UIInputNameWindow::OpenPopup()
{
    if (const auto town = RewardScreens::Town())
        town->HideHUD(true);
    UIPopupWindow::OpenPopup();
}

void UIInputNameWindow::ResetName()
{
    const std::string& name = input->GetText();
    // Counted in characters, not bytes.
    const auto characters = std::ranges::count_if(name, [](char byte) { return (byte & 0xC0) != 0x80; });
    // UTF-8 bytes of the form 10xxxxxx continue a character and are not counted: "Zoë" takes 4
    // bytes but counts 3, so it passes, while "Al" counts 2 and brings the notice.
    if (characters >= ShortestName) {
        const auto social = KelpSocialController::Instance();
        if (social && social->MyProfileInfo)
            social->MyProfileInfo->nick = name;
        CloseWindow();
        return;
    }
    const auto notice =
        UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId);
    notice->SetData(Language::Get("InputName.TooShort", "Social"));
    notice->OpenWindow();
}

void UIInputNameWindow::CloseWindow()
{
    if (const auto town = RewardScreens::Town())
        town->ShowHUD(false);
    UIPopupWindow::CloseWindow();
}
