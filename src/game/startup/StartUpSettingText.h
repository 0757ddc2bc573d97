#pragma once

// How the start-up checks read a settings file in its own text, before the game's reader gives its damaged fields
// their defaults, and how their faults show the values that they found.

#include "engine/base/Enum.h"
#include "engine/data/Json.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class AssetSource;
} // namespace engine

namespace SettingText {

/// The value as a fault shows it: null, or its JSON text cut short after 37 characters.
std::string Shown(const engine::Json& value);

/// A whole number from the least on that an int holds.
bool IsWholeNumber(const engine::Json& value, std::int64_t least);

/// The top-level members of the file, or none when it cannot be read or parsed.
std::optional<engine::Json> TextOf(engine::AssetSource& source, std::string_view path);

/// The value that the enumeration's name or number stands for, as the files write them; none for another.
template <class E>
std::optional<int> ValueOf(const engine::Json& value)
{
    const engine::EnumTable& table = engine::EnumTableOf<E>();
    if (value.IsString())
        return table.ValueOf(value.AsString());
    if (value.IsInteger() &&
        std::ranges::any_of(table.Entries(), [&](const auto& entry) { return entry.value == value.AsInt64(); }))
        return value.AsInt();
    return std::nullopt;
}

} // namespace SettingText
