#include "gametool/soak/RandomPlayer.h"

#include "devtools/bot/BotStrategy.h"
#include "engine/data/Format.h"
#include "engine/scene/Time.h"
#include "gametool/Failure.h"
#include "gametool/board/Board.h"
#include "gametool/board/LevelSketch.h"
#include "gametool/script/Driver.h"
#include "gametool/soak/BoardFaults.h"
#include "gametool/soak/Measuring.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/rules/LevelLogic.h"

namespace gametool {
namespace {

using namespace Match3Engine;

constexpr int MaxTurns = 500;
/// Longer than the rest that precedes a shuffle.
constexpr double ShufflePatience = 3;
constexpr double PartyTimeout = 300;
/// As long as a turn may go on while the board keeps moving.
constexpr double LongestChain = 1200;
/// From the start of the settlement until its window is open.
constexpr double SettlementSeconds = 6;

SessionAssistant& Session()
{
    return *SessionAssistant::main;
}

const LevelLogic& Logic()
{
    return *SessionAssistant::logic;
}

} // namespace

std::vector<RandomPlayer::Move> RandomPlayer::LegalMoves()
{
    std::vector<Move> legal;
    for (const auto& moves :
         {Session().FindMoves(), Session().FindBombMoves(), Session().FindRainbowMoves(), Session().FindSplashMoves()})
        std::ranges::copy_if(moves, std::back_inserter(legal),
                             [](const Move& move) { return move.solution.has_value(); });
    return legal;
}

std::optional<RandomPlayer::Outcome> RandomPlayer::Ending()
{
    if (Logic().IsFinished())
        return Outcome::Won;
    // Nothing but a window that offers more moves or time pauses a level that is left alone.
    if (!Session().isPlaying && !Session().isShuffling)
        return Outcome::Lost;
    return {};
}

void RandomPlayer::AwaitTurn()
{
    const auto isPlayersTurn = [] {
        const bool withinLimit = Logic().IsTimerSession() ? Logic().TimeLeft() > 0 : Logic().MovesCount() > 0;
        return withinLimit && !ControlAssistant::IsLocked() && RaisedCounters().empty() && Session().CanIMove();
    };
    constexpr double QuietSeconds = 0.5;
    // However fast time runs, the session needs a few frames to notice a match.
    constexpr int QuietFrames = 5;
    int quietFrames = 0;
    const auto hasRested = [&] {
        quietFrames = isPlayersTurn() ? quietFrames + 1 : 0;
        return Ending() || (quietFrames >= QuietFrames && quietFrames * engine::Time::Delta() > QuietSeconds);
    };
    // A long chain is no hang: a sweep over a board full of rainbows and splashes sets them off one by one, each
    // once the board has settled from the one before, for a minute or more. A hung board's counters stand still.
    std::string counters = RaisedCounters();
    int stillFrames = 0;
    const auto hasStalled = [&] {
        std::string now = RaisedCounters();
        stillFrames = now == counters ? stillFrames + 1 : 0;
        counters = std::move(now);
        return stillFrames * engine::Time::FrameSeconds > RestTimeout;
    };
    bool stalled = false;
    if (!WaitUntil([&] { return hasRested() || (stalled = hasStalled()); }, LongestChain))
        throw Failure("the board keeps moving for {} seconds", LongestChain);
    if (stalled)
        throw Failure("the board does not come to rest{}", ControlAssistant::IsLocked() ? "; input is locked" : "");
}

void RandomPlayer::AwaitSettlement()
{
    if (!WaitUntil([] { return Logic().getIsTapToSkipClicked(); }, PartyTimeout))
        throw Failure("the won level is never settled");
    if (!WaitUntil([] { return !Session().isPlaying; }, RestTimeout))
        throw Failure("the settlement never ends the session");
    Wait(SettlementSeconds);
}

void RandomPlayer::Inspect()
{
    if (auto faults = BoardFaults(); !faults.empty()) {
        // An element may still change the board after the turn has come back, as a nugget that goes 2.25 s after
        // its last piece flew, which opens its cell only then. What the refill mends by itself is no fault.
        AwaitTurn();
        const std::vector<std::string> again = BoardFaults();
        std::erase_if(faults, [&](const std::string& fault) { return std::ranges::find(again, fault) == again.end(); });
        if (!faults.empty())
            throw Failure("{}", engine::Join(faults, "\n"));
    }
    digest = WithBoard(digest);
}

void RandomPlayer::Touch(Position from, Position to)
{
    gestures += fmt::format(" {},{}", from.x, from.y);
    if (from == to)
        return TapCell(from);
    gestures += fmt::format(">{},{}", to.x, to.y);
    SwapCells(from, to);
}

void RandomPlayer::Fidget()
{
    for (int touches = random.Range(0, 5); touches > 0 && !Ending(); --touches) {
        Step(random.Range(0, 25));
        if (Ending())
            return;
        auto slots = FieldAssistant::main->GetSlots(
            [](Ref<Slot> slot) { return slot->GetChip() && slot->GetChip()->powerup != Chip::PowerupType::None; });
        if (slots.empty() || random.Range(0, 3) == 0)
            slots = FieldAssistant::main->allSlots;
        const Ref<Slot> slot = slots.at(random.Range(0, static_cast<int>(slots.size())));
        const Position from{slot->x, slot->y};
        // One time in five the side is none, which makes it a tap.
        Touch(from, from + Utils::SideOffset(static_cast<Side>(random.Range(0, 5))));
    }
}

bool RandomPlayer::MaybeLeave(bool special)
{
    // Up to a second in: the combos of two specials take longer than that, and the plain blasts about that long.
    constexpr int LatestFrame = 60;
    if (!leave || !special || random.Range(0, 3) != 0 || Ending())
        return false;
    Step(random.Range(1, LatestFrame + 1));
    const bool restart = random.Range(0, 2) == 0;
    gestures += restart ? " restart" : " leave";
    ++departures;
    leave(restart);
    return true;
}

RandomPlayer::Outcome RandomPlayer::Play()
{
    // Each level that play enters, again or anew, has the whole limit to itself.
    for (int turnsInLevel = 1; turnsInLevel <= MaxTurns; ++turnsInLevel) {
        AwaitTurn();
        if (const auto outcome = Ending()) {
            if (outcome == Outcome::Won)
                AwaitSettlement();
            return *outcome;
        }
        Inspect();

        const std::vector<Move> moves = LegalMoves();
        if (moves.empty()) {
            const int events = SessionAssistant::EventCount();
            if (!WaitUntil([&] { return Ending() || SessionAssistant::EventCount() != events; }, ShufflePatience))
                return Outcome::Blocked;
            continue;
        }
        const Move& move = moves.at(random.Range(0, static_cast<int>(moves.size())));
        Position from{move.fromX, move.fromY}, to{move.toX, move.toY};
        if (move.powerup == 0 && random.Range(0, 2) == 0)
            std::swap(from, to);
        if (const auto best = mind == Mind::Bot ? BotStrategy().ChooseMove() : std::nullopt) {
            from = {best->fromX, best->fromY};
            to = {best->toX, best->toY};
            if (!FieldAssistant::main->GetChip(from.x, from.y))
                std::swap(from, to);
        }
        ++turns;
        const auto isSpecial = [](Position cell) {
            const Ref<Chip> chip = FieldAssistant::main->GetChip(cell.x, cell.y);
            return chip && chip->powerup != Chip::PowerupType::None;
        };
        const bool special = isSpecial(from) || isSpecial(to);
        Touch(from, to);
        if (MaybeLeave(special))
            turnsInLevel = 0;
        if (restless)
            Fidget();
    }
    throw Failure("the level has not ended after {} turns", MaxTurns);
}

} // namespace gametool
