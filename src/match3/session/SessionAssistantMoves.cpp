// Which cells may swap, and which moves the board offers.
#include "match3/session/SessionAssistant.h"

#include "match3/board/Field.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/chips/FlyFishBomb.h"
#include "match3/specials/chips/Rainbow.h"
#include "match3/specials/chips/Splash.h"

using namespace engine;

namespace Match3Engine {
namespace {

using Move = SessionAssistant::Move;
using Powerup = Chip::PowerupType;

// Lower than every splash reward, of which the least is 25. Between bomb swaps in ChooseMove, it
// beats a swap with a neighbour whose ecps is 16 or less, as the move in place is added later and
// wins ties.
constexpr int BombInPlaceReward = 16;
/// By the `PowerupType` of the splash's partner.
constexpr std::array SplashRewards{25, 33, 65, 65};

// Dereferences the field without a test, so the board must be built; FindMoves checks that before
// its first use.
const Field& Grids()
{
    return *FieldAssistant::main->field;
}

Ref<Slot> SlotAt(int x, int y)
{
    return FieldAssistant::main->GetSlot(x, y);
}

/// The grids allow two neighbours to swap: both exist, and no block, lock or wall is in the way.
bool IsOpenPair(Position a, Position b)
{
    const Field& field = Grids();
    const auto isOpen = [&](Position at) {
        return field.GetSlot(at.x, at.y) && field.blocks(at) < 1 && field.lockchip(at) < 1;
    };
    // Two cells with the same x lie one above the other, so wallsH is asked, otherwise wallsV.
    // Taking the smaller position gives the same answer for (a, b) and (b, a), as a wall is stored
    // under just one of its two cells.
    return isOpen(a) && isOpen(b) && !(a.x == b.x ? field.wallsH : field.wallsV)(std::min(a, b));
}

/// Adds what the cell matches now to the move, and tells its chip's kind.
std::string RateCell(const Slot& slot, Move& move)
{
    // Reads the board as it stands, so TrySwap has to call this between its two AnalizSwap calls.
    if (const auto solution = slot.slotForChip->MatchAnaliz()) {
        // Must come before the addition, while `rewards` still holds only the first cell's value.
        // With ecps 3 and then 5, the second solution replaces the first and the rewards end at 8;
        // on a tie the first stays.
        if (!move.solution || solution->ecps > move.rewards)
            move.solution = solution;
        move.rewards += solution->ecps;
    }
    const Ref<Chip> chip = slot.GetChip();
    return chip ? chip->chipType : Chip::GEM_CHIP_TYPE;
}

// Tries the swap on the real board: exchanges the chips, rates both cells, then exchanges them
// back.
void TrySwap(SessionAssistant& session, Position from, Position to, std::vector<Move>& moves)
{
    const Field& field = Grids();
    // Exchanging two chips with the same id would leave the grid as it was, so such a pair is not
    // worth a trial.
    if (!IsOpenPair(from, to) || field.chips(from) == field.chips(to) || field.honey(from) > 0 || field.honey(to) > 0)
        return;
    // AnalizSwap and the ratings dereference both slots, so they must exist before either runs.
    for (const Position at : {from, to})
        if (!SlotAt(at.x, at.y))
            return Log("[SessionAssistant.FindMoves] Cant find slot: [{},{}]", at.x, at.y);

    Move move{from.x, from.y, to.x, to.y};
    session.AnalizSwap(move);
    const std::string kindA = RateCell(*SlotAt(from.x, from.y), move);
    const std::string kindB = RateCell(*SlotAt(to.x, to.y), move);
    // The same call undoes the trial. Leaving between the two calls would leave the chips
    // exchanged on the board.
    session.AnalizSwap(move);

    const auto involves = [&](const char* kind) { return kindA == kind || kindB == kind; };
    // A swap without reward is still listed, perhaps with no solution, unless it pairs a gem with
    // a pebble. Callers that need a match must filter, as AddSolved does.
    if (move.rewards != 0 || !involves(Chip::GEM_CHIP_TYPE) || !involves(Chip::PEBBLE_CHIP_TYPE))
        moves.push_back(move);
}

/// The cells of the special chips of one kind that the player could use. Only the colour takers report a chip that
/// has lost its holder.
template <class Special>
void AddUsableCells(std::vector<Ref<Slot>>& cells, bool reportsLostChip = false)
{
    for (const Ref<Special>& special : FieldAssistant::GetCachedItems<Special>()) {
        const Ref<Chip> chip = special ? special->template GetComponent<Chip>() : nullptr;
        // One lock alone does not rule a chip out; both must be on. A chip that is moving or
        // following a path is skipped too.
        if (!chip || (chip->LockSwap() && chip->LockMatch()) || chip->move || chip->pathing ||
            chip->powerup == Powerup::None)
            continue;
        // Tested before the slot is used, as IsSlotLocked dereferences what it is given.
        if (!chip->parentSlot) {
            if (reportsLostChip)
                Log("SessionAssistant Bomb .. parentSlot is Null ");
        } else if (!SessionAssistant::IsSlotLocked(chip->GetSlot()))
            cells.push_back(chip->GetSlot());
    }
}

/// The neighbours that the special chip in the cell may swap with.
std::vector<Ref<Slot>> PartnersOf(const Slot& slot)
{
    std::vector<Ref<Slot>> partners;
    for (const Side side : Utils::straightSides) {
        const Ref<Slot> near = slot[side];
        // The special chip is passed as the mover, and the order matters: CanMakeSwap applies its
        // powerup and rainbow rules to the first cell. Partners returned here have a chip, so the
        // finders read it without a test.
        if (near && near->GetChip() && SessionAssistant::CanMakeSwap(slot.x, slot.y, near->x, near->y))
            partners.push_back(near);
    }
    return partners;
}

Move SpecialMove(const Slot& from, const Slot& to, std::optional<Solution> solution, int rewards, Powerup powerup)
{
    // The same slot at both ends means a chip set off in place, which counts as one. The solution
    // was passed by value, so the caller's copy is untouched.
    if (solution && &from == &to)
        solution->count = 1;
    return {from.x, from.y, to.x, to.y, solution, rewards, static_cast<int>(powerup)};
}

/// The cell's chip, unless the cell is locked, the chip is in a match, or a plain one is wanted and it is none.
Ref<Chip> AvailableChip(Ref<Slot> slot, bool simple, bool withoutTransporters)
{
    // The null test must come first, as IsSlotLocked reads the slot's position.
    const Ref<Chip> chip =
        slot && !SessionAssistant::IsSlotLocked(slot, withoutTransporters) ? slot->GetChip() : nullptr;
    return chip && !chip->matching && (!simple || chip->chipType == Chip::GEM_CHIP_TYPE) ? chip : nullptr;
}

} // namespace

// Needs a slot that is not null. A transporter counts as a lock only on request: IsRainbowCanSwap
// asks for it, while the search for powerup targets does not.
bool SessionAssistant::IsSlotLocked(Ref<Slot> slot, bool withoutTransporters)
{
    const Field& field = Grids();
    const Position at{slot->x, slot->y};
    return slot->locked || slot->IsFocusedByUFO() || field.blocks(at) > 0 || field.lockchip(at) > 0 ||
           field.honey(at) > 0 || (withoutTransporters && field.transporters(at) > 0);
}

bool SessionAssistant::IsChipFree(Ref<Slot> slot, bool simple, bool withoutTransporters)
{
    const Ref<Chip> chip = AvailableChip(slot, simple, withoutTransporters);
    return chip && !chip->LockSwap();
}

bool SessionAssistant::CanReplaceChip(Ref<Slot> slot, bool simple, bool withoutTransporters)
{
    const Ref<Chip> chip = AvailableChip(slot, simple, withoutTransporters);
    // Asks about replacing, not swapping: a chip with LockSwap may still pass, but one on the move
    // may not.
    return chip && !chip->LockReplace() && !chip->pathing && !chip->move;
}

bool SessionAssistant::IsRainbowCanSwap(Ref<Slot> slot)
{
    return !IsSlotLocked(slot, true) && std::ranges::any_of(Utils::straightSides, [&](Side side) {
        const Ref<Slot> near = (*slot)[side];
        // At the edge of the board `near` may be null; IsChipFree answers false for that, so the
        // chip is read only when there is one.
        return IsChipFree(near, false, true) && near->GetChip()->chipType != "Lamp";
    });
}

// Does not check that the cells are neighbours; the caller has to pass two that are.
bool SessionAssistant::CanMakeSwap(int fromX, int fromY, int toX, int toY)
{
    if (!IsOpenPair({fromX, fromY}, {toX, toY}))
        return false;
    const Ref<Slot> from = SlotAt(fromX, fromY), to = SlotAt(toX, toY);
    const Ref<Chip> chip = from ? from->GetChip() : nullptr;
    // Equal ids rule out a plain chip only. A powerup may swap with a chip of its own colour,
    // since it needs no new match.
    if (!chip || !to || (chip->powerup == Powerup::None && Grids().chips(fromX, fromY) == Grids().chips(toX, toY)))
        return false;
    if (from->IsCovered() || to->IsCovered()) {
        Log(" slot or slot2 is honey");
        return false;
    }
    const Ref<Chip> partner = to->GetChip();
    // A rainbow needs a partner with a colour, that is an id below ColorCount. Only the first
    // cell's chip is tested for being the rainbow.
    if (!partner || (chip->powerup == Powerup::Rainbow && partner->id >= ColorCount))
        return false;
    return !chip->LockSwap() && !partner->LockSwap() && !from->locked && !to->locked;
}

// Exchanges the chips for real. Since the move names cells and not chips, a second call with the
// same move puts them back. Both cells must exist.
void SessionAssistant::AnalizSwap(const Move& move)
{
    const Ref<Slot> from = SlotAt(move.fromX, move.fromY), to = SlotAt(move.toX, move.toY);
    const Ref<Chip> a = from->GetChip(), b = to->GetChip();
    const auto isLoose = [](Ref<Chip> chip) { return chip && !chip->LockSwap() && !chip->destroing; };
    // All or nothing: if either chip or cell is unfit, neither chip moves.
    if (isLoose(a) && isLoose(b) && !from->locked && !to->locked) {
        // Both chips were fetched beforehand, because after this line the first cell no longer
        // gives `a`.
        from->SetChip(b);
        to->SetChip(a);
    }
}

std::vector<Move> SessionAssistant::FindMoves()
{
    std::vector<Move> moves;
    if (!FieldAssistant::main->Owner()->IsActiveSelf()) {
        Log("0924.22 - 棋子最优解提示  FieldAssistant not ready");
        return moves;
    }
    // A level whose board is not built yet, or has been taken down, offers no move.
    if (!FieldAssistant::main->field || FieldAssistant::main->FieldRemoved)
        return moves;
    // Pairing each cell with its right and upper neighbour visits every adjacent pair once: on a 9
    // by 9 board, 72 across and 72 up. `from` is therefore the left or lower cell, which ShowMatch
    // relies on for its arrows.
    for (const Position step : {Position{1, 0}, Position{0, 1}})
        for (int x = 0; x + step.x < Grids().width; ++x)
            for (int y = 0; y + step.y < Grids().height; ++y)
                TrySwap(*this, {x, y}, Position{x, y} + step, moves);
    return moves;
}

std::vector<Move> SessionAssistant::FindBombMoves()
{
    std::vector<Ref<Slot>> cells;
    AddUsableCells<Bomb>(cells);
    AddUsableCells<FlyFishBomb>(cells);

    std::vector<Move> moves;
    for (const Ref<Slot>& slot : cells) {
        if (slot->IsCovered())
            continue;
        // The blast is rated at the partner's cell, where the bomb would lie after the swap.
        for (const Ref<Slot>& partner : PartnersOf(*slot))
            if (const auto solution = partner->slotForChip->MatchAnalizBomb())
                moves.push_back(SpecialMove(*slot, *partner, solution, solution->ecps, Powerup::Bomb));
        if (const auto solution = slot->slotForChip->MatchAnalizBomb())
            moves.push_back(SpecialMove(*slot, *slot, solution, BombInPlaceReward, Powerup::Bomb));
        else
            LogError("should not goes here 原地自爆");
    }
    return moves;
}

std::vector<Move> SessionAssistant::FindRainbowMoves()
{
    std::vector<Ref<Slot>> cells;
    AddUsableCells<Rainbow>(cells, true);

    std::vector<Move> moves;
    for (const Ref<Slot>& slot : cells) {
        for (const Ref<Slot>& partner : PartnersOf(*slot)) {
            // The swap does not set a rainbow off against a chip with a bonus (a countdown bomb or ice pack): it
            // bounces back, so it is no move to offer.
            if (partner->GetChip()->bonus != Chip::BonusType::None)
                continue;
            if (auto solution = partner->slotForChip->MatchAnalizRainbow()) {
                // Records the partner's colour in the solution. The move in place below has no
                // partner and keeps the id that the analysis gave.
                solution->id = partner->GetChip()->id;
                // With reward 0, a rainbow swap gives way in ChooseMove to any special swap that
                // earns more.
                moves.push_back(SpecialMove(*slot, *partner, solution, 0, Powerup::Rainbow));
            }
        }
        if (const auto solution = slot->slotForChip->MatchAnalizRainbow())
            moves.push_back(SpecialMove(*slot, *slot, solution, 0, Powerup::Rainbow));
        else
            LogError("rainbow 无法原地自爆");
    }
    return moves;
}

std::vector<Move> SessionAssistant::FindSplashMoves()
{
    std::vector<Ref<Slot>> cells;
    AddUsableCells<Splash>(cells, true);

    std::vector<Move> moves;
    for (const Ref<Slot>& slot : cells) {
        if (slot->GetChip()->id >= ColorCount)
            continue;
        for (const Ref<Slot>& partner : PartnersOf(*slot)) {
            // The powerup's number is the index: 0 gives 25, 1 gives 33, and 2 and 3 give 65. `at`
            // throws for a higher number, so a further kind needs its own entry.
            const int rewards = SplashRewards.at(static_cast<size_t>(partner->GetChip()->powerup));
            // The analysis is asked of the splash's own cell, not the partner's as for bombs and
            // rainbows. Its result may be empty; the move is added all the same, and AddSolved
            // drops it later.
            moves.push_back(
                SpecialMove(*slot, *partner, slot->slotForChip->MatchAnalizSplash(), rewards, Powerup::Splash));
        }
    }
    return moves;
}

} // namespace Match3Engine
