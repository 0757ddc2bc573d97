#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Defines an `enum class` whose names are known at run time, to assets, `EnumName` and `ParseEnum`.
/// Explicit values must be integer literals: `ENGINE_ENUM(Side, None = -1, Top, Bottom);`
#define ENGINE_ENUM(Name, ...)                                                                                         \
    enum class Name;                                                                                                   \
    [[maybe_unused]] constexpr const char* EnumeratorsOf(Name)                                                         \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    enum class Name { __VA_ARGS__ }

/// `ENGINE_ENUM` inside a class.
#define ENGINE_NESTED_ENUM(Name, ...)                                                                                  \
    enum class Name;                                                                                                   \
    friend constexpr const char* EnumeratorsOf(Name)                                                                   \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    enum class Name { __VA_ARGS__ }

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumeratorsOf(value); };

/// The names and values of one enumeration, in declaration order.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view enumerators);

    const std::vector<Entry>& Entries() const { return entries; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> entries;
};

template <NamedEnum E>
const EnumTable& EnumTableOf()
{
    static const EnumTable table(EnumeratorsOf(E{}));
    return table;
}

/// The enumerator's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value)
{
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

/// The enumerator of that name; letter case is ignored.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const auto value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& entry : EnumTableOf<E>().Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace engine
