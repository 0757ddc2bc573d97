#include "engine/assets/Assets.h"
#include "engine/data/Strings.h"
#include "engine/data/Xml.h"
#include "game/startup/StartUpSettingFields.h"
#include "gametool/content/ContentCheck.h"
#include "match3/level/records/FieldData.h"
#include "match3/level/records/LevelLoaderXML.h"

namespace gametool {
namespace {

using namespace engine;
using Match3Engine::LevelFileKind;

/// Level files lie in the level design folder, beside the tables of their balance and tests; the templates of what
/// falls into a level lie in folders of their own.
std::optional<LevelFileKind> KindOf(const std::string& fileName)
{
    if (!fileName.ends_with(".xml") || fileName.find("leveldesign/") == std::string::npos ||
        fileName.ends_with("/Match3Levels.xml") || fileName.ends_with("/ABTestScheme.xml"))
        return std::nullopt;
    return fileName.find("TPLs/") == std::string::npos ? LevelFileKind::Level : LevelFileKind::Template;
}

/// Whatever the game's loader refuses may not ship, and the check says why in the loader's own words.
void CheckLevel(const ContentPlace& place, AssetSource& source, const std::string& fileName)
{
    const auto kind = KindOf(fileName);
    if (!kind)
        return;
    const std::string& text = source.Load<TextAsset>(fileName)->text;
    try {
        XmlElement::Parse(text, fileName);
    } catch (const std::exception&) {
        return; // The check of well-formed text reports it.
    }
    std::string refusal;
    const auto level = Match3Engine::LevelLoaderXML::TryParseLevelDocument(text, fileName, *kind, &refusal);
    if (!level)
        place.Report(refusal);
    else if (std::string absent = kind == LevelFileKind::Level
                                      ? Match3Engine::LevelLoaderXML::GoalOfAbsentColour(*level->fieldData)
                                      : std::string();
             !absent.empty())
        place.Report(absent);
}

/// Every level of the main track that the game holds itself is there: one that is not leaves its players waiting. The
/// game settings name the track's last level.
void CheckMainTrack(const ContentPlace& place, AssetSource& source, const std::string& fileName)
{
    if (EqualsIgnoreCase(fileName, "SettingsBundles/GameSettings.asset"))
        for (const std::string& fault : MissingLevelFiles(source))
            place.Report(fault);
}

const Registered<ContentCheck> checks{
    {.name = "playable levels", .file = CheckLevel},
    {.name = "the main track's levels", .file = CheckMainTrack},
};

} // namespace
} // namespace gametool
