#pragma once

#include <chrono>
#include <memory>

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

/// Holds the handlers' turn, of the server from `NewHttpServer`, from its making to its end: one handler at a time.
/// Of the workers that wait for it, the next turn goes to the request that the server's fair turns choose (see
/// FairTurns.h), and what a request cost its flow is the time that it held the turn.
class HandlerTurn {
public:
    explicit HandlerTurn(httplib::Server& server);
    HandlerTurn(const HandlerTurn&) = delete;
    HandlerTurn& operator=(const HandlerTurn&) = delete;
    ~HandlerTurn();

private:
    httplib::Server& server;
    std::chrono::steady_clock::time_point taken;
};
