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
    textVersion->SetText(ResourceManager::GetGeneralSettings()->GetVersionText());
}

void UIAboutPopup::OnUseClick()
{
    UIMainController::Instance()->GetWindow<UIBaseWindow>("AcceptTermsPopup")->OpenWindow();
}

void UIAboutPopup::OnPolicyClick()
{
    AppUtils::OpenLinkInNewTab(KelpConstants::Deployment().privacyPolicyUrl);
}

void UIAboutPopup::OnDeleteUserSaveClick()
{
    UIMainController::Instance()->GetWindow<UIBaseWindow>("DataRemovePopup")->OpenWindow();
}
