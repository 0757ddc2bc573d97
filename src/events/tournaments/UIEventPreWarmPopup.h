#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

enum class SocialEventType { startournament, clantournament };

struct EventPreWarmPopupParameters {
    SocialEventType socialEventType{};
    bool isEnrolled = false;
};

/// Announces a tournament and invites the player to take part.
class UIEventPreWarmPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "EventPreWarmPopup";

    /// Also opens it.
    void SetData(PopupCallback callback, EventPreWarmPopupParameters /*parameters*/, bool /*isAuto*/)
    {
        Pending();
        OpenPopup(std::move(callback), false);
    }
};
