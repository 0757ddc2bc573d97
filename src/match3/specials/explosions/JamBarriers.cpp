/*
 * Assigns a cell to one half of a line by the sign of its distance from the centre, and closes
 * that half for good when the cell is a barrier.
 */
#include "match3/specials/explosions/JamBarriers.h"

#include "match3/board/Field.h"
#include "match3/level/FieldAssistant.h"

namespace Match3Engine {

Side JamBarriers::HalfOf(const Line& line, Position cell) const
{
    // With the centre at x = 4, a cell at x = 6 gives 2 and lies in the greater half of a row. The
    // centre gives 0 and belongs to neither, so it can never close a line.
    const int along = line.horizontal ? cell.x - centre.x : cell.y - centre.y;
    return along > 0 ? line.greater : along < 0 ? line.less : Side::Null;
}

void JamBarriers::SetJamBlocker(const Line& line, Position cell)
{
    const Field& field = *FieldAssistant::main->field;
    // Only walls that stand across the line can stop the jam, hence the vertical ones for a row.
    const Grid<bool>& walls = line.horizontal ? field.wallsV : field.wallsH;
    const Side half = HalfOf(line, cell);
    if (half != Side::Null && (field.blocks(cell) > 0 || walls(cell) || !FieldAssistant::main->GetSlot(cell)))
        explodeDirectionBlocked.insert(half);
}

} // namespace Match3Engine
