#pragma once

#include "match3/specials/effects/flights/ParabolaCurve.h"

namespace Match3Engine {

/// Throws a collected item's icon between two points. The thrower ends the flight.
class ParabolaCurveChipCollect : public ParabolaCurve {
public:
    void SetData(Ref<SceneObject> from, Ref<SceneObject> target, Ref<Component> flyChip, float flyDuration);
    void destroyChip() override;
};

} // namespace Match3Engine
