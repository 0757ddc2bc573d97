#pragma once

#include "core/Pending.h"
#include "social/SocialEventState.h"
#include "ui/windows/UIPopupWindow.h"

/// The ranking of the star tournament.
class UIEventStarTournament : public UIPopupWindow {
public:
    static constexpr char NameId[] = "EventStarTournamentPopup";

    void FinishStar() { Pending(); }
    void SetData(SocialEventState /*state*/) { Pending(); }
    /// Hides the reward bubbles of every row but the one at that place among its siblings.
    void DisableAllBubbles(int /*keptRow*/) { Pending(); }
};
