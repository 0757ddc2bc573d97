#include <set>

#include "engine/assets/Assets.h"
#include "engine/data/Format.h"
#include "gametool/content/ContentCheck.h"
#include "match3/board/ChipType.h"
#include "match3/level/records/FieldData.h"
#include "match3/level/records/LevelLoaderXML.h"

namespace gametool {
namespace {

using namespace engine;

/// Level files lie in the level design folder; beside them lie the presets of what falls, which name no colours.
bool IsLevelFile(const std::string& fileName)
{
    return fileName.ends_with(".xml") && fileName.find("leveldesign/") != std::string::npos &&
           fileName.find("TPLs/") == std::string::npos && !fileName.ends_with("/Match3Levels.xml") &&
           !fileName.ends_with("/ABTestScheme.xml");
}

/// The game plays a level of one colour, but every chip that falls into it completes a match, so that its cascade
/// never ends: no such level may ship.
void CheckColors(const ContentPlace& place, AssetSource& source, const std::string& fileName)
{
    if (!IsLevelFile(fileName))
        return;
    const auto level = Match3Engine::LevelLoaderXML::TryParseLevel(source.Load<TextAsset>(fileName)->text, fileName);
    if (!level)
        return place.Report("is no level that the game can read");
    std::set<int> colors;
    if (level->tRatio)
        for (const auto& [color, weight] : *level->tRatio)
            if (weight > 0 && Match3Engine::IsSimpleColor(color))
                colors.insert(color);
    if (colors.size() < 2)
        place.Report(fmt::format("makes chips of {} colour{}; a level needs two or more, or its cascade never ends",
                                 colors.size(), colors.size() == 1 ? "" : "s"));
}

const Registered<ContentCheck> checks{{.name = "level colours", .file = CheckColors}};

} // namespace
} // namespace gametool
