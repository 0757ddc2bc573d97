#pragma once

#include "match3/blockers/conveyors/TrackArrow.h"

namespace Match3Engine {

class Rails;

/// The drawing of a rail cell.
class RailsBackArrow : public TrackArrow {
public:
    Ref<Rails> rails;

private:
    const char* IsolatedWord() const override { return "isolatedRail"; }
};

} // namespace Match3Engine
