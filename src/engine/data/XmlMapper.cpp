/*
 * Does the mapper's work on elements and text: finding or adding children, parsing values, and
 * throwing errors that say where the problem lies.
 */
#include "engine/data/XmlMapper.h"

#include "engine/base/Log.h"

namespace engine {

// Reading ignores `wanted` and gives null for a missing child. Writing adds a new child each time,
// and the pointer holds until the next one is added.
XmlElement* XmlMapper::Child(std::string_view name, bool wanted)
{
    if (!reading)
        return wanted ? &element.AddChild(name) : nullptr;
    const auto found = std::ranges::find(element.children, name, &XmlElement::name);
    return found == element.children.end() ? nullptr : &*found;
}

void XmlMapper::Require(bool suitable, std::string_view name, std::string_view text) const
{
    if (!suitable)
        Fail(fmt::format("\"{}\" is not a value for {}", text, name));
}

void XmlMapper::Fail(std::string_view problem) const
{
    if (element.line > 0)
        throw Error("{}:{}: <{}>: {}", sourceName, element.line, element.name, problem);
    throw Error("{}: <{}>: {}", sourceName, element.name, problem);
}

bool XmlMapper::Parse(std::string_view text, bool& value)
{
    return Assign(text == "0" || text == "1" ? text == "1" : TryParseBool(text), value);
}

bool XmlMapper::Parse(std::string_view text, std::string& value)
{
    value = text;
    return true;
}

bool XmlMapper::Parse(std::string_view text, std::vector<int>& values)
{
    values.clear();
    // Stops at the first word that does not parse, whose slot stays in the list after the values
    // before it.
    return std::ranges::all_of(SplitNonEmpty(text),
                               [&](const auto& word) { return Parse(word, values.emplace_back()); });
}

} // namespace engine
