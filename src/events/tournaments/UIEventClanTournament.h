#pragma once

#include "core/Pending.h"
#include "social/SocialEventState.h"
#include "ui/windows/UIPopupWindow.h"

/// The ranking of the clan tournament.
class UIEventClanTournament : public UIPopupWindow {
public:
    static constexpr char NameId[] = "EventClanTournamentPopup";

    void SetData(SocialEventState /*state*/) { Pending(); }
};
