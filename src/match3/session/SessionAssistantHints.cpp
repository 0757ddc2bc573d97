// Showing an idle player a move.
#include "match3/session/SessionAssistant.h"

#include "game/GameController.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/helper/Character.h"
#include "match3/specials/chips/Rainbow.h"
#include "match3/specials/effects/ShineController.h"
#include "match3/tutorial/actions/FUEMatchSlotsAction.h"

using namespace engine;

namespace Match3Engine {
namespace {

using Move = SessionAssistant::Move;

// Appends instead of replacing, so that HintableMoves can pool the results of several finders.
// Only moves with a solution get in, which is why ChooseMove and ShowHint may dereference
// `move.solution` without a test.
void AddSolved(std::vector<Move>& list, const std::vector<Move>& moves)
{
    std::ranges::copy_if(moves, std::back_inserter(list), [](const Move& move) { return move.solution.has_value(); });
}

/// The moves of special chips; plain ones only when there are none.
std::vector<Move> HintableMoves(SessionAssistant& session)
{
    std::vector<Move> list;
    if (const auto moves = session.FindRainbowMoves(); !moves.empty()) {
        Log("hint::  - 棋子最优解提示 2 :: movesRainbow");
        AddSolved(list, moves);
    }
    if (const auto moves = session.FindSplashMoves(); !moves.empty()) {
        Log("hint::  - 棋子最优解提示 2 :: movesSplash");
        AddSolved(list, moves);
    }
    AddSolved(list, session.FindBombMoves());
    // The test comes after the filtering, so special moves without a solution do not hold back the
    // plain search.
    if (list.empty())
        AddSolved(list, session.FindMoves());
    else
        Log("hint::  有爆炸解，跳过普通解");
    return list;
}

/// The most rewarding special swap, else the longest match. Among matches of three, any will do.
const Move& ChooseMove(const std::vector<Move>& moves)
{
    // The list must not be empty; ShowHint returns before this point when it is. The first move
    // stays chosen if no other qualifies.
    const Move* best = &moves.front();
    int bestReward = 0;
    int bestCount = 0;
    bool foundSpecial = false;
    for (const Move& move : moves) {
        const Solution& solution = *move.solution;
        // With `>=`, a later move wins a tie, and a reward of 0 still qualifies at the start.
        // Rewards 0, 33, 16, 33 leave the fourth move chosen.
        if (solution.isBombSwap && move.rewards >= bestReward) {
            best = &move;
            bestReward = move.rewards;
            // A marker, not the length of a match: it keeps the final test for 3 from swapping the
            // special move for a random one.
            bestCount = 2;
            foundSpecial = true;
        } else if (!foundSpecial &&
                   (solution.count > bestCount || (solution.count == bestCount && solution.cornerF != Side::Null))) {
            best = &move;
            bestCount = solution.count;
        }
    }
    if (bestCount < 3)
        Log("hint::  [SessionAssistant.ShowHint] : maxCount < 3   炸弹|彩虹 交换解");
    // A best count of 3 means that no special swap was found and no match is longer, so the draw
    // may go over the whole list.
    return bestCount == 3 ? Random::Pick(moves) : *best;
}

// Gives back the chip that flashed, or null for a missing or empty cell, so that callers can count
// real chips.
Ref<Chip> Flash(Position at, WantTo want = WantTo::Null, bool changeLayer = false)
{
    const Ref<Slot> slot = FieldAssistant::main->GetSlot(at.x, at.y);
    const Ref<Chip> chip = slot ? slot->GetChip() : nullptr;
    if (chip)
        chip->Flashing(SessionAssistant::EventCount(), want, changeLayer);
    return chip;
}

void ShowSpecialSwap(Position from, Position to)
{
    Log("hint:: [SessionAssistant.ShowHint] : 炸弹和炸弹交换解 -  通知npc");
    // A special chip that is set off where it lies has the same cell at both ends: it flashes
    // alone, without an arrow or a tip.
    if (from == to) {
        Flash(from);
        return;
    }
    const bool vertical = from.x == to.x;
    // Puts the upper chip of a column, or the left chip of a row, first, whichever way the move
    // runs. From (2,5) to (2,4), `from` leads and leans down; from (4,1) to (3,1), `to` leads and
    // leans right.
    const bool fromLeads = vertical ? from.y > to.y : from.x < to.x;
    Log("hint:: [SessionAssistant.ShowHint] : {}", !vertical ? "横向交换 2" : fromLeads ? "竖向交换 1" : "竖向交换 2");
    const Ref<Chip> chipOne = Flash(fromLeads ? from : to, vertical ? WantTo::Down : WantTo::Right, true);
    const Ref<Chip> chipTwo = Flash(fromLeads ? to : from, vertical ? WantTo::UP : WantTo::Left);
    if (const auto game = GameController::Instance(); game && game->currentNPC && chipOne && chipTwo)
        game->currentNPC->ShowHintTips(chipOne, chipTwo, ChipHintsUI::HintType::Combine);
}

/// Where the fourth chip of a square lies, seen from the cell that completes it.
Position CornerOffset(Side cornerF)
{
    switch (cornerF) {
    case Side::TopRight:
    case Side::TopLeft:
    case Side::BottomRight:
    case Side::BottomLeft: return Utils::SideOffset(cornerF);
    default: return {0, 0};
    }
}

/// Flashes the chips that lie ready, and leans the one that completes them toward its place. Of a move that the move
/// finder made, its match lies in one of its two cells and the moving chip always gets its arrow; the tests that
/// hold an arrow back are for any other move.
void ShowMatch(Position from, Position to, const Solution& solution)
{
    // The cell where the match forms. Whichever of `from` and `to` differs from it holds the chip
    // that has to move in.
    const Position place{solution.x, solution.y};
    int hc = 0;
    int vc = 0;
    // The centre is skipped because its present chip is the one to be swapped away. With negH 2
    // and posH 0 at x 4, the chips at 2 and 3 flash and `hc` becomes 2.
    for (int dx = -solution.negH; solution.h && dx <= solution.posH; ++dx)
        if (dx != 0 && Flash(place + Position{dx, 0}))
            ++hc;
    for (int dy = -solution.negV; solution.v && dy <= solution.posV; ++dy)
        if (dy != 0 && Flash(place + Position{0, dy}))
            ++vc;
    const Position corner = CornerOffset(solution.cornerF);

    // FindMoves pairs a cell only with its right or upper neighbour, so a `from` chip that moves
    // in goes right or up.
    if (from != place) {
        if (from.x < place.x) {
            // In a sideways move from the finder all three cells share a row, so both arms come
            // out false and the arrow shows.
            const bool held =
                from.y < place.y || to.y > place.y ? hc >= 2 && vc < 2 : vc <= 1 && hc >= 2 && from.y > place.y;
            if (held)
                return;
            Flash(from, WantTo::Right);
        }
        if (from.y < place.y) {
            const bool held = to.x > place.x ? hc <= 1 && vc > 1 : hc <= 1 && vc >= 2 && to.y > place.y;
            if (held)
                return;
            Flash(from, WantTo::UP);
        }
        if (solution.cornerF != Side::Null)
            Flash(to + corner);
    }
    // The match lies in `to`, and its arrow is already given. Past here it lies in `from`, and the
    // chip of `to` moves left or down.
    if (to == place)
        return;
    if (to.y > place.y) {
        if (hc <= 1 && vc >= 2 && to.x > place.x)
            return;
        Flash(to, WantTo::Down);
    }
    if (to.x > place.x)
        Flash(to, WantTo::Left);
    // Here `from` is the completing cell, so the corner is measured from it, not from `to` as
    // above.
    if (solution.cornerF != Side::Null)
        Flash(from + corner);
}

} // namespace

Routine SessionAssistant::ShowingHintRoutine()
{
    for (int hintOrder = 0;;) {
        co_await Until([this] { return showHint; });
        co_await WaitFor(&SessionAssistant::CanIWait, hintDelay);
        // One hint for each rise of the event count: at count 5 the first pass stores 5, and the
        // next finds 5 < 5 false and goes straight to the curious pose.
        if (hintOrder < EventCount()) {
            hintOrder = EventCount();
            // Asked again because the flag may have changed during the wait.
            if (showHint)
                ShowHint();
        }
        co_await WaitFor(&SessionAssistant::CanIWait, curiousDelay);
        Character::PoseCurrent(CharacterSkeletonPose::curious);
    }
}

void SessionAssistant::ShowHint()
{
    if (FUEMatchSlotsAction::showingMatch)
        return;
    if (const auto shine = ShineController::Instance())
        shine->ShowShineLine();

    const std::vector<Move> moves = HintableMoves(*this);
    if (moves.empty()) {
        if (!FieldAssistant::HasCachedItems<Rainbow>())
            Log("hint:: [SessionAssistant.ShowHint] : !Bomb && !Rainbow");
        return;
    }
    // Refers to a move held by `moves`, so the vector has to outlive its use below.
    const Move& move = ChooseMove(moves);
    const Position from{move.fromX, move.fromY}, to{move.toX, move.toY};
    if (move.solution->isBombSwap)
        ShowSpecialSwap(from, to);
    else
        ShowMatch(from, to, *move.solution);
}

} // namespace Match3Engine
