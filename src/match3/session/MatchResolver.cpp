/*
 * Checks a found match against the board as it stands now, then clears its chips or merges them
 * into a special chip. Resolve tests the centre, and the constructor walks outward from it,
 * gathering the chips that still match and noting which of them moved last. A recorded count below
 * four, or a centre left on its own, leads to Clear; otherwise Collapse picks the bomb from the
 * gathered shape and hands the chips to the AnimationAssistant. Both paths scale their score by
 * the level logic's chain length, so a level logic must be set.
 */
#include "match3/session/MatchResolver.h"

#include "analytics/Match3AnalyiticsController.h"
#include "devtools/bot/Bot.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/MatchLock.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

using namespace engine;

namespace Match3Engine {
namespace {

constexpr int PlainMatchScore = 60;
constexpr int WholeLine = std::numeric_limits<int>::max();

// A chip that fails this still counts toward the shape of the match, but is not marked as
// collapsing.
bool CanCollapse(Ref<Chip> chip)
{
    return !chip->LockDestroy() && !chip->GetSlot()->locked;
}

bool TouchesJam(const std::vector<Ref<Chip>>& chips)
{
    return std::ranges::any_of(chips, [](Ref<Chip> chip) { return static_cast<bool>(chip->GetSlot()->GetJam()); });
}

int ChainFactor()
{
    // A chain length of 0 counts as 1, so a plain match scores 60 at length 0 or 1, and 180 at
    // length 3.
    return std::max(SessionAssistant::logic->ChainSolutionLength, 1);
}

} // namespace

void MatchResolver::Resolve(const Solution& solution)
{
    const Ref<Slot> slot = FieldAssistant::main->GetSlot(solution.x, solution.y);
    const Ref<Chip> centre = slot ? slot->GetChip() : nullptr;
    if (!centre || !centre->IsMatcheble())
        return;
    const MatchResolver match(solution, centre);
    // The count is the recorded one, while the chips are read afresh: with a count of 5 and no
    // matching neighbour left, only the centre is cleared.
    if (solution.count < 4 || match.all.size() == 1)
        match.Clear();
    else
        match.Collapse();
}

MatchResolver::MatchResolver(const Solution& solution, Ref<Chip> centre)
    : solution(solution), centre(centre), lastMoved(centre)
{
    if (solution.h) {
        Gather(Side::Right, horizontal, WholeLine);
        Gather(Side::Left, horizontal, WholeLine);
    }
    if (solution.v) {
        Gather(Side::Top, vertical, WholeLine);
        Gather(Side::Bottom, vertical, WholeLine);
    }
    if (solution.cornerF >= Side::TopRight && solution.cornerF <= Side::BottomLeft)
        Gather(solution.cornerF, corner, 1);
    all.push_back(centre);
}

Ref<Chip> MatchResolver::MatchingChip(Position at) const
{
    const Ref<Slot> slot = FieldAssistant::main->GetSlot(at.x, at.y);
    const Ref<Chip> chip = slot ? slot->GetChip() : nullptr;
    return chip && chip->id == centre->id && chip->IsMatcheble() ? chip : nullptr;
}

void MatchResolver::Gather(Side side, Chips& line, int limit)
{
    Position at{solution.x, solution.y};
    for (int taken = 0; taken < limit; ++taken) {
        at = at + Utils::SideOffset(side);
        const Ref<Chip> chip = MatchingChip(at);
        if (!chip)
            return;
        all.push_back(chip);
        line.push_back(chip);
        // Strictly greater, so on a tie the centre or the chip gathered earlier stays the last
        // moved.
        if (chip->movementID > lastMoved->movementID)
            lastMoved = chip;
    }
}

BombType MatchResolver::EarnedBomb() const
{
    // The lists leave out the centre, so 4 in one of them is five in a row. This test comes before
    // the crossing one: a row of five crossed by a column of three fits both and earns the
    // rainbow.
    if (horizontal.size() >= 4 || vertical.size() >= 4)
        return BombType::Bomb_Rainbow;
    if (horizontal.size() >= 2 && vertical.size() >= 2)
        return BombType::Bomb_Square;
    // Four in a line make a bomb that fires across it.
    if (all.size() == 4 && vertical.size() == 3)
        return BombType::Bomb_H;
    if (all.size() == 4 && horizontal.size() == 3)
        return BombType::Bomb_V;
    // A two by two square has one chip in each of the three lists, 4 with the centre; a fifth chip
    // may extend one side.
    if ((all.size() == 4 || all.size() == 5) && !corner.empty())
        return BombType::Bomb_FishFly;
    return BombType::RandomBomb;
}

void MatchResolver::Clear() const
{
    const Ref<Chip> first = all.front();
    SessionAssistant::logic->CheckForSolutionChain(first, 0);
    HUDController::SetScorePopup(first->GetSlot()->WorldPosition(), first->id, PlainMatchScore * ChainFactor());

    // Asked before the loop, while the chips still have their cells; TouchesJam can't cope with a
    // chip that has none.
    const bool spreadsJam = TouchesJam(all);
    for (const Ref<Chip>& chip : all) {
        // The match of an earlier one may have taken it off the board.
        const Ref<Slot> slot = chip->GetSlot();
        if (!slot)
            continue;
        if (spreadsJam)
            slot->ProcessJamSpread();
        const MatchLock lock(chip);
        slot->ProcessMatch(true, true, true);
    }
}

void MatchResolver::Collapse() const
{
    const BombType kind = EarnedBomb();
    if (kind == BombType::RandomBomb)
        Log("SessionAssistantbomb:: _bombType 无解！ = {}", static_cast<int>(kind));

    Chips collapsing;
    for (const Chips& part : {vertical, Chips{centre}, horizontal, kind == BombType::Bomb_FishFly ? corner : Chips{}})
        std::ranges::copy_if(part, std::back_inserter(collapsing), CanCollapse);
    const bool spreadsJam = TouchesJam(collapsing);
    for (const Ref<Chip>& chip : collapsing) {
        if (spreadsJam)
            chip->GetSlot()->ProcessJamSpread();
        chip->collapseToPowerup = true;
    }

    // Taken before the merge, because the chip that moved last is one of those merging. From here
    // on the cell is used, not the chip.
    const Ref<Slot> cell = lastMoved->GetSlot();
    AnimationAssistant::main->CollapseChipsToBomb(solution.count - 4, cell->x, cell->y, collapsing, all, kind,
                                                  centre->id);
    SessionAssistant::logic->CheckForSolutionChain(cell->GetChip(), 0);

    const int score = Constants::getScoreForCombineBomb(kind, solution.count) * ChainFactor();
    if (const Ref<Chip> chip = cell->GetChip())
        HUDController::SetScorePopup(cell->WorldPosition(), chip->id, score);
    else
        HUDController::SetScoreNum(score);
    Match3AnalyiticsController::CreateBomb(static_cast<int>(kind));
    if (Bot::HasInstance())
        Bot::Instance()->CreateBomb(static_cast<int>(kind));
}

} // namespace Match3Engine
