#include "gametool/soak/MutatedLevel.h"

#include <regex>

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Random.h"
#include "gametool/Failure.h"
#include "match3/level/records/LevelLoaderXML.h"

namespace gametool {
namespace {

using engine::RandomGenerator;

/// Numbers that levels get wrong: negative, zero, far too large, or an id that means something else.
const std::vector<std::string> SpoiltNumbers{"-1", "0",  "1",   "-10",  "-11",   "7",      "19",        "34",
                                             "47", "99", "100", "1002", "99999", "-99999", "2147483647"};
/// And values that are not numbers at all, which the loader must refuse.
const std::vector<std::string> SpoiltWords{"", "x", "true", "1.5", "0,x,-3", "5 5"};

const std::string& Pick(const std::vector<std::string>& values, RandomGenerator& random)
{
    return values[random.Range(0, static_cast<int>(values.size()))];
}

/// The spans of the text that match the pattern.
std::vector<std::pair<size_t, size_t>> Find(const std::string& text, const std::regex& pattern)
{
    std::vector<std::pair<size_t, size_t>> spans;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
        spans.emplace_back(match->position(1), match->length(1));
    return spans;
}

/// The line and the attribute of a value, as "line 9, tile".
std::string Context(const std::string& text, size_t start)
{
    const size_t name = text.find_last_of(' ', start);
    return fmt::format("line {}, {}", std::ranges::count(text.substr(0, start), '\n') + 1,
                       name == std::string::npos ? std::string() : text.substr(name + 1, start - name - 3));
}

std::string SpoilValue(std::string& text, RandomGenerator& random)
{
    static const std::regex anyValue(R"re(="([^"]*)")re"), number(R"re(="(-?[0-9]+)")re");
    // Mostly a number out of range, which the loader takes and the board must cope with.
    const bool word = random.Range(0, 8) == 0;
    const auto values = Find(text, word ? anyValue : number);
    if (values.empty())
        return "nothing to spoil";
    const auto [start, length] = values[random.Range(0, static_cast<int>(values.size()))];
    std::string replacement = Pick(word ? SpoiltWords : SpoiltNumbers, random);
    // Now and then a number that belongs to another field, which is in range there but perhaps not here.
    if (!word && random.Range(0, 4) == 0) {
        const auto [otherStart, otherLength] = values[random.Range(0, static_cast<int>(values.size()))];
        replacement = text.substr(otherStart, otherLength);
    }
    std::string change =
        fmt::format("{} \"{}\" -> \"{}\"", Context(text, start), text.substr(start, length), replacement);
    text.replace(start, length, replacement);
    return change;
}

std::string DropOrDouble(std::string& text, RandomGenerator& random, const char* element)
{
    const std::regex pattern(fmt::format(R"re((<{}[ >][^<]*(?:/>|>)))re", element));
    const auto found = Find(text, pattern);
    if (found.empty())
        return "nothing to drop";
    const auto [start, length] = found[random.Range(0, static_cast<int>(found.size()))];
    const bool drop = random.Range(0, 2) == 0;
    std::string change = fmt::format("{} {} at line {}", drop ? "dropped" : "doubled", text.substr(start, length),
                                     std::ranges::count(text.substr(0, start), '\n') + 1);
    if (drop)
        text.erase(start, length);
    else
        text.insert(start, text.substr(start, length));
    return change;
}

/// The colours of a level: all weighed 0, or the whole set gone or under another name.
std::string SpoilColors(std::string& text, RandomGenerator& random)
{
    static const std::regex probability(R"re(probability="(-?[0-9]+)")re");
    const size_t start = text.find("<ChipSet>");
    const size_t end = text.find("</ChipSet>");
    if (start == std::string::npos || end == std::string::npos || end < start)
        return "no colours to spoil";
    const std::string line = fmt::format("line {}", std::ranges::count(text.substr(0, start), '\n') + 1);
    switch (random.Range(0, 3)) {
    case 0: {
        const std::string set = text.substr(start, end - start);
        text.replace(start, set.size(), std::regex_replace(set, probability, R"(probability="0")"));
        return line + ": every colour weighs 0";
    }
    case 1: text.erase(start, end + std::string_view("</ChipSet>").size() - start); return line + ": dropped <ChipSet>";
    default:
        text.replace(end, std::string_view("</ChipSet>").size(), "</ChipSets>");
        text.replace(start, std::string_view("<ChipSet>").size(), "<ChipSets>");
        return line + ": renamed <ChipSet> to <ChipSets>";
    }
}

} // namespace

std::shared_ptr<Match3Engine::FieldData> MutatedLevel(const std::string& path, int seed,
                                                      std::vector<std::string>& changes)
{
    const std::string file = engine::Files::Exists(path) ? path : engine::ProjectFolder() + "/" + path;
    std::optional<std::string> text = engine::Files::Read(file);
    if (!text)
        throw Failure("cannot read {}", path);
    RandomGenerator random(seed);
    for (int spoilt = random.Range(1, 5); spoilt > 0; --spoilt) {
        switch (random.Range(0, 12)) {
        case 0: changes.push_back(DropOrDouble(*text, random, "Cell")); break;
        case 1: changes.push_back(DropOrDouble(*text, random, "Line")); break;
        case 2: changes.push_back(SpoilColors(*text, random)); break;
        default: changes.push_back(SpoilValue(*text, random)); break;
        }
    }
    return Match3Engine::LevelLoaderXML::TryParseLevel(*text, path);
}

} // namespace gametool
