#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class BorderedTile;
class BorderedTileWaterBottom;
class Slot;

/// Shows that a cell is a pond.
class Water : public Component {
public:
    static void Describe(TypeBuilder<Water>& type);

    void Initialize() {}
    /// Joins the pond with those around it.
    void DetectBorders();
    void OnClickWater() {}

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Slot> slot;
    Ref<BorderedTile> tile;
    Ref<BorderedTileWaterBottom> tileWaterBottom;
};

} // namespace Match3Engine
