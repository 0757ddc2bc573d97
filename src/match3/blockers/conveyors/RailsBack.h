#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class Rails;
class RailsBackArrow;
class Slot;

/// The tile under a rail piece; it tells its drawing how the track runs.
class RailsBack : public Component {
public:
    void Initialize() { DetectDirections(); }
    void DetectDirections();
    void OnCreate() override;

    Ref<Slot> slot;
    Ref<Rails> rails;
    Ref<RailsBackArrow> backArrow;
};

} // namespace Match3Engine
