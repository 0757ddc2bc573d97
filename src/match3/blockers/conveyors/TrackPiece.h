#pragma once

#include "match3/board/Position.h"
#include "match3/board/Side.h"
#include "match3/elements/Immovable.h"

namespace Match3Engine {

class Block;
class Slot;

/// What the pieces of belts and rails share: a cell, and neighbours in a ring.
class TrackPiece : public Immovable {
public:
    Ref<Chip> GetChip() const override;
    Ref<Block> GetBlock() const;
    /// `Null` for a cell that is no linked neighbour.
    Side GetNeighborSide(Ref<Slot> s) const;
    static std::optional<Position> PlaceOf(Ref<TrackPiece> piece);

    Ref<Slot> slot;
    /// The first piece of its ring.
    bool Main = false;

protected:
    void FindSides(Ref<TrackPiece> prev, Ref<TrackPiece> next);

    Side _nextSide = Side::Null;
    Side _prevSide = Side::Null;
};

} // namespace Match3Engine
