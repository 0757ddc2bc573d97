#pragma once

#include "engine/base/Enum.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
struct XmlElement;
}

/// Reads an action's fields from the older XML form of cutscenes, in which each child element of an action's element
/// names a field and holds its value as text:
///
///     return ActionXmlReader().Field("character", CharacterName).Field("speed", Speed).Read(subtree);
///
/// Children of other names are passed over, logged if asked. A value that does not suit its field is logged as the
/// child's name and value, and ends the read with false.
class ActionXmlReader {
public:
    ActionXmlReader& Field(std::string_view element, std::string& field);
    ActionXmlReader& Field(std::string_view element, int& field);
    ActionXmlReader& Field(std::string_view element, float& field);
    /// "true" or "false" in any case, or 1 or 0.
    ActionXmlReader& Field(std::string_view element, bool& field);
    /// By the enumerator's name, or by its number.
    template <engine::NamedEnum E>
    ActionXmlReader& Field(std::string_view element, E& field)
    {
        return Add(element, [&field](const std::string& text) {
            if (const auto value = engine::ParseEnum<E>(text)) {
                field = *value;
                return true;
            }
            int number = 0;
            if (!ParseNumber(text, number))
                return false;
            field = static_cast<E>(number);
            return true;
        });
    }
    /// Each child of that name adds an item.
    ActionXmlReader& Items(std::string_view element, std::vector<std::string>& items);

    /// Children of other names are logged as "Unknown parameter: name:value" (and still passed over).
    ActionXmlReader& LogUnknown()
    {
        logUnknown = true;
        return *this;
    }

    /// True when every known child was read.
    bool Read(const engine::XmlElement& subtree) const;

private:
    using Setter = std::function<bool(const std::string& text)>;

    ActionXmlReader& Add(std::string_view element, Setter setter);
    static bool ParseNumber(const std::string& text, int& number);

    std::vector<std::pair<std::string, Setter>> fields;
    bool logUnknown = false;
};
