/*
 * Gives belt and rail pieces access to what their slot holds and finds the sides on which their
 * ring neighbours lie. A side stays `Null` if the neighbour is missing or not adjacent, and
 * `Transporter` relies on this to tell a slide from a jump.
 */
#include "match3/blockers/conveyors/TrackPiece.h"

#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"

using namespace engine;

namespace Match3Engine {

Ref<Chip> TrackPiece::GetChip() const
{
    return slot->GetChip();
}

Ref<Block> TrackPiece::GetBlock() const
{
    return slot->GetBlock();
}

Side TrackPiece::GetNeighborSide(Ref<Slot> s) const
{
    const auto side = std::ranges::find_if(Utils::allSides, [&](Side each) { return slot->GetNearSlot(each) == s; });
    return side == Utils::allSides.end() ? Side::Null : *side;
}

std::optional<Position> TrackPiece::PlaceOf(Ref<TrackPiece> piece)
{
    return piece ? std::optional(Position{piece->slot->x, piece->slot->y}) : std::nullopt;
}

// The slots of this piece and of both neighbours must be set by now.
void TrackPiece::FindSides(Ref<TrackPiece> prev, Ref<TrackPiece> next)
{
    if (prev)
        _prevSide = GetNeighborSide(prev->slot);
    if (next)
        _nextSide = GetNeighborSide(next->slot);
}

} // namespace Match3Engine
