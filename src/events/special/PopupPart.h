#pragma once

#include "events/special/EventPart.h"

/// Shows the event's popup when the event starts, unless a cutscene is playing.
class PopupPart : public EventPart {
public:
    static void Describe(engine::TypeBuilder<PopupPart>& type);

    void OnInit() override {}
    /// Before the town is there to show the popup, as at the game's start, it waits for the next return to the town.
    void StartEvent() override;
    /// Shows a popup that had to wait for the town.
    void UpdateEvent() override;
    bool WaitsForTown() const override { return m_WaitingForTown; }
    /// A popup that waits for the town is saved as waiting, so that a game ended before the next return still shows
    /// it then.
    void Save(SEvent& sEvent) const override;
    void Load(const SEvent& sEvent) override;

    bool shopPopupAtStartGame = false;

private:
    bool m_WaitingForTown = false;
};
