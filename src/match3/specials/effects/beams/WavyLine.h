#pragma once

#include "engine/tween/Curve.h"
#include "match3/specials/effects/beams/TetheredLine.h"

namespace Match3Engine {

/// The base of beams that grow from one object toward another and then wiggle for a moment.
class WavyLine : public TetheredLine {
public:
    static void Describe(TypeBuilder<WavyLine>& type);

    /// The density of the waves: less on a short beam.
    float percentValue = 1;
    /// The number of points.
    int bend = 10;

protected:
    /// `draw` picks the curves: it gives an index from its first argument up to its second.
    void Prepare(float length, int (*draw)(int, int));
    /// One frame; false once the wiggling is over.
    bool Advance(bool clockRuns);
    /// Grows for a `direction` of 1, and shrinks for -1.
    void Stretch(float direction);

private:
    /// `calm` runs from 0 to 1, at which the wave stands still.
    void Bend(float calm);
    Routine FadeOut() override;

    std::vector<engine::Curve> lineCurveArray, factorCurveArray;
    float speed = 10;
    /// The length at which the wave has its full width.
    float minLength = 2;
    float fadeSpeed = 1;
    float moveSpeed = 5;

    int lineRandomIndex = 0;
    int factorRandomIndex = 0;
    float timer = 0;
    float distance = 1;
    /// The share of the full wave that shows; it trails `distance` by a frame.
    float width = 0;
    float shift = 0;
    /// Degrees about the board's normal, by which the line's y axis points from its start toward its end.
    float angleZ = 0;
    /// The line's points in its own space, `bend` of them.
    std::vector<Vec3> bendPoint;
};

} // namespace Match3Engine
