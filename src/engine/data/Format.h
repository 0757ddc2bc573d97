// Numbers to text and back, the same in every locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <fmt/core.h>

#include "engine/base/Enum.h"

namespace engine {

/// One value for a placeholder: a number, a text, a bool ("True"/"False"), anything with `ToString()`, or anything
/// that fmt can print. An `ENGINE_ENUM` prints its name, any other enum its number.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& source)
    {
        if constexpr (std::same_as<T, bool>)
            value = std::string(source ? "True" : "False");
        else if constexpr (std::same_as<T, char>)
            value = std::string(1, source);
        else if constexpr (NamedEnum<T>)
            value = EnumName(source);
        else if constexpr (std::integral<T> || std::is_enum_v<T>)
            value = static_cast<std::int64_t>(source);
        else if constexpr (std::floating_point<T>)
            value = source;
        else if constexpr (std::convertible_to<const T&, std::string_view>)
            value = std::string(std::string_view(source));
        else if constexpr (requires { source.ToString(); })
            value = source.ToString();
        else
            value = fmt::format("{}", source);
    }

    /// Numbers follow `format` (see `ToString` below); texts ignore it.
    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<std::int64_t, float, double, std::string> value;
};

/// A value as text. Reals without a format get the shortest text that reads back the same ("1", "0.25").
/// Number formats, where halves round away from zero:
///   "D3" 007    "X2" 0A    "F2" 3.14    "N0" 12,345    "P0" 50 %
///   pictures of 0 (a digit), # (a digit if needed), point, comma (grouping) and % (times 100): "00", "0.##", "00%"
inline std::string ToString(const FormatArgument& value, std::string_view format = {})
{
    return value.ToString(format);
}

/// A whole number as a person reads it: its digits in groups of three, parted by a no-break space, so that a line
/// never breaks inside it ("1 500", "-1 234 567").
std::string GroupedNumber(std::int64_t value);

/// `Format` for a list that is made at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the placeholders "{0}", "{1:00}" or "{2,5}" (padded to a width, on the right if negative); "{{" and "}}" are
/// braces. Patterns come from translators, so a placeholder that is malformed or has no argument stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

/// The values of a list as text, with a separator between them.
template <class List>
std::string Join(const List& list, std::string_view separator)
{
    std::string text;
    std::string_view before;
    for (const auto& item : list)
        text.append(std::exchange(before, separator)).append(ToString(item));
    return text;
}

// The whole text must be the number, apart from white space around it. A sign may lead; overflow fails.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> TryParseBool(std::string_view text);

// The same, throwing an error that quotes the text.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

} // namespace engine
