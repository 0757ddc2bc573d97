/*
 * Shows one cell of a conveyor line with its number and colour, and sets the chip and gravity of
 * that cell. OnCreate finds the renderer and the text that SetParams writes to, so it has to run
 * first.
 */
#include "match3/blockers/conveyors/CreatorTransporterLine.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/text/WorldText.h"
#include "match3/blockers/conveyors/Transporter.h"
#include "match3/blockers/conveyors/TransporterLinesCore.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(CreatorTransporterLine, Immovable);

void CreatorTransporterLine::OnCreate()
{
    Substrate = GetComponent<SpriteRenderer>();
    TextArea = GetComponentInChildren<WorldText>();
}

void CreatorTransporterLine::OnStart()
{
    if (slot)
        SetChip(GetChip());
    if (Main)
        _lastMovesCount = SessionAssistant::MovesCount();
}

void CreatorTransporterLine::Initialize()
{
    FindSides(Prev, Next);
}

void CreatorTransporterLine::SetChip(Ref<Chip> chip) const
{
    slot->SetChip(chip);
    // An empty cell keeps its gravity on; a chip whose gravity is locked turns it off.
    slot->gravity = !chip || !chip->LockGravity();
}

void CreatorTransporterLine::SetParams(int lineId, Ref<Slot> cell, Color lineColor, int step, bool locked)
{
    LineId = lineId;
    slot = cell;
    LineColor = lineColor;
    LineStep = step;
    Locked = locked;
    // Comes after LineId is set, as SetColor looks the colour up by it.
    SetColor(locked);
    TextArea->SetNumber(step);
}

void CreatorTransporterLine::SetColor(bool locked) const
{
    // Needs the core to exist and LineId to lie within its colour lists.
    const Ref<TransporterLinesCore> core = TransporterLinesCore::Init;
    Substrate->color = (locked ? core->LineColors : core->LightLineColors).at(LineId);
}

} // namespace Match3Engine
