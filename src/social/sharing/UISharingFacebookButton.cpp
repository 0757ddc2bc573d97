#include "social/sharing/UISharingFacebookButton.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(UISharingFacebookButton, Component);

void UISharingFacebookButton::Describe(TypeBuilder<UISharingFacebookButton>& type)
{
    ENGINE_METHODS(type, Share);
}

void UISharingFacebookButton::SetLinkLocation(const std::string&)
{
    Pending();
}

void UISharingFacebookButton::SetLinkArea(const std::string&)
{
    Pending();
}

void UISharingFacebookButton::Share()
{
    Pending();
    if (callback)
        callback(false);
}
