#pragma once

#include "engine/base/Math.h"

namespace engine {

class SceneObject;

/// Skeletons and effects are made in board cells, and a cell is this many pixels of a canvas.
inline constexpr float CanvasPixelsPerUnit = 100;

/// From an object's own units to the world, so that one asset suits the board and the UI alike.
Mat4 UnitsToWorld(const SceneObject& object);

} // namespace engine
