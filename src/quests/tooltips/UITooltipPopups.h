#pragma once

#include "ui/windows/UIPopupWindow.h"

/// Asks the player to rate the game in the store.
class UIRateUsPopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIRateUsPopup>& type);
    static constexpr char NameId[] = "RateUsPopup";

    /// Where the prompt came from and what set it off, for the rating's record.
    void SetScreenSource(const std::string& source, const std::string& trigger);
    /// Hides the town's HUD while it shows.
    void OpenWindowInQueue() override;
    /// The rate button.
    void RateUsAction();

    std::string screenSource;
    std::string triggeredBy;
};

/// Asks the player to let the game send notifications.
class UIPushEnablePopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIPushEnablePopup>& type);
    static constexpr char NameId[] = "PushEnablePopup";

    void EnablePushNotifications();
    void DisablePushNotifications();

private:
    /// Tells the analytics the answer, the player's level and whether they have ever paid.
    static void TrackAnswer(bool accepted);
};

/// Asks the player to follow the game's social page.
class UIFollowUsPopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIFollowUsPopup>& type);
    static constexpr char NameId[] = "FollowUSPopup";

    void FollowButtonAction();
};
