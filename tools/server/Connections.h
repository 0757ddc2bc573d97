#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace httplib {
class Server;
}

/// An HTTP server that takes its routes and options as usual, but serves its connections through `Serve`.
std::unique_ptr<httplib::Server> NewHttpServer();

/// Serves the connections of a server from `NewHttpServer` once it is bound; returns only when listening fails.
///
/// A connection gets no worker until its request has arrived whole, so that connections that are slow, idle or silent
/// hold back nobody else. Each has a deadline: its request's head within a few seconds of its opening or of its last
/// answer, the body within a time that grows with its length, and the answer on its way within such a time too.
/// When too many are open, a new one takes the place of the one nearest its deadline.
void Serve(httplib::Server& server);

/// The turns that handlers take, one at a time. Of the requests whose workers wait for a turn, the one goes next that
/// has waited longest for what a request of its path is expected to cost (as `Serve` tells it to its workers): a small
/// request waits behind no crowd of costly ones that came before it, as a costly one waits behind no crowd of small
/// ones for longer than it costs itself many times over.
class HandlerTurns {
public:
    /// Holds the turn from its making to its end.
    class Turn {
    public:
        explicit Turn(HandlerTurns& turns);
        Turn(const Turn&) = delete;
        ~Turn();

    private:
        HandlerTurns& turns;
    };

    /// What the request that this thread serves claims: when it came whole, and its expected cost in seconds.
    struct Claim {
        std::chrono::steady_clock::time_point arrived;
        double cost = 0;
    };

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool taken = false;
    std::vector<const Claim*> waiting;
    /// The waiting claim that the last turn was handed to.
    const Claim* granted = nullptr;
};
