/*
 * Looks up the windows it leads to by name at each click and opens them through their common base
 * class, so a name that finds nothing makes the click do nothing. The privacy policy is a web link
 * instead, taken from the deployment settings.
 */
#include "game/screens/settings/UIAboutPopup.h"

#include "content/ResourceManager.h"
#include "core/KelpConstants.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtils.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GeneralSettings.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIAboutPopup, UIBaseWindow);

void UIAboutPopup::Describe(TypeBuilder<UIAboutPopup>& type)
{
    ENGINE_REQUIRED(type, textVersion);
    ENGINE_METHODS(type, OnUseClick, OnPolicyClick, OnDeleteUserSaveClick);
}

void UIAboutPopup::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    // Written at each opening, so the prefab's own text never stays on view.
    textVersion->SetText(ResourceManager::GetGeneralSettings()->GetVersionText());
}

void UIAboutPopup::OnUseClick()
{
    if (const auto terms = UIMainController::Instance()->GetWindow<UIBaseWindow>("AcceptTermsPopup"))
        terms->OpenWindow();
}

void UIAboutPopup::OnPolicyClick()
{
    AppUtils::OpenLinkInNewTab(KelpConstants::Deployment().privacyPolicyUrl);
}

void UIAboutPopup::OnDeleteUserSaveClick()
{
    if (const auto removal = UIMainController::Instance()->GetWindow<UIBaseWindow>("DataRemovePopup"))
        removal->OpenWindow();
}
