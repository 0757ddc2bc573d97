/*
 * Copies a board's grids cell by cell into existing storage, or whole into a new field whose shape
 * tallies start from zero.
 */
#include "match3/board/Field.h"

namespace Match3Engine {

Field::Field(int w, int h) : width(w), height(h) {}

void Field::Copy(const Field& other)
{
    const auto copy = [&](auto... grids) {
        // The bounds are this field's own, so a smaller `other` makes its grids throw
        // std::out_of_range part-way through.
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                (((this->*grids)(x, y) = (other.*grids)(x, y)), ...);
    };
    copy(&Field::slots, &Field::gSlots, &Field::chips, &Field::blocks, &Field::wallsH, &Field::wallsV, &Field::grasses,
         &Field::tmaps, &Field::lockchip, &Field::collectors, &Field::transporters, &Field::railsSN, &Field::portals,
         &Field::honey, &Field::jam, &Field::emotes, &Field::water, &Field::lizard);
}

Field Field::Clone() const
{
    Field clone = *this;
    clone.bombSoluions = {};
    return clone;
}

} // namespace Match3Engine
