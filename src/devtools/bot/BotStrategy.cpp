/*
 * Turns the session's candidate moves into scored moves and picks one of them. ScoredMoves first
 * has CalMovesAffectedSlots work out the cells that a swap or tap would hit, through MatchedCells
 * for a plain match and PairCells or SingleCells for special chips. The cells and their count are
 * stored in the move, and the later steps add points for size, open goals and board elements.
 * FindBestMove then takes the highest total among the moves that are not locked. Everything is
 * read from the live board, so a result holds only until the board changes.
 */
#include "devtools/bot/BotStrategy.h"

#include "engine/reflect/Describe.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/blocks/Mailbox.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/DodController.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/session/rules/CollectingTask.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/explosions/MixExplosion.h"

namespace Match3Engine {
namespace {

using BotMove = BotStrategy::BotMove;
using Slots = BotStrategy::Slots;
using Powerup = Chip::PowerupType;
using enum Constants::BombType;

const Constants::Shape FishCross{{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr int RainbowPairScore = 30;

bool IsSpecial(Ref<Chip> chip)
{
    return chip && chip->powerup != Powerup::None;
}

bool IsSwapLocked(const BotMove& move)
{
    const Ref<Chip> from = FieldAssistant::main->GetChip(move.fromX, move.fromY);
    const Ref<Chip> to = FieldAssistant::main->GetChip(move.toX, move.toY);
    return (from && from->LockSwap()) || (to && to->LockSwap());
}

/// A fish finds the last goal items by itself, so it is worth more the later it is.
int FishBonus()
{
    // TotalMoves loses its fraction first: a total of 20.5 and a MovesCount of 15 give 5, so the
    // bonus is 8.
    const double movesMade =
        std::trunc(DodController::Instance()->TotalMoves) - static_cast<double>(SessionAssistant::MovesCount());
    return 3 + static_cast<int>(movesMade);
}

Slots MatchedCells(const Solution& match)
{
    Slots cells;
    const auto addRun = [&](Side side, int length) {
        Position at{match.x, match.y};
        for (int i = 0; i < length; ++i)
            cells.push_back(FieldAssistant::main->GetSlot(at = at + Utils::SideOffset(side)));
    };
    // One step towards Side::Null stands for the match's own cell, which puts it first in the
    // list. A zero in h or v drops that axis: h 1, posH 2, negH 0, v 0 and no corner give three
    // cells.
    addRun(Side::Null, 1);
    addRun(Side::Right, match.h * match.posH);
    addRun(Side::Left, match.h * match.negH);
    addRun(Side::Top, match.v * match.posV);
    addRun(Side::Bottom, match.v * match.negV);
    addRun(match.cornerF, match.cornerF != Side::Null);
    std::erase(cells, nullptr);
    return cells;
}

Slots OpenCells(bool withChipOnly)
{
    Slots cells;
    for (int x = 0; x < FieldAssistant::Width(); ++x)
        for (int y = 0; y < FieldAssistant::Height(); ++y)
            if (const Ref<Slot> slot = FieldAssistant::main->GetSlot(x, y);
                slot && !slot->GetObstacle() && (!withChipOnly || slot->GetChip()))
                cells.push_back(slot);
    return cells;
}

Slots PairCells(const Chip& from, const Chip& to, int& score)
{
    const int rainbows = (from.powerup == Powerup::Rainbow) + (to.powerup == Powerup::Rainbow);
    // Two rainbows hit every open cell, even one without a chip, and score a point for each; a
    // single one hits only cells with a chip and scores a flat 30. If both cases reach 60 cells,
    // ScoredMoves adds 60 and BombCost to each, which makes 122 against 92 at the default cost.
    if (rainbows > 0) {
        const Slots cells = OpenCells(rainbows == 1);
        score = rainbows == 2 ? static_cast<int>(cells.size()) : RainbowPairScore;
        return cells;
    }
    const Ref<Bomb> first = from.GetComponent<Bomb>();
    const Ref<Bomb> second = to.GetComponent<Bomb>();
    if (!first || !second)
        return {};
    const int fish = (first->BombType == Bomb_FishFly) + (second->BombType == Bomb_FishFly);
    const std::shared_ptr<MixExplosion> mix = Constants::GetExplosion(first->BombType, second->BombType);
    // Set before the blast is judged, because GetBombPowerupRewards adds to the score and does not
    // replace it. One fish in the pair earns the same doubled bonus as two.
    score = fish > 0 ? 2 * FishBonus() : 0;
    return BotStrategy::GetBombPowerupRewards(fish == 2 ? FishCross
                                              : mix     ? mix->GetExplosionMap()
                                                        : Constants::Shape{{0, 0}},
                                              to.GetSlot(), score);
}

// The centre is passed in because the swap has not happened yet: the chip still sits in its old
// cell, while its blast has to be judged where it would land.
Slots SingleCells(const Chip& chip, Ref<Slot> centre, int& score)
{
    Slots cells;
    if (const Ref<Bomb> bomb = chip.GetComponent<Bomb>()) {
        if (bomb->BombType == Bomb_FishFly) {
            score = FishBonus();
            cells = BotStrategy::GetBombPowerupRewards(FishCross, centre, score);
        } else if (bomb->BombType == Bomb_H || bomb->BombType == Bomb_V || bomb->BombType == Bomb_Square) {
            cells = BotStrategy::GetBombPowerupRewards(Constants::GetExplosionMap(bomb->BombType), centre, score);
        }
    }
    if (chip.powerup == Powerup::Rainbow) {
        const int color = SessionAssistant::main->getMaxChipColorID();
        for (const Ref<Chip>& target : FieldAssistant::main->allChips)
            if (target->id == color && target->IsChipCanBeTargetByRainbow())
                cells.push_back(target->GetSlot());
    }
    return cells;
}

/// None for a cell that is not worth the centre's extra point either.
std::optional<int> BlastWorth(const Slot& slot)
{
    // The first test that holds decides and nothing is summed, so a honey cell that also has a
    // block is worth 5, not 8.
    if (slot.GetAbility<HoneyAbility>())
        return 5;
    if (const Ref<Mailbox> mailbox = slot.GetBlock().As<Mailbox>())
        return mailbox->IsClosed ? std::nullopt : std::optional(4);
    if (slot.GetBlock())
        return 3;
    if (slot.GetGrass())
        return 2;
    if (slot.GetLock() || slot.GetShell())
        return 3;
    // Zero is not the same as none: an ordinary chip adds nothing by itself, but at the centre it
    // still earns the extra point.
    if (const Ref<Chip> chip = slot.GetChip())
        return chip->id == ChipType::Cap ? 2 : 0;
    return std::nullopt;
}

} // namespace

void BotStrategy::Describe(TypeBuilder<BotStrategy>& type)
{
    ENGINE_FIELDS(type, BombCost, ChipCost, GrassCost, LampCost, BlockCost, StoneCost, HoneyCost, FlowerbedCost,
                  MultiBlockCost, CapsForMoveCost, BottleCost, IceCost, JewelCost, LizardFallCost, LockCost);
}

BotStrategy::Moves BotStrategy::ScoredMoves() const
{
    SessionAssistant& session = *SessionAssistant::main;
    Moves moves;
    for (const auto& candidates : {session.FindMoves(), session.FindBombMoves(), session.FindRainbowMoves()})
        for (const SessionAssistant::Move& candidate : candidates)
            if (candidate.solution)
                moves.push_back(CalMovesAffectedSlots(candidate));
    // FindBestMove lets a later move win a tie, so this reversal is what favours the session's
    // earlier one. If the session lists A and then B, both worth 8, A now comes last and wins.
    std::ranges::reverse(moves);

    // With the default BombCost, three cells add 3 and four add 6, while fewer than three add
    // nothing.
    for (BotMove& move : moves)
        if (const int count = move.solution->count; count >= 3)
            move.rewards += count + (count > 3 ? BombCost : 0);
    for (const auto& task : SessionAssistant::logic.As<CollectLevelLogic>()->TaskList)
        if (task->Collected() < task->Need())
            CalcMovesRewardsForChipsCollect(moves, task->TargetId());
    AddElementScores(moves);
    return moves;
}

std::optional<BotMove> BotStrategy::FindBestMove(const Moves& moves)
{
    std::optional<BotMove> best;
    for (const BotMove& move : moves)
        if (!IsSwapLocked(move) && (!best || move.rewards >= best->rewards))
            best = move;
    return best;
}

BotMove BotStrategy::CalMovesAffectedSlots(const SessionAssistant::Move& move)
{
    BotMove result{move.fromX,   move.fromY,  move.toX, move.toY, SessionAssistant::SolutionWSlots{*move.solution},
                   move.rewards, move.powerup};
    // A locked swap keeps the session's own rewards and gets no cells, which does no harm to the
    // choice because FindBestMove passes over it.
    if (IsSwapLocked(result))
        return result;

    const FieldAssistant& board = *FieldAssistant::main;
    const Ref<Chip> from = board.GetChip(move.fromX, move.fromY);
    const Ref<Chip> to = board.GetChip(move.toX, move.toY);
    Slots& cells = result.solution->slots;
    result.rewards = 0;
    // A tap names the same chip twice. Comparing from with to keeps it from counting as a pair, so
    // it falls through to the last branch and goes off in its own cell.
    if (!move.solution->isBombSwap)
        cells = MatchedCells(*move.solution);
    else if (from != to && IsSpecial(from) && IsSpecial(to))
        cells = PairCells(*from, *to, result.rewards);
    else if (!IsSpecial(from) && IsSpecial(to))
        cells = SingleCells(*to, board.GetSlot(move.fromX, move.fromY), result.rewards);
    else if (from)
        cells = SingleCells(*from, board.GetSlot(move.toX, move.toY), result.rewards);
    result.solution->count = static_cast<int>(cells.size());
    return result;
}

Slots BotStrategy::GetBombPowerupRewards(const Constants::Shape& map, Ref<Slot> centre, int& score)
{
    Slots cells;
    for (size_t i = 0; centre && i < map.size(); ++i) {
        const Ref<Slot> slot = FieldAssistant::main->GetSlot(Position{centre->x, centre->y} + map[i]);
        if (!slot || slot->GetObstacle())
            continue;
        cells.push_back(slot);
        // The map's first offset earns one point more. In FishCross that is the centre, so a plain
        // block there adds 4 and one beside it adds 3.
        if (const std::optional<int> worth = BlastWorth(*slot))
            score += *worth + (i == 0);
    }
    return cells;
}

} // namespace Match3Engine
