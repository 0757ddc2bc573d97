#pragma once

#include "engine/data/Random.h"
#include "match3/session/SessionAssistant.h"

namespace gametool {

/// Plays the open level to its end with random legal moves or those of the bot, and checks the board after each.
class RandomPlayer {
public:
    /// `Blocked` is a board that even the shuffle cannot give a move.
    enum class Outcome { Stuck, Won, Lost, Blocked };

    /// Who picks the moves.
    enum class Mind { Chance, Bot };

    /// A restless player also taps and swipes at random while the board moves, most of all on special chips.
    RandomPlayer(int seed, bool restless, Mind mind = Mind::Chance) : random(seed), restless(restless), mind(mind) {}

    /// Throws `Failure` when the board hangs or comes to rest with a fault.
    Outcome Play();

    /// After some moves with a special chip, a moment later, the level is restarted or left and entered again
    /// by `leave`, with true for a restart; play then goes on in the new level.
    void LeaveMidCombo(std::function<void(bool restart)> leave) { this->leave = std::move(leave); }
    int Departures() const { return departures; }

    /// The gestures so far, as "3,4>3,5" for a swipe and "3,4" for a tap.
    const std::string& Gestures() const { return gestures; }
    int Turns() const { return turns; }
    /// Of all the boards that it has seen at rest.
    std::uint64_t Digest() const { return digest; }

private:
    using Position = Match3Engine::Position;
    using Move = Match3Engine::SessionAssistant::Move;

    static std::vector<Move> LegalMoves();
    static std::optional<Outcome> Ending();
    static void AwaitTurn();
    static void AwaitSettlement();
    void Inspect();
    void Touch(Position from, Position to);
    void Fidget();
    /// Whether it left the level.
    bool MaybeLeave(bool special);

    engine::RandomGenerator random;
    bool restless;
    Mind mind;
    std::function<void(bool)> leave;
    int departures = 0;
    int turns = 0;
    std::string gestures;
    std::uint64_t digest = 0;
};

} // namespace gametool
