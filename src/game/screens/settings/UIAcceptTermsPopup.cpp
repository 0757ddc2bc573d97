/*
 * Two independent clicks: one opens the terms in a browser and leaves the popup open, the other
 * stores the consent and closes it.
 */
#include "game/screens/settings/UIAcceptTermsPopup.h"

#include "analytics/AnalyticsController.h"
#include "core/KelpConstants.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "game/app/AppUtils.h"
#include "game/settings/DeploymentSettings.h"

using engine::KeyValueStore;

ENGINE_TYPE(UIAcceptTermsPopup, UIBaseWindow);

void UIAcceptTermsPopup::Describe(TypeBuilder<UIAcceptTermsPopup>& type)
{
    ENGINE_METHODS(type, OnTermOfUseClick, OnAcceptClick);
}

void UIAcceptTermsPopup::OnTermOfUseClick()
{
    // The click is tracked only until the "NewUserEnter" key exists; the link below opens in
    // either case.
    if (AnalyticsController::HasInstance() && !KeyValueStore::HasKey("NewUserEnter"))
        AnalyticsController::NewUserEvent("OnTermOfUseClick", 0);
    AppUtils::OpenLinkInNewTab(KelpConstants::Deployment().termsOfUseUrl);
}

void UIAcceptTermsPopup::OnAcceptClick()
{
    KeyValueStore::SetInt("agreePrivacyPolicy", 1);
    // Written out before the popup closes, so the consent doesn't wait for a later save.
    KeyValueStore::Save();
    CloseWindow();
}
