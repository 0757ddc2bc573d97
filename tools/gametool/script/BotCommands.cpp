// Script lines for the level bot: its panel, and the statistics files of its runs.
#include "content/ResourceManager.h"
#include "devtools/bot/LevelStat.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/Arguments.h"
#include "gametool/script/Script.h"

namespace gametool {
namespace {

void SwitchBot(Arguments& arguments)
{
    const std::string value = arguments.Word();
    if (value != "on" && value != "off")
        throw Failure("the bot is on or off, not '{}'", value);
    // The panel is a designer's: it needs a designer's account too.
    GeneralSettings& settings = *ResourceManager::GetGeneralSettings();
    settings._enableBotUI = settings.serverLevelDesignMode = value == "on";
}

void WriteBotStatistics(Arguments& arguments)
{
    const int level = arguments.Integer();
    if (!LevelStat::HasInstance())
        throw Failure("no scene holds the bot's statistics");
    LevelStat& statistics = *LevelStat::Instance();
    const auto* runs = statistics.GetDataForLevel(level);
    if (!runs)
        throw Failure("the bot has recorded no run of level {}", level);
    statistics.WriteLocalSaves(LevelStat::LevelData::SerializeToJson({level, *runs}));
    fmt::print("{}\n", statistics.filepath());
}

const Registered<ScriptCommand> commands{
    {"bot", "on|off", "Shows or hides the bot's panel in the levels opened from now on.", SwitchBot},
    {"bot-statistics", "LEVEL",
     "Writes the bot's record of its last run of the level to the statistics file in the data folder, and prints the "
     "file's path.",
     WriteBotStatistics},
};

} // namespace
} // namespace gametool
