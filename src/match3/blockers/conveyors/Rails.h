#pragma once

#include "match3/blockers/conveyors/TrackPiece.h"

namespace Match3Engine {

class RailsBack;
class RailsBackArrow;

/// One cell of the fixed track that unicorns follow.
class Rails : public TrackPiece {
public:
    static void Describe(TypeBuilder<Rails>& type);

    void Initialize() override;
    void initWaterBack() const;

    /// The track, and the place on it.
    int RailsSN = 0;
    int RailsStep = 0;
    Ref<Rails> Next, Prev;
    Ref<RailsBack> back;
    Ref<RailsBackArrow> backArrow;
};

} // namespace Match3Engine
