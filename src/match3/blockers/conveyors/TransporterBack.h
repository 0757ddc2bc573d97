#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class Slot;
class Transporter;
class TransporterBackArrow;

/// The tile under a belt piece; it tells its drawing how the belt runs.
class TransporterBack : public Component {
public:
    void Initialize() { DetectDirections(); }
    void DetectDirections();
    void OnCreate() override;

    Ref<Slot> slot;
    Ref<Transporter> transporter;
    Ref<TransporterBackArrow> tile;
};

} // namespace Match3Engine
