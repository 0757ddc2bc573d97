// Finding the matches that stand on the board, and resolving them.
#include "match3/session/SessionAssistant.h"

#include "match3/board/Utils.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/MatchResolver.h"

using namespace engine;

namespace Match3Engine {
namespace {

/// A match that cannot be resolved is found again every frame; after this many repeats its cascade counts as over.
constexpr int RepeatLimit = 500;

} // namespace

std::vector<Solution> SessionAssistant::FindSolutions(bool, bool forMeantimeMatchSolution) const
{
    std::vector<Solution> solutions;
    if (simulationRound > 0)
        return solutions;
    for (const Ref<SlotForChip>& holder : FieldAssistant::main->allSlotsForChip)
        if (const auto solution = holder->MatchAnaliz(forMeantimeMatchSolution))
            solutions.push_back(*solution);
    return solutions;
}

Routine SessionAssistant::FindingSolutionsRoutine()
{
    int counter = 0;
    size_t prevSolutionsCount = 0;
    for (;; co_await NextFrame()) {
        if (!isPlaying || simulationRound != 0 || isShuffling)
            continue;
        if (CanIResetDestoryingCount())
            distroyingCount = 1;
        co_await WaitFor(&SessionAssistant::CanISeachSolutions, 0.01f);

        // One match a frame, and the gate isn't asked again while they keep coming.
        for (auto solutions = FindSolutions(false, true); !solutions.empty(); solutions = FindSolutions(false, true)) {
            ++resolveSolutionStage;
            counter = solutions.size() == prevSolutionsCount ? counter + 1 : 0;
            if (counter > RepeatLimit)
                break;
            ++distroyingCount;
            prevSolutionsCount = solutions.size();
            // An element that fails in one match must not end all matching.
            if (!isShuffling)
                Guarded([&] { MatchSolution(std::ranges::max(solutions, {}, &Solution::ecps), distroyingCount); });
            co_await NextFrame();
        }
        resolveSolutionStage = 0;
    }
}

void SessionAssistant::MatchSolution(const Solution& solution, int)
{
    CountEvent();
    MatchResolver::Resolve(solution);
}

} // namespace Match3Engine
