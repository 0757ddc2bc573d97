/*
 * Redraws a changed cell and those around it, skipping places without a cell or without the layer.
 * The redraw runs at once, or after a delay when effects are shown.
 */
#include "match3/elements/layers/AreaRefresh.h"

#include "match3/board/Utils.h"
#include "match3/elements/CellKit.h"
#include "match3/session/Busy.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

std::optional<Vec3> EffectAngles(Side side)
{
    switch (side) {
    case Side::Top: return Vec3(90, 90, -90);
    case Side::Bottom: return Vec3(-90, 0, 0);
    case Side::Right: return Vec3(-180, 90, -90);
    case Side::Left: return Vec3(-180, -90, 90);
    // Diagonals and the centre get no effect, but are still redrawn.
    default: return {};
    }
}

} // namespace

void AreaRefresh::Run(Ref<Slot> slot, bool particles) const
{
    if (!slot)
        return;
    const auto visit = [&](Side side) {
        const Position offset = Utils::SideOffset(side);
        const Ref<Slot> cell = CellKit::CellAt(*slot, offset);
        const Action redraw = cell ? redrawOf(*cell) : nullptr;
        if (!redraw)
            return;
        if (!particles)
            return redraw();
        // Steps back from the neighbour by its offset: for the right side, (1, 0) is taken off, so
        // the effect starts on the changed cell's side.
        if (const auto angles = EffectAngles(side))
            SessionAssistant::ShowEffect(effect, cell->WorldPosition() - Vec3(offset.x, offset.y, 0),
                                         RotationFromEuler(*angles));
        InvokeOnBoard(redraw, delay);
    };
    visit(Side::Null);
    std::ranges::for_each(Utils::allSides, visit);
}

} // namespace Match3Engine
