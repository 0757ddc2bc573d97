#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gametool {

/// How hard a campaign level is meant to be, and so how often a player should win it.
enum class CampaignStage {
    /// Levels 1 to 10, which teach the game.
    Early,
    Normal,
    Hard,
    /// A round that gathers coins until the moves run out, which no one loses.
    Bonus,
};

/// A campaign level and the share of its runs that a player won, in percent.
struct CampaignRate {
    int level = 0;
    CampaignStage stage = CampaignStage::Normal;
    int percent = 0;
};

/// The level number of a campaign file, such as 12 for ".../MainLevels/st012.xml"; nothing for any other file.
std::optional<int> CampaignLevelNumber(const std::string& file);

CampaignStage StageOf(int level, bool bonusRound);

/// How the rates, in the order of their levels, break the campaign's curve, a line for each fault; empty when they
/// keep it. `bot` tells whether the bot played them or the random player. The bot wins at least 90% of each early
/// level, 50% to 85% of each normal level and 25% to 60% of each hard one, and a level after a hard one is a rest;
/// once the table reaches from level 11 to 40 or further, the challenge rises gently over it. The random player loses
/// now and then from level 5 on, and wins under half of each later level.
std::vector<std::string> CurveFaults(const std::vector<CampaignRate>& rates, bool bot);

} // namespace gametool
