#pragma once

#include <cstdint>
#include <map>
#include <span>

/// Which of the requests that wait goes next: of those that wait for a worker, and of those whose workers wait for the
/// handlers' turn. It keeps no clock and takes no lock: the caller tells it the time and holds its own lock.
///
/// Each request is of a flow (its caller's account, or the one flow of all that name none), and each flow is charged
/// what its requests cost once they are served. A request stands where its flow's charges have brought it, or where
/// the turns stood when it came if that is later, and goes by where it would stand once served, as far as its flow's
/// latest cost foretells it (start-time fair queueing). So a flow that has cost little goes before those that have
/// cost much, however many of those there are: a client of hundreds of accounts, each asking without pause, holds up
/// nobody who asks now and then. A costly request of a flow that has cost little goes in its turn too, as it is its
/// flow's charge that waits, not its own cost, and costs are the flows' own, measured, not told by what they ask for.
/// A flow's requests go in the order they came.
///
/// A flow's charge can hold its next requests for as long as the others take to cost as much, which a crowd of flows
/// makes long, and new flows that cost nothing yet (a request with an `Authorization` made up anew each time) leave
/// the turns where they are; so a request that has waited longer than `Bound` is overdue, and of every two turns one
/// goes to the overdue request that came first. The other goes by the charges, so that overdue crowds still leave the
/// flows that cost little their turn: an overdue request waits at most two turns for each older one still waiting.
class FairTurns {
public:
    using Flow = std::uint64_t;
    /// A request, numbered in the order they came, from 1.
    using Ticket = std::uint64_t;
    /// The two places where requests wait, each of which keeps its own alternation of overdue turns.
    enum class Place { Workers, Handlers };

    /// The longest a request waits before it is overdue, in seconds.
    static constexpr double Bound = 0.5;
    /// What a request is charged at least, in seconds, so that every one moves its flow on.
    static constexpr double LeastCost = 10e-6;
    /// What a request of a new flow is expected to cost, and the most that any is: beyond it, costs tell nothing of
    /// which should go first, only of how far its flow's charge moves once it has gone.
    static constexpr double UsualCost = 1e-3;
    /// Flows kept, about: once this many are known, those that wait for nothing and were seen longest ago are
    /// forgotten until half remain; a flow that still waits is never forgotten.
    static constexpr size_t MostFlowsKept = 4096;

    /// A request of the flow comes at `now` (seconds on any steady clock).
    Ticket Join(Flow flow, double now);
    /// Of the waiting `candidates` (each joined and not yet left), the one that goes next at `now`. The caller serves
    /// it: the choice moves the turns on.
    Ticket Choose(std::span<const Ticket> candidates, double now, Place place);
    /// The request is done, having cost its flow `cost` seconds.
    void Leave(Ticket ticket, double cost);

    /// Flows kept: each one seen of late, or with a request waiting.
    size_t Flows() const { return flows.size(); }

private:
    struct FlowState {
        /// Where the flow's charges have brought it, and what its latest request cost.
        double finish = 0;
        double cost = UsualCost;
        size_t tickets = 0;
        /// When its latest request came.
        double seen = 0;
    };
    struct TicketState {
        Flow flow;
        double came;
        /// Where the turns stood when it came.
        double start;
    };

    /// Where a waiting request stands: what its turn is chosen by.
    double Tag(const TicketState& ticket) const;
    /// Forgets half the flows once there are many, of those that wait for nothing the ones seen longest ago.
    void Forget();

    std::map<Flow, FlowState> flows;
    std::map<Ticket, TicketState> tickets;
    Ticket last = 0;
    /// Where the turns stand: the highest that a request stood when it was chosen by its charges for the handlers'
    /// turn.
    double turns = 0;
    /// Whether the latest turn in each place went by the charges, so that the next may go to an overdue request.
    bool byCharges[2] = {false, false};
    size_t forgetAt = MostFlowsKept;
};
