#pragma once

#include "match3/blockers/conveyors/TrackPiece.h"

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace Match3Engine {

class Transporter;

/// A numbered marker for one step of a belt that is being designed.
class CreatorTransporterLine : public TrackPiece {
public:
    void Initialize() override;
    void SetChip(Ref<Chip> chip) const;
    void SetParams(int lineId, Ref<Slot> cell, Color lineColor, int step, bool locked);
    void SetColor(bool locked) const;

    void OnCreate() override;
    void OnStart() override;

    int LineId = 0;
    int LineSubId = 0;
    int LineStep = 0;
    Color LineColor;
    bool Locked = false;
    Ref<engine::SpriteRenderer> Substrate;
    Ref<engine::WorldText> TextArea;
    Ref<Transporter> Next, Prev;
    int _lastMovesCount = 0;
};

} // namespace Match3Engine
