#include "analytics/backoffice/CustomParams.h"

#include "engine/data/Format.h"

#include <fmt/format.h>
#include <stdexcept>
#include <vector>

namespace KelpGamesBackOfficeSDK {

namespace {

constexpr std::string_view PairEnd = "@@";
constexpr std::string_view NumberSeparator = ";";
constexpr std::string_view TextSeparator = "@;";

/// Every piece before the last "@@"; what follows it is not a pair.
std::vector<std::string_view> Pieces(std::string_view text)
{
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(PairEnd); end != std::string_view::npos; end = text.find(PairEnd)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + PairEnd.size());
    }
    return pieces;
}

/// The part before the first separator and the part between the first and the second.
std::pair<std::string, std::string> Split(std::string_view piece, std::string_view separator)
{
    const size_t first = piece.find(separator);
    if (first == std::string_view::npos)
        throw std::runtime_error(fmt::format("no \"{}\" in the parameter \"{}\"", separator, piece));
    const std::string_view rest = piece.substr(first + separator.size());
    return {std::string(piece.substr(0, first)), std::string(rest.substr(0, rest.find(separator)))};
}

template <class Map, class Value>
void AddNew(Map& map, std::string key, Value value)
{
    if (map.contains(key))
        throw std::runtime_error(fmt::format("the parameter \"{}\" is there already", key));
    map[key] = std::move(value);
}

} // namespace

std::optional<std::string> CustomParams::GetString(const std::string& key) const
{
    const auto found = mapString.find(key);
    return found != mapString.end() ? found->second : std::nullopt;
}

std::string CustomParams::FormatReal(double value)
{
    return fmt::format("{:.15g}", value);
}

void CustomParams::Serialize()
{
    std::string reals, texts, integers;
    for (const auto& [key, value] : mapDouble)
        reals += fmt::format("{}{}{}{}", key, NumberSeparator, FormatReal(value), PairEnd);
    for (const auto& [key, value] : mapString)
        texts += fmt::format("{}{}{}{}", key, TextSeparator, value.value_or(""), PairEnd);
    for (const auto& [key, value] : mapLong)
        integers += fmt::format("{}{}{}{}", key, NumberSeparator, value, PairEnd);
    strMapDuble = std::move(reals);
    strMapString = std::move(texts);
    strMapLong = std::move(integers);
}

void CustomParams::DeSerialize()
{
    if (strMapDuble && !strMapDuble->empty())
        for (const std::string_view piece : Pieces(*strMapDuble)) {
            auto [key, text] = Split(piece, NumberSeparator);
            // The reals come from 32-bit values; reading them as such gives back exactly what was written.
            const std::optional<float> value = engine::TryParseFloat(text);
            if (!value)
                throw std::runtime_error(fmt::format("the real \"{}\" of \"{}\" does not read", text, key));
            AddNew(mapDouble, std::move(key), static_cast<double>(*value));
        }
    if (strMapString && !strMapString->empty())
        for (const std::string_view piece : Pieces(*strMapString)) {
            auto [key, text] = Split(piece, TextSeparator);
            AddNew(mapString, std::move(key), std::optional<std::string>(std::move(text)));
        }
    if (strMapLong && !strMapLong->empty())
        for (const std::string_view piece : Pieces(*strMapLong)) {
            auto [key, text] = Split(piece, NumberSeparator);
            const std::optional<std::int64_t> value = engine::TryParseInt64(text);
            if (!value)
                throw std::runtime_error(fmt::format("the integer \"{}\" of \"{}\" does not read", text, key));
            AddNew(mapLong, std::move(key), *value);
        }
}

} // namespace KelpGamesBackOfficeSDK
