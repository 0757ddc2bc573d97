// The order in which the local server serves the requests that wait, played out turn by turn: one handler at a time,
// whose clock moves on by what each request costs.

#include "server/FairTurns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr FairTurns::Flow Other = 1'000'000;

class Handler {
public:
    /// A request of the flow comes now and will cost about `cost` seconds (the other player's, just so much).
    FairTurns::Ticket Ask(FairTurns::Flow flow, double cost)
    {
        waiting.push_back({turns.Join(flow, now), flow, cost, flow == Other ? cost : Jitter(cost)});
        return waiting.back().ticket;
    }

    struct Request {
        FairTurns::Ticket ticket;
        FairTurns::Flow flow;
        double usual, cost;
    };

    /// Serves the request that goes next.
    Request Serve(FairTurns::Place place = FairTurns::Place::Handlers)
    {
        std::vector<FairTurns::Ticket> tickets;
        for (const Request& each : waiting)
            tickets.push_back(each.ticket);
        const FairTurns::Ticket chosen = turns.Choose(tickets, now, place);
        const auto found = std::ranges::find(waiting, chosen, &Request::ticket);
        EXPECT_NE(found, waiting.end());
        const Request served = *found;
        waiting.erase(found);
        now += served.cost;
        turns.Leave(served.ticket, served.cost);
        return served;
    }

    /// Serves until `ticket` is served, every crowd request asking again as soon as it is served (`again` false: a
    /// new flow each time); returns the turns that it took, at most `most`.
    int Await(FairTurns::Ticket ticket, bool again = true, int most = 100'000)
    {
        for (int turn = 1; turn <= most; ++turn) {
            const Request served = Serve();
            if (served.ticket == ticket)
                return turn;
            if (served.flow != Other)
                Ask(again ? served.flow : ++fresh, served.usual);
        }
        return most + 1;
    }

    /// `flows` flows, each with a request of `cost` waiting all the time, served for a while; the other player asked
    /// once before they came.
    void Crowd(int flows, double cost, bool again = true)
    {
        Await(Ask(Other, 50e-6));
        for (int i = 0; i < flows; ++i)
            Ask(static_cast<FairTurns::Flow>(i), cost);
        Await(0, again, 5 * flows);
    }

    /// The same kind of request costs more or less each time: from half as much to half as much again.
    double Jitter(double cost)
    {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return cost * (0.5 + static_cast<double>(seed >> 11) / 9007199254740992.0);
    }

    FairTurns turns;
    double now = 0;
    std::uint64_t seed = 1;
    std::vector<Request> waiting;
    FairTurns::Flow fresh = 2'000'000;
};

struct Crowd {
    const char* what;
    int flows;
    double cost;
};

const Crowd Crowds[] = {
    {"400 accounts asking for a ranking", 400, 2.3e-3},
    {"1,000 accounts asking for a small list", 1000, 0.4e-3},
    {"400 accounts loading big saves", 400, 0.1},
    {"8 accounts loading big saves", 8, 0.1},
};

TEST(FairTurnsTest, AFlowThatCostsLittleIsServedWithinFourTurnsBesideACrowdOfFlowsThatAskWithoutPause)
{
    for (const auto& [what, flows, cost] : Crowds) {
        Handler handler;
        handler.Crowd(flows, cost);
        // Another player's mail counts, every 50 ms, as the game asks.
        int slowest = 0;
        for (int ask = 0; ask < 40; ++ask) {
            const double next = handler.now + 0.05;
            slowest = std::max(slowest, handler.Await(handler.Ask(Other, 50e-6)));
            while (handler.now < next)
                handler.Await(0, true, 1);
        }
        // In the order they came, it would wait for every one of the crowd.
        EXPECT_LE(slowest, 4) << what << ": turns, with " << flows << " waiting";
    }
}

TEST(FairTurnsTest, AFlowThatHasCostMuchWaitsAtMostTheBoundAndTwoTurnsForEachOlderRequest)
{
    for (const auto& [what, flows, cost] : Crowds) {
        Handler handler;
        handler.Crowd(flows, cost);
        // A big save's load, of a flow that has cost little: it goes in its turn.
        EXPECT_LE(handler.Await(handler.Ask(Other, 0.1)), 2) << what;
        // The next ones of that flow, whose charge is far ahead of the crowd's: once overdue, every second turn.
        for (int ask = 0; ask < 3; ++ask) {
            const size_t older = handler.waiting.size();
            const double came = handler.now;
            const int took = handler.Await(handler.Ask(Other, 0.1));
            const int bound = static_cast<int>(FairTurns::Bound / cost) + 1 + 2 * static_cast<int>(older + 1);
            EXPECT_LE(took, bound) << what << ", load " << ask + 2 << ": turns";
            EXPECT_LE(handler.now - came, FairTurns::Bound + 2 * static_cast<double>(older + 1) * std::max(cost, 0.1))
                << what << ", load " << ask + 2 << ": seconds";
        }
    }
}

TEST(FairTurnsTest, ACrowdOfNewFlowsHoldsARequestNoLongerThanTheBound)
{
    // Every request with an authorization made up anew, so that none is ever charged: the turns stay where they are,
    // and the other player's charge, however small, would leave it behind all of them.
    Handler handler;
    handler.Crowd(400, 2.3e-3, false);
    for (int ask = 0; ask < 10; ++ask) {
        const size_t older = handler.waiting.size();
        const int took = handler.Await(handler.Ask(Other, 50e-6), false);
        EXPECT_LE(took, static_cast<int>(FairTurns::Bound / 2.3e-3) + 1 + 2 * static_cast<int>(older + 1));
    }
    // The flows that wait for nothing are forgotten, not kept one for each authorization ever seen.
    handler.Await(0, false, 10 * FairTurns::MostFlowsKept);
    EXPECT_GT(handler.fresh, 2'000'000 + 10 * FairTurns::MostFlowsKept);
    EXPECT_LE(handler.turns.Flows(), 2 * FairTurns::MostFlowsKept);
}

TEST(FairTurnsTest, AFlowsRequestsGoInTheOrderTheyCameInEitherPlace)
{
    for (const FairTurns::Place place : {FairTurns::Place::Workers, FairTurns::Place::Handlers}) {
        Handler handler;
        handler.Crowd(20, 1e-3);
        std::vector<FairTurns::Ticket> asked;
        for (int i = 0; i < 5; ++i)
            asked.push_back(handler.Ask(Other, i % 2 == 0 ? 0.05 : 1e-5));
        std::vector<FairTurns::Ticket> served;
        while (served.size() < asked.size()) {
            const auto request = handler.Serve(place);
            if (request.flow == Other)
                served.push_back(request.ticket);
            else
                handler.Ask(request.flow, request.usual);
        }
        EXPECT_EQ(served, asked);
    }
}

} // namespace
