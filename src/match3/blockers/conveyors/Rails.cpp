/*
 * Sets up a rail cell: it works out on which sides its neighbours lie, then hands itself and its
 * slot to the tile beneath, which has the fitting piece drawn.
 */
#include "match3/blockers/conveyors/Rails.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/conveyors/RailsBack.h"
#include "match3/blockers/conveyors/RailsBackArrow.h"
#include "match3/board/cells/Slot.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Rails, Immovable);

void Rails::Describe(TypeBuilder<Rails>& type)
{
    ENGINE_FIELDS(type, back, backArrow);
}

void Rails::Initialize()
{
    FindSides(Prev, Next);
    if (!back)
        return;
    // `DetectDirections` reads both `rails` and `slot`, so it has to come after the two
    // assignments.
    back->rails = this;
    back->Owner()->SetName(fmt::format("Rails_back_{}x{}", slot->x, slot->y));
    back->slot = slot;
    back->DetectDirections();
    backArrow->rails = this;
}

void Rails::initWaterBack() const
{
    if (back)
        back->DetectDirections();
}

} // namespace Match3Engine
