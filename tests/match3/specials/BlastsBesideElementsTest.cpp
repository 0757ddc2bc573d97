// Special chips and their combos set off in the thick of each kind of element: whatever the blast meets, the board
// must come to rest again with nothing left reserved, busy or out of place.

#include "gametool/board/Board.h"
#include "gametool/soak/BoardFaults.h"
#include "match3/board/chips/SwapExtension.h"
#include "match3/elements/chips/SimpleChip.h"
#include "match3/session/rules/LevelLogic.h"
#include "support/BoardTest.h"

using namespace Match3Engine;
using testing::IsEmpty;

namespace {

/// The chip that the player moves, and the one in the cell that it is moved into. A pair without a partner is a
/// special swapped with a plain chip.
struct Pair {
    const char* swapped;
    const char* target;
};

// A level plays six pairs in a row, beginning at six times its index and wrapping round after the
// 25th. Level 4 thus plays pair 24 and then 0 to 4. Adding or moving a pair changes which levels
// play it.
constexpr Pair Pairs[] = {
    {"Bomb_H", "Bomb_V"},
    {"Bomb_H", "Bomb_Square"},
    {"Bomb_Square", "Bomb_V"},
    {"Bomb_Square", "Bomb_Square"},
    {"Bomb_X", "Bomb_H"},
    {"Bomb_X", "Bomb_Square"},
    {"Bomb_X", "Bomb_X"},
    {"Bomb_FishFly", "Bomb_H"},
    {"Bomb_Square", "Bomb_FishFly"},
    {"Bomb_FishFly", "Bomb_FishFly"},
    {"Bomb_FishFly", "Bomb_X"},
    {"Bomb_Rainbow", "Bomb_Rainbow"},
    {"Bomb_Splash", "Bomb_Splash"},
    {"Bomb_Rainbow", "Bomb_Splash"},
    {"Bomb_Splash", "Bomb_Rainbow"},
    {"Bomb_Rainbow", "Bomb_V"},
    {"Bomb_FishFly", "Bomb_Rainbow"},
    {"Bomb_Splash", "Bomb_Square"},
    {"Bomb_H", "Bomb_Splash"},
    {"Bomb_Splash", "Bomb_FishFly"},
    {"Bomb_X", nullptr},
    {"Bomb_FishFly", nullptr},
    {"Bomb_Rainbow", nullptr},
    {"Bomb_Splash", nullptr},
    {"SwapRocket", nullptr},
};
constexpr int PairsPerLevel = 6;

/// Anything but a plain chip lying bare in its cell.
bool IsElement(const Slot& slot)
{
    // A cell without a chip counts too, and so does one with a special chip, since a blast meets
    // something other than a plain chip there.
    const Ref<Chip> chip = slot.GetChip();
    return !chip || !chip->GetComponent<SimpleChip>() || chip->powerup != Chip::PowerupType::None || slot.GetBlock() ||
           slot.GetObstacle() || slot.IsCovered() || slot.GetGrass() || slot.GetJam();
}

/// Grass and jam under it may stay.
bool IsSwappablePlainChip(Ref<Slot> slot)
{
    // A null slot gives false, so a neighbour past the edge can be passed in unchecked. A cell
    // with grass or jam may pass here and still count as an element above.
    const Ref<Chip> chip = slot ? slot->GetChip() : nullptr;
    return chip && chip->GetComponent<SimpleChip>() && chip->powerup == Chip::PowerupType::None && !slot->GetBlock() &&
           !slot->GetObstacle() && !slot->IsCovered() && SwapExtension::SwapUnlocked(*slot) && !chip->LockSwap();
}

int ElementsAround(Position cell)
{
    // Covers the 5 x 5 cells around and including `cell`; positions without a slot add nothing.
    constexpr int Reach = 2;
    int count = 0;
    for (int dx = -Reach; dx <= Reach; ++dx)
        for (int dy = -Reach; dy <= Reach; ++dy)
            if (const Ref<Slot> slot = FieldAssistant::main->GetSlot(cell + Position{dx, dy}); slot && IsElement(*slot))
                ++count;
    return count;
}

/// Two neighbouring plain chips with as many elements around them as the board offers.
std::optional<std::pair<Position, Position>> CrowdedPair()
{
    std::optional<std::pair<Position, Position>> best;
    // Starts below zero so that a pair with no elements near it is still accepted.
    int bestCount = -1;
    for (const Ref<Slot>& slot : FieldAssistant::main->allSlots) {
        const Position cell{slot->x, slot->y};
        // Looking right and up is enough, as the pairs to the left and below are met from their
        // other cell.
        for (const Position step : {Position{1, 0}, Position{0, 1}}) {
            if (!IsSwappablePlainChip(slot) || !IsSwappablePlainChip(FieldAssistant::main->GetSlot(cell + step)))
                continue;
            // The two windows share 4 x 5 cells, so an element there counts twice and one near a
            // single end once. On a tie the pair found first stays.
            if (const int count = ElementsAround(cell) + ElementsAround(cell + step); count > bestCount) {
                best = {cell, cell + step};
                bestCount = count;
            }
        }
    }
    return best;
}

bool IsOver()
{
    return SessionAssistant::logic->IsFinished() || !SessionAssistant::IsPlaying();
}

} // namespace

