#pragma once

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
