#pragma once

#include "events/special/EventPart.h"
#include "player/AdditionalMatch3Data.h"

/// The event's own track of levels. `match3Data` names the track and, in `level`, how many levels it has; `Progress`
/// is how many the popup last showed finished.
class LevelEventPart : public EventPart {
public:
    static void Describe(engine::TypeBuilder<LevelEventPart>& type);

    /// Makes the track's length known to the game settings, unless it is known already.
    void OnInit() override;
    /// With `clearOnStart`, the player starts the track again at its first level.
    void StartEvent() override;
    /// Coming back from a level of this track shows the event's popup, after any cutscene.
    void UpdateEvent() override;
    void Save(SEvent& sEvent) const override;
    void Load(const SEvent& sEvent) override;

    int Progress = 0;
    AdditionalMatch3Data match3Data;
    bool clearOnStart = false;

private:
    /// Whether the level loaded last was one of this track.
    bool LastLevelWasOurs() const;
};
