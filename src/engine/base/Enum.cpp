/*
 * Parses the text of an enumerator list into names and numbers, and looks them up both ways.
 */
#include "engine/base/Enum.h"

#include <cctype>
#include <sstream>

namespace engine {

EnumTable::EnumTable(std::string_view enumerators)
{
    std::string text(enumerators);
    std::erase(text, ' ');
    std::istringstream stream(text);
    int value = 0;
    for (std::string item; std::getline(stream, item, ','); ++value) {
        // Without a value an item takes the previous one plus 1: `None=-1,Top,Bottom` gives -1, 0
        // and 1. Base 0 also accepts hexadecimal literals.
        const size_t equals = item.find('=');
        if (equals != std::string::npos)
            value = std::stoi(item.substr(equals + 1), nullptr, 0);
        entries.push_back({item.substr(0, equals), value});
    }
}

std::string EnumTable::NameOf(int value) const
{
    // Where two names share a value, the one declared first is given.
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found != entries.end() ? found->name : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const
{
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // An exact match goes first, so names that differ only in case stay distinct.
    auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end())
        found = std::ranges::find_if(
            entries, [&](const Entry& entry) { return std::ranges::equal(entry.name, name, sameLetter); });
    return found != entries.end() ? std::optional(found->value) : std::nullopt;
}

} // namespace engine
