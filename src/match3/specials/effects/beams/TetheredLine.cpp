/*
 * Keeps a line tied to two objects and removes it once either is missing or inactive. Derived
 * classes call `FindLine` before they draw and `FollowEnds` in each frame.
 */
#include "match3/specials/effects/beams/TetheredLine.h"

#include "engine/graphics/LineRenderer.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(TetheredLine, Component);

void TetheredLine::Describe(TypeBuilder<TetheredLine>& type)
{
    ENGINE_FIELDS(type, start, end, startColor, endColor, sortingLayer, sortingOrder);
}

void TetheredLine::FindLine()
{
    line = GetComponent<engine::LineRenderer>();
    line->SetSorting(sortingLayer, sortingOrder);
}

void TetheredLine::FollowEnds()
{
    if (!start || !start->IsActive() || !end || !end->IsActive())
        Fade();
    // A fading line keeps its last `a` and `b`, since its ends may no longer exist.
    if (destroing)
        return;
    a = start->WorldPosition();
    b = end->WorldPosition();
}

void TetheredLine::Fade()
{
    // `FollowEnds` calls this in every frame after an end is lost, but only the first call may
    // start the routine.
    if (!std::exchange(destroing, true))
        StartRoutine(FadeAndDestroy());
}

Routine TetheredLine::FadeAndDestroy()
{
    co_await FadeOut();
    engine::Destroy(Owner());
}

} // namespace Match3Engine
