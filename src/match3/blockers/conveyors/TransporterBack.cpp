/*
 * Gives the drawing of a belt cell the places of the cell and its two ring neighbours, with a
 * lookup of the belt number at a position. It does nothing until a slot is set, and by then
 * `transporter` must be set too.
 */
#include "match3/blockers/conveyors/TransporterBack.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/conveyors/Transporter.h"
#include "match3/blockers/conveyors/TransporterBackArrow.h"
#include "match3/board/cells/Slot.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(TransporterBack, Component);

void TransporterBack::OnCreate()
{
    tile = GetComponent<TransporterBackArrow>();
}

void TransporterBack::DetectDirections()
{
    if (!slot)
        return;
    tile->Connect(
        {{slot->x, slot->y}, TrackPiece::PlaceOf(transporter->Prev), TrackPiece::PlaceOf(transporter->Next)},
        [](Position at) { return FieldAssistant::main->GetTransporters(at.x, at.y); }, transporter->Name());
}

} // namespace Match3Engine
