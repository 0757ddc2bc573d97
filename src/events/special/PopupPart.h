#pragma once

#include "events/special/EventPart.h"

/// Shows the event's popup when the event starts, unless a cutscene is playing.
class PopupPart : public EventPart {
public:
    static void Describe(engine::TypeBuilder<PopupPart>& type);

    void OnInit() override {}
    void StartEvent() override;

    bool shopPopupAtStartGame = false;
};
