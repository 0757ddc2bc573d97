/*
 * Converts between places on the screen and shares along a track, whichever way it grows. Slider
 * and Scrollbar work only with shares from the start of growth; Span() and ShareAt() mirror them
 * for Left and Down.
 */
#include "engine/ui/controls/Track.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(Track, Control);

void Track::Describe(TypeBuilder<Track>& type)
{
    ENGINE_FIELDS(type, handle, direction, onValueChanged);
}

Axis Track::TrackAxis() const
{
    return direction == TrackDirection::Right || direction == TrackDirection::Left ? AxisX : AxisY;
}

bool Track::IsReversed() const
{
    return direction == TrackDirection::Left || direction == TrackDirection::Down;
}

void Track::Span(RectTransform& part, float from, float to) const
{
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    // Mirroring also swaps the ends: 0.2 to 0.5 on a Left track becomes 0.5 to 0.8. The anchors
    // across the track keep their values.
    min[TrackAxis()] = IsReversed() ? 1 - to : from;
    max[TrackAxis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

float Track::ShareAt(const RectTransform& part, Vec2 screenPoint) const
{
    const RectTransform& area = part.ParentRect() ? *part.ParentRect() : Rectangle();
    const Axis axis = TrackAxis();
    const float share =
        InverseLerp(area.LocalRect().Min()[axis], area.LocalRect().Max()[axis], area.ScreenToLocal(screenPoint)[axis]);
    return IsReversed() ? 1 - share : share;
}

} // namespace engine
