#pragma once

#include "core/Basics.h"

/// The Facebook login button of the loading screen.
class FacebookLoginButton : public Component {
public:
    static void Describe(TypeBuilder<FacebookLoginButton>& type);

    void FacebookLogin();
    void OnDestroy() override;
};
