#pragma once

#include "town/characters/MovementController.h"

/// The walker of a bird: instead of cutting the corners of its path, it circles down onto each point in a spiral.
class BirdMovementController : public MovementController {
public:
    static void Describe(TypeBuilder<BirdMovementController>& type);

    /// Puts a spiral that winds in toward each point of the path just after the path's first point, and drops the
    /// points at the front that lie too far from the bird.
    void MakePathSmooth() override;
    void MoveMethod() override { MovementController::MoveMethod(); }

    /// The angle between two points of a spiral, in radians; a spiral makes `deltaAngle` times pi turns per unit of
    /// the distance that it closes.
    float deltaAngle = 0.2f;
    float stretchX = 10;
    float stretchZ = 10;
    /// For the designers.
    int smoothCount = 40;
};
