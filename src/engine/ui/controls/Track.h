#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

/// The direction in which a value grows.
ENGINE_ENUM(TrackDirection, Right, Left, Up, Down);

/// The base of controls whose value is a place along their length.
class Track : public Control, public DragHandler {
public:
    static void Describe(TypeBuilder<Track>& type);

    Track()
    {
        pressedTint = Color::White();
        greyWhenDisabled = false;
    }

    Event<float> onValueChanged;
    /// Moves within its parent.
    Ref<RectTransform> handle;
    TrackDirection direction = TrackDirection::Right;

protected:
    Axis TrackAxis() const;
    bool IsReversed() const;
    /// Stretches a part over a stretch of its parent, given as shares in the direction of growth.
    void Span(RectTransform& part, float from, float to) const;
    /// Where a screen point lies along the parent of a part, as such a share.
    float ShareAt(const RectTransform& part, Vec2 screenPoint) const;
};

} // namespace engine
