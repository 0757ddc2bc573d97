// A script line that puts a special chip or a well on the board: also those that no level file and no match can make.
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "gametool/Arguments.h"
#include "gametool/Failure.h"
#include "gametool/board/Board.h"
#include "gametool/script/Script.h"
#include "match3/blockers/Block.h"
#include "match3/board/Constants.h"
#include "match3/board/Field.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/level/FieldAssistant.h"

namespace gametool {

using namespace Match3Engine;

// Needs an open level, as the board is used unchecked. A missing cell or an unknown kind throws
// before anything on the board has changed. Wells, rockets and splashes are made here after hiding
// the old chip; the other kinds go through AddPowerup.
void PlaceSpecial(const std::string& kind, Position cell, int color)
{
    constexpr char Rocket[] = "SwapRocket";
    constexpr char Splash[] = "Bomb_Splash";
    // No level file makes one.
    constexpr char Well[] = "Well";
    FieldAssistant& board = *FieldAssistant::main;
    const Ref<Slot> slot = board.GetSlot(cell);
    if (!slot)
        throw Failure("the board has no cell {},{}", cell.x, cell.y);

    if (kind == Well) {
        if (const Ref<Chip> chip = slot->GetChip())
            chip->HideChip();
        const auto well = ContentAssistant::main->GetItem<Block>(Well, slot->WorldPosition());
        well->slot = slot;
        well->id = color;
        // The field's own record of blocks has to agree with the slot, so both are set, and
        // Initialize runs once the well knows its slot and colour.
        board.field->blocks(cell.x, cell.y) = well->level;
        slot->SetBlock(well);
        well->Initialize();
        return;
    }
    if (kind == Rocket || kind == Splash) {
        if (const Ref<Chip> chip = slot->GetChip())
            chip->HideChip();
        // A rocket takes no colour, so `color` has no effect on it.
        if (kind == Rocket)
            board.GetNewSwapRocket(cell.x, cell.y, slot->WorldPosition());
        else
            board.GetNewSplash(cell.x, cell.y, slot->WorldPosition(), color);
        return;
    }
    const auto* name = std::ranges::find(Constants::BombNames, kind);
    if (name == Constants::BombNames.end())
        throw Failure("'{}' is none of {}, {}, {}, {}", kind, engine::Join(Constants::BombNames, ", "), Splash, Rocket,
                      Well);
    // The name's place in BombNames becomes the BombType, so the third name gives the value 2; the
    // list must keep the order of the enum.
    board.AddPowerup(cell.x, cell.y, 0, static_cast<BombType>(name - Constants::BombNames.begin()), color);
}

namespace {

// Takes the kind first and the cell second: `--color 2 Bomb_H 3,4` ends as PlaceSpecial("Bomb_H",
// {3, 4}, 2). Whether the kind exists is left to PlaceSpecial.
void Place(Arguments& arguments)
{
    const int color = static_cast<int>(arguments.NumberOption("color", 0));
    const std::string kind = arguments.Word();
    const std::string where = arguments.Word();
    const std::vector<float> numbers = TryParseNumbers(where, ',', 2);
    if (numbers.empty())
        throw Failure("'{}' is no cell", where);
    PlaceSpecial(kind, {static_cast<int>(numbers[0]), static_cast<int>(numbers[1])}, color);
}

const Registered<ScriptCommand> commands{
    {"place", "[--color N] Bomb_H|Bomb_V|Bomb_FishFly|Bomb_Square|Bomb_X|Bomb_Rainbow|Bomb_Splash|SwapRocket|Well X,Y",
     "Puts a special chip, or a well of that colour, in the place of the cell's chip.", Place},
};

} // namespace
} // namespace gametool
