#include "content/localization/Language.h"
#include "content/localization/PluralisationForms.h"
#include "engine/assets/Assets.h"
#include "engine/data/Files.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "engine/data/Xml.h"
#include "game/startup/StartUpSettingFields.h"
#include "gametool/content/ContentCheck.h"
#include "match3/board/ChipType.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/records/FieldData.h"
#include "match3/level/records/LevelLoaderXML.h"
#include "match3/session/rules/TaskDataBase.h"

#include <set>
#include <span>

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

using Match3Engine::CellData;
using Match3Engine::ChipType;
using Match3Engine::FieldData;

/// For the elements that a level places by a cell's mark or a section of its own, whether the level places any: a goal
/// for one of them that the level never holds could never be met. None for an element that is not listed here, which
/// the check takes as held.
std::optional<bool> PlacesElement(const FieldData& level, int id)
{
    const auto any = [&](const auto& holds) {
        for (const Match3Engine::LineData& line : level.lines)
            for (const CellData& cell : std::span(line.cells).first(level.width()))
                if ((cell.exists || cell.isWater || cell.isPassable) && holds(cell))
                    return true;
        return false;
    };
    switch (id) {
    case ChipType::Grass: return any([](const CellData& cell) { return cell.grass > 0; });
    case ChipType::IceShell: return any([](const CellData& cell) { return cell.ice > 0; });
    case ChipType::GoldFromNugget: return any([](const CellData& cell) { return cell.nugget > 0; });
    case ChipType::WoodenBox: return any([](const CellData& cell) { return !cell.box.empty(); });
    case ChipType::Stone: return any([](const CellData& cell) { return !cell.stone.empty(); });
    case ChipType::OneLevelLock:
    case ChipType::TwoLevelLock: return any([](const CellData& cell) { return cell.locks > 0; });
    case ChipType::ToyDuckBox: return any([](const CellData& cell) { return !cell.duckpool.empty(); });
    case ChipType::Mailbox: return any([](const CellData& cell) { return cell.mailbox > 0; });
    case ChipType::BubbleGum: return any([](const CellData& cell) { return !cell.bubblegum.empty(); });
    case ChipType::Refrigerator: return any([](const CellData& cell) { return cell.isRefrigerator; });
    case ChipType::BubbleMachine: return any([](const CellData& cell) { return cell.isBubbleMachine; });
    case ChipType::Lawnmower: return !level.lawnMowers.empty();
    case ChipType::IceCrusher: return !level.iceCrushers.empty();
    case ChipType::Curtain: return !level.curtains.empty();
    case ChipType::JoyEgg:
        return level.joyEggChips.has_value() || any([](const CellData& cell) { return cell.JoyEggColor >= 0; });
    case ChipType::SodaBottle: return level.sodaBottleChips.has_value();
    case ChipType::CountdownBomb: return level.countdownBombChips.has_value();
    default: return std::nullopt;
    }
}

/// The first goal for an element that the level never holds: not by the mark or section that places it, nor as a
/// cell's chip or generator's extra chip, nor among what falls into it, from its template or as its drops.
std::string GoalOfAbsentElement(AssetSource& source, const std::string& fileName, const FieldData& level)
{
    std::set<int> falling;
    if (level.carryChips)
        falling.insert(level.carryChips->tile);
    if (level.trashChips)
        falling.insert(level.trashChips->tile);
    for (const Match3Engine::CollectibleItem& item : level.collectibleItems)
        falling.insert(item.id);
    // What falls into a main level may be preset by the template of its number.
    if (const std::string stem = Files::StemOf(fileName);
        fileName.find("/MainLevels/") != std::string::npos && stem.size() > 2 && stem.starts_with("st"))
        if (const std::optional<int> number = TryParseInt(stem.substr(2)))
            if (const Asset<TextAsset> preset =
                    source.Load<TextAsset>(fmt::format("leveldesign/MainTPLs/tp{:03}.xml", *number)))
                if (const auto shown = Match3Engine::LevelLoaderXML::TryParseLevel(preset->text, preset->AssetPath(),
                                                                                   LevelFileKind::Template))
                    for (const Match3Engine::LineData& line : shown->lines)
                        for (const CellData& cell : line.cells)
                            falling.insert(cell.id != -1 ? cell.id : cell.tile);
    const auto goals = level.Goals();
    for (size_t i = 0; i < goals.size(); ++i) {
        const Match3Engine::Goal* goal = goals[i];
        if (!goal || goal->count < 1)
            continue;
        const int id = goal->colorId;
        const std::optional<bool> placed = PlacesElement(level, id);
        if (!placed || *placed || falling.contains(id))
            continue;
        const bool onACell = std::ranges::any_of(level.lines, [&](const Match3Engine::LineData& line) {
            return std::ranges::any_of(line.cells, [&](const CellData& cell) {
                return cell.tile == id || cell.id == id || (cell.gID == id && cell.gID > 0);
            });
        });
        if (!onACell)
            return fmt::format("goal {} asks for {} of {}, which the level never holds, and the level could not be won",
                               i + 1, goal->count, ChipType::NameOf(id));
    }
    return {};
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
    else if (kind == LevelFileKind::Level)
        for (std::string absent : {Match3Engine::LevelLoaderXML::GoalOfAbsentColour(*level->fieldData),
                                   GoalOfAbsentElement(source, fileName, *level->fieldData)})
            if (!absent.empty())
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

/// Each goal of a level shows in its panel with the picture and the name of its row in the goal tables: a goal without
/// one, or whose name has no text, shows as an empty slot.
void CheckGoalRows(const ContentPlace&)
{
    AssetSource& source = Assets::BuiltIn();
    const Asset<Match3Engine::TaskDataBase> rows = source.Load<Match3Engine::TaskDataBase>("match3/TaskDataBase");
    // The start-up check names a damaged or missing table of tables.
    if (!rows)
        return;
    for (const std::string& fileName : source.FileNames()) {
        if (KindOf(fileName) != LevelFileKind::Level)
            continue;
        const auto level =
            Match3Engine::LevelLoaderXML::TryParseLevel(source.Load<TextAsset>(fileName)->text, fileName);
        if (!level)
            continue; // The check of playable levels names it.
        for (const auto& [id, count] : Match3Engine::LevelLoadController::GetLevelTasks(*level)) {
            const std::string key = rows->GetLocalizationKeyByID(id);
            const char* problem = !rows->GetIconByID(id) ? "no row with a picture in the goal tables"
                                  : key.empty()          ? "a row without a localizationKey in the goal tables"
                                                         : nullptr;
            if (problem) {
                ContentPlace{fileName}.Report(
                    fmt::format("its goal {} has {} of match3/TaskDataBase.asset; its panel would show an empty slot",
                                ChipType::NameOf(id), problem));
                continue;
            }
            // The goal's words name its count, in the form that the count takes.
            if (const std::string words = Language::CurrentPf().GetPluralizedKey(key, std::to_string(count));
                !Language::Has(words) && !Language::Get(words).empty())
                ContentPlace{fileName}.Report(fmt::format("its goal {} of {} names the text \"{}\", which the "
                                                          "English texts lack; its words would show the key",
                                                          ChipType::NameOf(id), count, words));
        }
    }
}

const Registered<ContentCheck> checks{
    {.name = "playable levels", .file = CheckLevel},
    {.name = "the main track's levels", .file = CheckMainTrack},
    {.name = "rows of the levels' goals", .finish = CheckGoalRows},
};

} // namespace
} // namespace gametool
