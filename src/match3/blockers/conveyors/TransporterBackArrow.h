#pragma once

#include "match3/blockers/conveyors/TrackArrow.h"

namespace Match3Engine {

class Transporter;

/// The drawing of a belt cell.
class TransporterBackArrow : public TrackArrow {
public:
    Ref<Transporter> transporter;

private:
    const char* IsolatedWord() const override { return "isolatedTransporter"; }
};

} // namespace Match3Engine
