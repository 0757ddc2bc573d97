#include "FairTurns.h"

#include <algorithm>
#include <cassert>
#include <tuple>
#include <vector>

FairTurns::Ticket FairTurns::Join(Flow flow, double now)
{
    if (flows.size() >= forgetAt)
        Forget();
    // Memory that runs out leaves at most a flow that waits for nothing, which counts as a new one.
    FlowState& state = flows[flow];
    state.seen = now;
    tickets.emplace(last + 1, TicketState{.flow = flow, .came = now, .start = turns});
    ++last;
    ++state.tickets;
    return last;
}

double FairTurns::Tag(const TicketState& ticket) const
{
    return std::max(ticket.start, flows.at(ticket.flow).finish);
}

FairTurns::Ticket FairTurns::Choose(std::span<const Ticket> candidates, double now, Place place)
{
    assert(!candidates.empty());
    bool& lastByCharges = byCharges[static_cast<int>(place)];
    // The oldest overdue request, every second turn.
    if (lastByCharges) {
        const Ticket oldest = std::ranges::min(candidates);
        if (now - tickets.at(oldest).came > Bound) {
            lastByCharges = false;
            return oldest;
        }
    }
    // By where each would stand once served, as far as its flow's latest cost tells: of a crowd that has come at once,
    // and so stands as far, a request that costs little goes first. Then the one whose flow has cost less, then the
    // oldest.
    Ticket next = 0;
    std::tuple<double, double, Ticket> lowest;
    double standing = 0;
    for (const Ticket each : candidates) {
        const TicketState& ticket = tickets.at(each);
        const FlowState& flow = flows.at(ticket.flow);
        const double tag = Tag(ticket);
        const std::tuple order(tag + std::min(flow.cost, UsualCost), flow.finish, each);
        if (next == 0 || order < lowest) {
            next = each;
            lowest = order;
            standing = tag;
        }
    }
    // The handlers' turn is what the flows share, and where it stands is where a request that comes now starts; of
    // those that wait for a worker, many may be served at once, and some take no turn at all.
    if (place == Place::Handlers)
        turns = std::max(turns, standing);
    lastByCharges = true;
    return next;
}

void FairTurns::Leave(Ticket ticket, double cost)
{
    const auto found = tickets.find(ticket);
    if (found == tickets.end())
        return;
    const auto flow = flows.find(found->second.flow);
    FlowState& state = flow->second;
    state.cost = std::max(cost, LeastCost);
    state.finish = Tag(found->second) + state.cost;
    tickets.erase(found);
    --state.tickets;
}

void FairTurns::Forget()
{
    // Of the flows that wait for nothing, those seen longest ago start anew, as one never seen does: a flow forgotten
    // loses only its measured cost, and its next request counts as a new flow's.
    std::vector<std::pair<double, Flow>> idle;
    for (const auto& [flow, state] : flows)
        if (state.tickets == 0)
            idle.emplace_back(state.seen, flow);
    const size_t forgotten = std::min(idle.size(), flows.size() - std::min(flows.size(), MostFlowsKept / 2));
    std::ranges::nth_element(idle, idle.begin() + static_cast<std::ptrdiff_t>(forgotten));
    for (size_t i = 0; i < forgotten; ++i)
        flows.erase(idle[i].second);
    forgetAt = std::max(MostFlowsKept, 2 * flows.size());
}