class BlastsBesideElementsTest : public BoardTest, public testing::WithParamInterface<std::pair<int, const char*>> {
protected:
    static void Open(const char* level)
    {
        FieldData data = gametool::ReadLevel(fmt::format("tests/levels/{}.xml", level));
        // The fixed seed makes a failure repeatable, and 300 moves are far more than six swaps
        // need, so the limit does not end the level.
        data.seed = 1;
        data.levelBalance->moves = 300;
        Start(std::move(data));
        // Set once the session is open. A shuffle could otherwise part the two chips between
        // placing and swapping them.
        Session().enableShuffle = false;
    }
};

TEST_P(BlastsBesideElementsTest, LeaveASoundBoard)
{
    const auto [index, level] = GetParam();
    Open(level);
    int played = 0;
    for (int k = 0; k < PairsPerLevel; ++k) {
        const Pair& pair = Pairs[(index * PairsPerLevel + k) % std::size(Pairs)];
        const std::string name = fmt::format("{} with {}", pair.swapped, pair.target ? pair.target : "a plain chip");
        // An earlier blast may have ended the level; a restart lets the remaining pairs still be
        // tried.
        if (IsOver()) {
            gametool::RestartLevel();
            Rest();
        }
        // Chosen anew for each pair, because the previous blast has rearranged the board. With no
        // two free neighbours left the test fails here instead of passing untried.
        const auto cells = CrowdedPair();
        ASSERT_TRUE(cells) << name << "\n" << gametool::DescribeBoard();
        gametool::PlaceSpecial(pair.swapped, cells->first, 1);
        if (pair.target)
            gametool::PlaceSpecial(pair.target, cells->second, 2);
        // Holds the chips and not their cells. While the board comes to rest they may move or be
        // destroyed, and the references follow them or turn empty.
        const Ref<Chip> special = ChipAt(cells->first.x, cells->first.y);
        const Ref<Chip> partner = ChipAt(cells->second.x, cells->second.y);
        Rest();
        // The level's own elements may have moved them meanwhile.
        if (!special || !partner || !special->GetSlot() || !partner->GetSlot() ||
            std::abs(special->X() - partner->X()) + std::abs(special->Y() - partner->Y()) != 1)
            continue;

        // Uses where the chips are now, which may not be where they were placed.
        Swap({special->X(), special->Y()}, {partner->X(), partner->Y()});
        RunSeconds(2);
        Rest();
        ++played;
        // The reference turns empty when the chip is destroyed, so one that still holds means the
        // swap did not set it off.
        EXPECT_FALSE(special) << name << " did not go off\n" << gametool::DescribeBoard();
        EXPECT_THAT(gametool::BoardFaults(), IsEmpty()) << name << "\n" << gametool::DescribeBoard();
        EXPECT_EQ(Session()._mixRainbow_BombType, -1) << name;
        // Further pairs would be judged on a board that is already broken, and their messages
        // would bury the first cause.
        if (HasFailure())
            return;
    }
    // Pairs that drifted apart are skipped without an error, so three of the six must really have
    // been swapped, or the level would pass almost untested.
    EXPECT_GE(played, PairsPerLevel / 2);
}

// The position in the list is part of the parameter and selects the pairs, so a level inserted in
// the middle shifts the pairs of those after it.
INSTANTIATE_TEST_SUITE_P(, BlastsBesideElementsTest, testing::ValuesIn([] {
                             constexpr const char* Levels[] = {
                                 "elements/bonus_caps",
                                 "elements/bubble_machines",
                                 "elements/caps",
                                 "elements/color_bottles",
                                 "elements/crates",
                                 "elements/grass",
                                 "elements/ground",
                                 "elements/gum",
                                 "elements/honey",
                                 "elements/jam",
                                 "elements/jam_rolls",
                                 "elements/joy_eggs",
                                 "elements/lamps",
                                 "elements/lawnmowers",
                                 "elements/locks",
                                 "elements/mailboxes",
                                 "elements/milkshakes",
                                 "elements/placeholders",
                                 "elements/shells",
                                 "elements/soda",
                                 "elements/walls_and_water",
                                 "blockers/belts",
                                 "blockers/bottle_rack",
                                 "blockers/chocolate_box",
                                 "blockers/coins",
                                 "blockers/curtain",
                                 "blockers/drill",
                                 "blockers/ducks",
                                 "blockers/fridges",
                                 "blockers/ice_crushers",
                                 "blockers/nuggets",
                                 "blockers/pebbles",
                                 "blockers/portals",
                                 "blockers/safe",
                                 "blockers/snowman",
                                 "blockers/stones",
                                 "blockers/tree",
                                 "blockers/vases",
                                 "blockers/water",
                                 "creatures/dropped_jars",
                                 "creatures/ghosts",
                                 "creatures/golems",
                                 "creatures/ice_packs",
                                 "creatures/lizards",
                                 "creatures/maps",
                                 "creatures/time_bombs",
                                 "creatures/unicorn",
                                 "mixed/belt_specials",
                             };
                             std::vector<std::pair<int, const char*>> params;
                             // The names are string literals, so these pointers stay valid after
                             // the lambda returns.
                             for (int i = 0; i < std::ssize(Levels); ++i)
                                 params.emplace_back(i, Levels[i]);
                             return params;
                         }()),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in such a name,
                             // so elements/jam becomes elements_jam. The results must stay unique.
                             std::string name = info.param.second;
                             std::ranges::replace(name, '/', '_');
                             return name;
                         });
