/*
 * Builds a table of element names and setters, then runs it over the children of an XML element.
 * Each `Field` or `Items` call adds a setter that holds a reference to the caller's variable, so
 * those variables must still exist when `Read` runs. `Read` follows the order of the children, not
 * of the table.
 */
#include "cutscenes/ActionXmlReader.h"

#include "engine/base/Log.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "engine/data/Xml.h"

ActionXmlReader& ActionXmlReader::Add(std::string_view element, Setter setter)
{
    fields.emplace_back(std::string(element), std::move(setter));
    return *this;
}

bool ActionXmlReader::ParseNumber(const std::string& text, int& number)
{
    const auto value = engine::TryParseInt(engine::Trim(text));
    // Text that does not parse leaves `number` as it was.
    number = value.value_or(number);
    return value.has_value();
}

ActionXmlReader& ActionXmlReader::Field(std::string_view element, std::string& field)
{
    return Add(element, [&field](const std::string& text) {
        field = text;
        return true;
    });
}

ActionXmlReader& ActionXmlReader::Field(std::string_view element, int& field)
{
    return Add(element, [&field](const std::string& text) { return ParseNumber(text, field); });
}

ActionXmlReader& ActionXmlReader::Field(std::string_view element, float& field)
{
    return Add(element, [&field](const std::string& text) {
        const auto value = engine::TryParseFloat(engine::Trim(text));
        field = value.value_or(field);
        return value.has_value();
    });
}

ActionXmlReader& ActionXmlReader::Field(std::string_view element, bool& field)
{
    return Add(element, [&field](const std::string& text) {
        const std::string word = engine::ToLower(engine::Trim(text));
        if (word != "true" && word != "false" && word != "1" && word != "0")
            return false;
        field = word == "true" || word == "1";
        return true;
    });
}

ActionXmlReader& ActionXmlReader::Items(std::string_view element, std::vector<std::string>& items)
{
    return Add(element, [&items](const std::string& text) {
        // Appends to what the list already holds; nothing clears it first.
        items.push_back(text);
        return true;
    });
}

bool ActionXmlReader::Read(const engine::XmlElement& subtree) const
{
    for (const engine::XmlElement& child : subtree.children) {
        // The first entry of a name wins, so a second setter under the same name never runs. A
        // child that occurs twice runs its setter twice: for a plain field the later value stays.
        const auto field = std::ranges::find(fields, child.name, &std::pair<std::string, Setter>::first);
        if (field == fields.end()) {
            if (logUnknown)
                engine::Log("Unknown parameter: {0}:{1}", child.name, child.text);
            continue;
        }
        if (!field->second(child.text)) {
            engine::Log("{0} {1}", child.name, child.text);
            // Fields set by earlier children keep their new values.
            return false;
        }
    }
    return true;
}
