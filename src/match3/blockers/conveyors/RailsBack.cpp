/*
 * Gives the drawing of a rail cell the cell's own place, those of its two neighbours and a lookup
 * of the track number at a position. Until a slot is set, `DetectDirections` does nothing.
 */
#include "match3/blockers/conveyors/RailsBack.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/conveyors/Rails.h"
#include "match3/blockers/conveyors/RailsBackArrow.h"
#include "match3/board/cells/Slot.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(RailsBack, Component);

void RailsBack::OnCreate()
{
    backArrow = GetComponent<RailsBackArrow>();
}

void RailsBack::DetectDirections()
{
    if (!slot)
        return;
    backArrow->Connect(
        {{slot->x, slot->y}, TrackPiece::PlaceOf(rails->Prev), TrackPiece::PlaceOf(rails->Next)},
        [](Position at) { return FieldAssistant::main->GetRailsSN(at.x, at.y); }, rails->Name());
}

} // namespace Match3Engine
