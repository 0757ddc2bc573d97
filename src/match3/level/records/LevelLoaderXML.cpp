/*
 * Turns XML text into level records and back, and refuses levels that a board could not play. A
 * loader object reads a stream or a named file and throws on failure, while the static parsers
 * take text in memory, catch the exception and return null with a log line. A level document goes
 * through the mapper first, then the test for a level section, then the playability rules, so
 * those rules work on a filled record. The search for goals of an absent colour stands apart: no
 * parser here runs it, so a caller that wants it must ask.
 */
#include "match3/level/records/LevelLoaderXML.h"

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/XmlMapper.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/level/records/DropRateBalanceGroup.h"
#include "match3/level/records/FieldData.h"
#include "match3/level/records/LevelsScheme.h"

#include <istream>
#include <set>
#include <span>

namespace Match3Engine {
namespace {

using namespace engine;

constexpr char RootName[] = "root";

} // namespace

LevelLoaderXML::LevelLoaderXML(std::string filename) : _filename(std::move(filename))
{
    // The parameter has already been moved from, so the test must read the member.
    if (_filename.empty())
        throw std::invalid_argument("filename");
}

LevelLoaderXML::LevelLoaderXML(std::istream* stream) : _inputStream(stream)
{
    if (!stream) {
        Log("LevelLoaderXML  LevelLoaderXML(Stream stream)   stream == null");
        throw std::invalid_argument("stream");
    }
}

template <class T>
T LevelLoaderXML::Load()
{
    // The stream takes precedence over the file name, and "stream" stands in as the source name.
    // It is read from its current position to its end, so a second call gets no text unless the
    // caller rewinds it.
    if (_inputStream)
        return XmlMapper::Read<T>(std::string(std::istreambuf_iterator<char>(*_inputStream), {}), RootName, "stream");

    Log("LevelLoaderXML this._inputStream == null .... _filename=【 {} 】", _filename);
    const std::optional<std::string> document = Files::Read(_filename);
    if (!document)
        throw Error("cannot read {}", _filename);
    return XmlMapper::Read<T>(*document, RootName, _filename);
}

template <class T>
void LevelLoaderXML::Save(const T& obj, const std::string& fileName, const std::string& encodingName)
{
    // Tested before anything is written, so a refused encoding leaves the file as it was. Case
    // does not matter: "utf-8" passes.
    if (!EqualsIgnoreCase(encodingName, "UTF-8"))
        throw std::invalid_argument("encodingName");
    // The whole text is built in memory first, so an exception from the mapper also leaves the old
    // file in place.
    const std::string document = XmlMapper::Write(obj, RootName);
    Log("xml: obj = {}Filename = {}", document, fileName);
    Files::Write(fileName, document).OrThrow();
}

namespace {

/// Whether a chip, element or item of the game has the id: a goal for anything else never counts.
bool NamesSomething(int id)
{
    // Built on the first call and kept, since the check runs for each goal of each level.
    static const std::vector<ChipType::Value> types = EnumValues<ChipType::Value>();
    // An id below 0 is refused before the lookup, so an enumerator with a negative value would not
    // count as something to collect.
    return id >= 0 && std::ranges::find(types, id) != types.end();
}

/// The first goal that names nothing to collect, or empty: the level could not be won.
std::string GoalOfNothing(const FieldData& level)
{
    // Null goals and goals with a count below 1 are not in use and are skipped. The message
    // numbers goals by their place from 1: if only the second is in use, it is still "goal 2".
    const auto goals = level.Goals();
    for (size_t i = 0; i < goals.size(); ++i)
        if (const Goal* goal = goals[i]; goal && goal->count >= 1 && !NamesSomething(goal->colorId))
            return fmt::format("goal {} asks for {} of {}, which names nothing to collect, and the level could not be "
                               "won",
                               i + 1, goal->count, goal->colorId);
    return {};
}

/// Whether the level ever makes chips of the colour: its refill does, or a cell names it for its chip at the start, for
/// the chips that its tree, well or machine throws, or for the extra chip of its generator. A tree of no colour throws
/// red ones.
bool MakesColour(const FieldData& level, const std::set<int>& refill, int colour)
{
    if (refill.contains(colour))
        return true;
    // Each line must hold at least `width()` cells, because a longer prefix of a span is
    // undefined. `Unplayable` refuses shorter lines, so run it first. A `gID` of 0 names no
    // colour, so colour 0 can come only from the refill, `tile` or `id`.
    for (const LineData& line : level.lines)
        for (const CellData& cell : std::span(line.cells).first(level.width()))
            if (cell.tile == colour || cell.id == colour || (cell.gID == colour && cell.gID > 0) ||
                (cell.isGemBox && colour == ChipType::ChipRed && cell.tile < 0))
                return true;
    return false;
}

} // namespace

template <class T>
std::shared_ptr<T> LevelLoaderXML::TryParse(const std::string& document, const std::string& sourceName)
{
    try {
        return std::make_shared<T>(XmlMapper::Read<T>(document, RootName, sourceName));
    } catch (const std::exception& error) {
        LogError("Bad field data: {}", error.what());
        return nullptr;
    }
}

std::shared_ptr<LevelDataXML> LevelLoaderXML::TryParseLevelDocument(const std::string& document,
                                                                    const std::string& sourceName, LevelFileKind kind,
                                                                    std::string* refusal)
{
    std::string problem;
    std::shared_ptr<LevelDataXML> root;
    try {
        root = std::make_shared<LevelDataXML>(XmlMapper::Read<LevelDataXML>(document, RootName, sourceName));
        // The section must be tested before it is dereferenced for the rules.
        if (!root->fieldData)
            problem = fmt::format("{}: there is no <Level>", sourceName);
        else if (const std::string unplayable = Unplayable(*root->fieldData, kind); !unplayable.empty())
            problem = fmt::format("{}: {}", sourceName, unplayable);
    } catch (const std::exception& error) {
        // Malformed text and broken rules both end up in `problem`, so they share one log line and
        // one `refusal`. On success `refusal` is left untouched.
        problem = error.what();
    }
    if (problem.empty())
        return root;
    LogError("Bad field data: {}", problem);
    if (refusal)
        *refusal = problem;
    return nullptr;
}

std::shared_ptr<FieldData> LevelLoaderXML::TryParseLevel(const std::string& document, const std::string& sourceName,
                                                         LevelFileKind kind)
{
    const auto root = TryParseLevelDocument(document, sourceName, kind);
    // The returned pointer keeps the level alive after the document record is released.
    return root ? root->fieldData : nullptr;
}

std::string LevelLoaderXML::Unplayable(const FieldData& level, LevelFileKind kind)
{
    // This has to come first, because the checks below take the first `width()` cells of each
    // line. Longer lines pass: with a width of 9, lines of 9 and 10 cells are accepted and a line
    // of 8 is refused.
    if (std::ranges::any_of(level.lines, [&](const LineData& line) { return line.Count() < level.width(); }))
        return "a line is shorter than the first";
    // A template is held only to the line lengths; without this return the colour count below
    // would refuse it.
    if (kind == LevelFileKind::Template)
        return {};
    if (level.width() > Constants::MaxFieldWidth)
        return fmt::format("its lines are {} cells long, and a board has at most {} columns", level.width(),
                           Constants::MaxFieldWidth);
    // The cells that the board builder makes; those beyond the first line's length it never reads.
    const auto isCell = [](const CellData& cell) { return cell.exists || cell.isWater || cell.isPassable; };
    if (std::ranges::none_of(level.lines, [&](const LineData& line) {
            return std::ranges::any_of(std::span(line.cells).first(level.width()), isCell);
        }))
        return "the board has no cell";
    // The colours that the loader gives the refill, by the same rule.
    std::set<int> colors;
    // Weights of 40, 0 and 60 for three plain colours leave two colours and pass; weights of 100
    // and 0 leave one and are refused. Without any ratios the count is 0.
    if (level.tRatio)
        for (const auto& [color, weight] : *level.tRatio)
            if (weight > 0 && IsSimpleColor(color))
                colors.insert(color);
    if (colors.size() < 2)
        return fmt::format("makes chips of {} colour{}; a level needs two or more, or its cascade never ends",
                           colors.size(), colors.size() == 1 ? "" : "s");
    return GoalOfNothing(level);
}

std::string LevelLoaderXML::GoalOfAbsentColour(const FieldData& level)
{
    // The same filter as in `Unplayable`, so change both together. A colour of weight 0 is left
    // out, and a goal for it then depends on the cells.
    std::set<int> refill;
    if (level.tRatio)
        for (const auto& [color, weight] : *level.tRatio)
            if (weight > 0 && IsSimpleColor(color))
                refill.insert(color);
    const auto goals = level.Goals();
    for (size_t i = 0; i < goals.size(); ++i)
        if (const Goal* goal = goals[i];
            goal && goal->count >= 1 && IsSimpleColor(goal->colorId) && !MakesColour(level, refill, goal->colorId))
            return fmt::format("goal {} asks for {} of {}, a colour that neither the chip set nor any cell gives, and "
                               "the level could not be won",
                               i + 1, goal->count, ChipType::NameOf(goal->colorId));
    return {};
}

// The template bodies live in this source, so other sources can link only against the types
// instantiated below. A new document type needs its own line here.
#define LEVEL_DOCUMENT(T)                                                                                              \
    template T LevelLoaderXML::Load<T>();                                                                              \
    template void LevelLoaderXML::Save(const T&, const std::string&, const std::string&);                              \
    template std::shared_ptr<T> LevelLoaderXML::TryParse<T>(const std::string&, const std::string&)

LEVEL_DOCUMENT(LevelDataXML);
LEVEL_DOCUMENT(LevelsBalance);
LEVEL_DOCUMENT(LevelsScheme);
LEVEL_DOCUMENT(DropRateBalanceGroup);

} // namespace Match3Engine
