/*
 * Judges a table of campaign win rates against the difficulty that the stage of each level
 * promises. CampaignLevelNumber reads the number out of a file name and StageOf sorts the level
 * into a stage, which together with a rate make one entry. CurveFaults holds each entry against a
 * band for its player and, for the bot alone, goes on to compare levels with one another, last of
 * all in CheckRise. Those comparisons rely on the table being sorted by level.
 */
#include "gametool/soak/CampaignCurve.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "engine/data/Format.h"
#include "match3/level/LevelMapAssistant.h"

namespace gametool {
namespace {

constexpr int LastEarlyLevel = 10;
constexpr int EarliestLevelToLose = 5;

// Both ends are allowed rates, and the default of 0 to 100 accepts any percentage.
struct Band {
    int least = 0;
    int most = 100;
};

Band BotBand(CampaignStage stage)
{
    switch (stage) {
    case CampaignStage::Early: return {90, 100};
    case CampaignStage::Normal: return {50, 85};
    case CampaignStage::Hard: return {25, 60};
    case CampaignStage::Bonus: break;
    }
    return {};
}

Band RandomBand(const CampaignRate& rate)
{
    // Tested before the limits of the stages, so levels 1 to 4 may be won every time although they
    // are early ones.
    if (rate.stage == CampaignStage::Bonus || rate.level < EarliestLevelToLose)
        return {};
    // Half or more would let a player win without a thought.
    return {0, rate.stage == CampaignStage::Early ? 95 : 49};
}

/// A level after a hard one is won this much more often than the hard one.
constexpr int RestAbove = 15;
/// From one normal level to the next the bot's rate falls by no more than this.
constexpr int SteepestFall = 30;
/// The first ten normal levels from 11 on are won this much more often, on average, than the last ten.
constexpr int LeastRise = 10;
/// The rise is judged over a table that reaches at least this far.
constexpr int RiseJudgedFrom = 40;

double Average(std::span<const CampaignRate> rates)
{
    // An empty span would divide by zero; CheckRise passes ten rates at a time.
    return std::accumulate(rates.begin(), rates.end(), 0.0,
                           [](double sum, const CampaignRate& rate) { return sum + rate.percent; }) /
           static_cast<double>(rates.size());
}

// Looks for a sudden fall between neighbouring normal levels, then for a rise that is too small
// over the whole table. Hard and bonus levels do not enter either figure.
void CheckRise(const std::vector<CampaignRate>& rates, std::vector<std::string>& faults)
{
    std::vector<CampaignRate> normal;
    std::ranges::copy_if(rates, std::back_inserter(normal), [](const CampaignRate& rate) {
        return rate.stage == CampaignStage::Normal && rate.level > LastEarlyLevel;
    });
    for (size_t i = 1; i < normal.size(); ++i) {
        const CampaignRate &before = normal[i - 1], &after = normal[i];
        // Only bonus rounds may lie between them, and the table must hold those.
        const auto between = std::ranges::count_if(rates, [&](const CampaignRate& rate) {
            return rate.level > before.level && rate.level < after.level && rate.stage == CampaignStage::Bonus;
        });
        // Normal levels 20 and 22 with a bonus round at 21 are neighbours: 22 - 20 equals 1 + 1.
        // With a hard level at 21, or no entry for it, the count is 0 and the pair is not judged.
        const bool neighbours = after.level - before.level == between + 1;
        if (neighbours && before.percent - after.percent > SteepestFall)
            faults.push_back(fmt::format("level {}: won {}% after {}% on level {}, a fall steeper than {} points",
                                         after.level, after.percent, before.percent, before.level, SteepestFall));
    }
    constexpr size_t Span = 10;
    // Twenty normal levels keep the first ten and the last ten from overlapping. This test also
    // stands first because it proves that the table is not empty before its ends are read.
    if (normal.size() < 2 * Span || rates.back().level < RiseJudgedFrom || rates.front().level > LastEarlyLevel + 1)
        return;
    const double first = Average(std::span(normal).first(Span)), last = Average(std::span(normal).last(Span));
    if (first - last < LeastRise)
        faults.push_back(fmt::format("the first ten normal levels are won {:.0f}% of the time, the last ten {:.0f}%: "
                                     "the challenge rises by less than {} points",
                                     first, last, LeastRise));
}

} // namespace

std::optional<int> CampaignLevelNumber(const std::string& file)
{
    constexpr std::string_view Folder = "MainLevels/st", Extension = ".xml";
    const size_t start = file.rfind(Folder);
    if (start == std::string::npos || !file.ends_with(Extension))
        return std::nullopt;
    // For ".../MainLevels/st012.xml" the range holds "012", which parses as 12.
    const char* first = file.data() + start + Folder.size();
    const char* last = file.data() + file.size() - Extension.size();
    int number = 0;
    const auto [end, failure] = std::from_chars(first, last, number);
    // Stopping short of the extension rejects "st12a", an empty range or an overflowing number is
    // a failure, and "st000" or "st-3" falls below 1.
    if (failure != std::errc{} || end != last || number < 1)
        return std::nullopt;
    return number;
}

CampaignStage StageOf(int level, bool bonusRound)
{
    // Asked first, so a bonus round among the first ten levels counts as bonus and not as early.
    if (bonusRound)
        return CampaignStage::Bonus;
    if (level <= LastEarlyLevel)
        return CampaignStage::Early;
    return Match3Engine::LevelMapAssistant::getkvLevelBalanceLevelDiffcult(level) > 0 ? CampaignStage::Hard
                                                                                      : CampaignStage::Normal;
}

std::vector<std::string> CurveFaults(const std::vector<CampaignRate>& rates, bool bot)
{
    std::vector<std::string> faults;
    const char* player = bot ? "the bot" : "the random player";
    for (const CampaignRate& rate : rates) {
        const Band band = bot ? BotBand(rate.stage) : RandomBand(rate);
        if (rate.percent < band.least || rate.percent > band.most)
            faults.push_back(fmt::format("level {}: {} won {}%, not {}% to {}%", rate.level, player, rate.percent,
                                         band.least, band.most));
    }
    if (!bot)
        return faults;
    // Written as i + 1 < size because size - 1 would wrap round on an empty table.
    for (size_t i = 0; i + 1 < rates.size(); ++i) {
        const CampaignRate &hard = rates[i], &next = rates[i + 1];
        // After a hard level won 40% of the time, the very next one needs 55% or more. A second
        // hard level in a row is held to this too.
        if (hard.stage == CampaignStage::Hard && next.level == hard.level + 1 && next.stage != CampaignStage::Bonus &&
            next.percent < hard.percent + RestAbove)
            faults.push_back(fmt::format("level {}: won {}% after the hard level {} ({}%), no rest", next.level,
                                         next.percent, hard.level, hard.percent));
    }
    CheckRise(rates, faults);
    return faults;
}

} // namespace gametool
