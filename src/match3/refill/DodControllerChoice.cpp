// Which of a pass's colourings fits the decision best.

#include "match3/refill/DodController.h"

namespace Match3Engine {
namespace {

using engine::Log;
using Solutions = std::vector<Field::VirtualSolution>;
using enum Constants::BombType;

/// A score from here on rules an attempt out.
constexpr int Ruinous = 1000;
// Starting value for the searches that want the lowest manual score, so it has to lie above the
// scores that GainOf gives.
constexpr int NoManualScore = 100000;

// `score` may be a lambda or a pointer to member, which std::invoke treats alike. An empty list
// sums to 0, and the choosers lean on that: a ready-match score of 0 stands for an attempt without
// ready matches.
template <class Score>
int Sum(const Solutions& solutions, Score score)
{
    int sum = 0;
    for (const Field::VirtualSolution& solution : solutions)
        sum += std::invoke(score, solution);
    return sum;
}

int ChipsIn(const Solutions& solutions)
{
    return Sum(solutions, &Field::VirtualSolution::count);
}
int GainOf(const Solutions& solutions)
{
    return ChipsIn(solutions) + ECPUtils::GetSolutionBombECPs(solutions);
}

} // namespace

// The result is an index into `attempts`, or empty when none suits. Random takes the first
// colouring without scoring it.
DodController::Choice DodController::Choose(const Attempts& attempts)
{
    switch (dDAType) {
    case DDAType::NoMatchs:
    case DDAType::LessManualSolution: return ChooseLessManual(attempts);
    case DDAType::LessAutoSolution: return ChooseLessAuto(attempts);
    case DDAType::MoreAutoSolutions: return ChooseMoreAuto(attempts);
    case DDAType::MoreManualSolutions: return ChooseMoreManual(attempts);
    case DDAType::Random: break;
    }
    return 0;
}

// Wants a board without ready matches whose swaps gain as little as possible. A lone swap of three
// chips without bomb points scores 3 - 1 = 2. An attempt with no gain scores -1 and is passed
// over, so a colouring that offers no swap is not picked here.
DodController::Choice DodController::ChooseLessManual(const Attempts& attempts)
{
    Choice best;
    int bestScore = NoManualScore;
    for (size_t k = 0; k < attempts.size(); ++k) {
        const int score = GainOf(attempts[k].manualList) - 1;
        if (attempts[k].autoList.empty() && score > 0 && score < bestScore) {
            best = k;
            bestScore = score;
        }
    }
    if (best) {
        lastECPtoCompensation = 0;
        return best;
    }
    engine::LogError("LessManualSolution 没找到纯手动解，改为找 自动解最少的");
    // The changed decision stays in the member after this call, so later calls of Choose go by it
    // until it is set again.
    dDAType = DDAType::LessAutoSolution;
    return ChooseLessAuto(attempts);
}

// The lowest total of ready chips wins, and the earlier attempt on a tie. A three-match that
// repeats the last one adds at least 1003, which is not below the starting 1000, so its attempt
// drops out.
DodController::Choice DodController::ChooseLessAuto(const Attempts& attempts)
{
    Choice best;
    int bestScore = Ruinous;
    for (size_t k = 0; k < attempts.size(); ++k) {
        const int score = Sum(attempts[k].autoList, [&](const Field::VirtualSolution& solution) {
            return solution.hashSetPosition.size() == 3 ? 3 + RepetitionPenalty(solution) : solution.count;
        });
        if (score > 0 && score < bestScore) {
            best = k;
            bestScore = score;
        }
    }
    if (best) {
        RememberAutoMatch(attempts[*best]);
        return best;
    }

    Log("LessAutoSolution 失败 改为找手动解");
    bestScore = NoManualScore;
    for (size_t k = 0; k < attempts.size(); ++k) {
        // Because of the <=, the later of two equal attempts wins here, and one with no gain at
        // all is accepted too.
        if (const int score = GainOf(attempts[k].manualList); attempts[k].autoList.empty() && score <= bestScore) {
            best = k;
            bestScore = score;
        }
    }
    return best;
}

void DodController::SetHelpBudget()
{
    // Ten points for each unit by which the current effort per move exceeds the expected one: 5.0
    // against 3.8 gives 12. At or below the expectation the budget is still 3.
    ECPtoCompensation = std::clamp((CurrentEDM - ExpectedEDM) * 10, 3.f, 30.f);
}

void DodController::SetBombCaps()
{
    constexpr float MaxLuckyPasses = 4;
    const bool luckIsSpent = lastECPtoCompensation >= MaxLuckyPasses;
    // A budget of 12 allows two special shapes and one of 16 allows three; above 20 a rainbow may
    // come on top. Once four passes in a row have left a big match both caps are 0, and the
    // ordinary branch of ChooseMoreAuto then accepts nothing.
    giveme_Bomb_ttl = luckIsSpent ? 0 : 1 + (ECPtoCompensation > 10) + (ECPtoCompensation > 15);
    giveme_Rainbow = !luckIsSpent && ECPtoCompensation > 20;
}

DodController::Choice DodController::ChooseMoreAuto(const Attempts& attempts)
{
    SetHelpBudget();
    SetBombCaps();
    Choice best;
    int bestScore = 0;
    for (size_t k = 0; k < attempts.size(); ++k) {
        const int score = Sum(attempts[k].autoList, [&](const Field::VirtualSolution& solution) {
            return solution.count + RepetitionPenalty(solution);
        });
        // Drops attempts without ready matches, which score 0, and those that a repetition penalty
        // has pushed to 1000 or more.
        if (score <= bestScore || score >= Ruinous)
            continue;
        // The names follow the index order of bombSoluions, so a change of that order has to be
        // made here too.
        const auto [rows, columns, fish, squares, rainbows] = attempts[k].bombSoluions;
        const int bombs = rows + columns + fish + squares;
        if (dDAGivemeBomb == Bomb_FishFly) {
            if (fish <= bestScore)
                continue;
            Log("MoreAutoSolutions 遍历到 bomb_Fish 炸弹解 , i = {0} bomb_ttl={1} bomb_Fish = {2}", k, bombs, fish);
            best = k;
            bestScore = fish;
        } else if ((giveme_Bomb_ttl >= 1 || giveme_Rainbow >= 1) && bombs <= giveme_Bomb_ttl &&
                   rainbows <= giveme_Rainbow) {
            Log("MoreAutoSolutions 遍历到炸弹解 , i = {0} bomb_ttl={1} bomb_Rainbow={2}", k, bombs, rainbows);
            best = k;
            bestScore = score;
        }
    }
    if (best) {
        RememberAutoMatch(attempts[*best]);
        return best;
    }

    Log("MoreAutoSolutions 失败 改为找手动解");
    // bestScore is still 0 here, since it changes only together with `best`. The budget is a
    // strict bound: with 12 points, a score of 11 passes and 12 does not.
    for (size_t k = 0; k < attempts.size(); ++k) {
        if (const int score = ChipsIn(attempts[k].manualList);
            score > bestScore && ECPtoCompensation > static_cast<float>(score)) {
            best = k;
            bestScore = score;
        }
    }
    return best;
}

DodController::Choice DodController::ChooseMoreManual(const Attempts& attempts)
{
    SetHelpBudget();
    Choice best;
    int bestScore = 0;
    for (size_t k = 0; k < attempts.size(); ++k) {
        const Solutions& moves = attempts[k].manualList;
        // Counts the chips beyond a plain three for each swap: swaps of five and three chips give
        // 8 - 6 = 2. An attempt that offers only three-matches scores 0 and is refused, so the
        // result may well be empty.
        const int score = ChipsIn(moves) - 3 * static_cast<int>(moves.size());
        if (!attempts[k].autoList.empty() || score <= bestScore || !(ECPtoCompensation > static_cast<float>(score)))
            continue;
        if (dDAGivemeBomb == Bomb_FishFly) {
            const auto fish = std::ranges::count(moves, Bomb_FishFly, &Field::VirtualSolution::bombType);
            if (fish == 0)
                continue;
            const int bombTtl = Sum(moves, [](const Field::VirtualSolution& move) {
                return move.bombType >= Bomb_H && move.bombType <= Bomb_Square;
            });
            Log("MoreManualSolutions 遍历到 bomb_Fish 炸弹解 , i = {0} bomb_ttl={1} bomb_Fish = {2}", k, bombTtl, fish);
        } else {
            Log("MoreManualSolutions solutionScore={0} vs ECPtoCompensation={1}", score, ECPtoCompensation);
        }
        best = k;
        bestScore = score;
        lastECPtoCompensation = 0;
    }
    return best;
}

/// Keeps a three-match from falling into the same place, row or column as the last one, which would look staged.
int DodController::RepetitionPenalty(const Field::VirtualSolution& solution) const
{
    const std::vector<Position>& now = solution.hashSetPosition;
    const std::vector<Position>& before = lastAutoSolutionChipPositions;
    if (now.size() != 3 || before.size() != 3)
        return 0;
    if (now.front() == before.front() && now.back() == before.back())
        return Ruinous;
    // Tells whether both matches lie on one line. After a match on (2,4), (3,4), (4,4), one from
    // (5,4) to (7,4) shares y = 4 and costs 1001. Only the first and last cells are compared.
    const auto allShare = [&](int Position::* axis) {
        return before.back().*axis == before.front().*axis && now.front().*axis == before.front().*axis &&
               now.back().*axis == before.front().*axis;
    };
    return allShare(&Position::y) || allShare(&Position::x) ? Ruinous + 1 : 0;
}

// `attempt` must have a ready match, because back() needs one; the callers see to it by accepting
// only scores above 0. Of several matches the last alone is remembered, and its size decides
// whether the run of big matches grows or starts again at 0.
void DodController::RememberAutoMatch(const Attempt& attempt)
{
    lastAutoSolutionChipPositions = attempt.autoList.back().hashSetPosition;
    lastECPtoCompensation = lastAutoSolutionChipPositions.size() < 4 ? 0 : lastECPtoCompensation + 1;
}

} // namespace Match3Engine
