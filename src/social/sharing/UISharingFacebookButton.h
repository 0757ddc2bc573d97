#pragma once

#include "core/Basics.h"

/// Shares a link on Facebook.
class UISharingFacebookButton : public Component {
public:
    static void Describe(TypeBuilder<UISharingFacebookButton>& type);

    void SetLinkLocation(const std::string& location);
    void SetLinkArea(const std::string& areaId);
    void Share();

    /// Told whether the link was shared.
    std::function<void(bool)> callback;
};
