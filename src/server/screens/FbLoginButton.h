#pragma once

#include "server/facebook/FacebookActions.h"

/// A Facebook login button that hides after a login, and comes back with each reminder.
class FbLoginButton : public Component {
public:
    static void Describe(TypeBuilder<FbLoginButton>& type);

    void OnEnable() override;
    void OnDisable() override;

    void ActivateButton();
    void ClickButtonAction(const std::string& refer);
    /// Logs in at the service without telling the game.
    void CallFBLogin();

private:
    void FbLoginCallBack(bool succes);
    static void HandleResult(const platform::FacebookResult& result);

    FbLoginRewardedType _rewardedType = FbLoginRewardedType::None;
    Ref<SceneObject> button;
    bool _isSubscridedToFbCb = false;
};
