/*
 * Keeps a piece's path through the simulated fall, with its last entry equal to `pathEndPosition`
 * after each move.
 */
#include "match3/refill/VirtualChip.h"

#include "match3/board/chips/Chip.h"

namespace Match3Engine {

bool VirtualChip::IsMoveable() const
{
    // A chip still to be generated has neither pointer set and can move.
    return !block && (!chip || chip->MoveableBySmulationMove());
}

void VirtualChip::Move(int x, int y)
{
    pathEndPosition = {x, y};
    path.push_back(pathEndPosition);
}

std::string VirtualChip::PosToString() const
{
    return fmt::format("VirtualChip({0}): path({1},{2})=>({3},{4})  \n", chip ? std::to_string(chip->id) : "-",
                       pathStartPosition.x, pathStartPosition.y, pathEndPosition.x, pathEndPosition.y);
}

} // namespace Match3Engine
