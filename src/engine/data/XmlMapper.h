#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "engine/data/Xml.h"

namespace engine {

/// Reads and writes a record through one list of its members:
///
///     void Line::MapXml(engine::XmlMapper& xml)
///     {
///         xml.Attribute("tile", tile, -1);
///         xml.Elements("Cell", cells);
///     }
///
/// Values are int, float, bool, strings, enums (by name) and int lists (space-separated); elements may also be
/// records. A member that the document lacks keeps its value; unknown names are ignored; text that does not suit its
/// member is an error. An empty `std::optional` or `std::shared_ptr` is not written, and an optional attribute is
/// cleared by unsuitable text.
class XmlMapper {
public:
    /// Throws an error that names `sourceName` when the document is malformed or has another root.
    template <class Record>
    static Record Read(std::string_view document, std::string_view rootName, std::string_view sourceName)
    {
        XmlElement root = XmlElement::Parse(document, sourceName);
        XmlMapper mapper(root, true, sourceName);
        if (root.name != rootName)
            mapper.Fail(fmt::format("the root must be <{}>", rootName));
        Record record{};
        mapper.Content(record);
        return record;
    }

    template <class Record>
    static std::string Write(Record record, std::string_view rootName)
    {
        XmlElement root{std::string(rootName)};
        XmlMapper(root, false, {}).Content(record);
        return root.ToString();
    }

    bool IsReading() const { return reading; }

    template <class T>
    void Attribute(std::string_view name, T& value)
    {
        if (!reading)
            element.attributes.emplace_back(name, TextOf(value));
        else if (const std::string* text = element.FindAttribute(name))
            Require(Parse(*text, value), name, *text);
    }

    template <class T>
    void Attribute(std::string_view name, std::optional<T>& value)
    {
        if (const std::string* text = reading ? element.FindAttribute(name) : nullptr) {
            if (!Parse(*text, value.emplace()))
                value.reset();
        } else if (!reading && value) {
            Attribute(name, *value);
        }
    }

    /// Not written while it equals `omitted`.
    template <class T>
    void Attribute(std::string_view name, T& value, const std::type_identity_t<T>& omitted)
    {
        if (reading || value != omitted)
            Attribute(name, value);
    }

    /// The lowest and the highest number that an attribute takes.
    template <class T>
    struct Range {
        constexpr Range(T lowest, T highest) : lowest(lowest), highest(highest) {}

        T lowest;
        T highest;
    };
    template <class T>
    using Limits = Range<std::type_identity_t<T>>;

    /// Like `Attribute`, and a number that the document gives outside its limits is refused as unsuitable text is.
    template <class T>
    void Attribute(std::string_view name, T& value, Limits<T> limits)
    {
        Attribute(name, value);
        Limit(name, value, limits);
    }

    template <class T>
    void Attribute(std::string_view name, std::optional<T>& value, Limits<T> limits)
    {
        Attribute(name, value);
        if (value)
            Limit(name, *value, limits);
    }

    template <class T>
    void Attribute(std::string_view name, T& value, const std::type_identity_t<T>& omitted, Limits<T> limits)
    {
        Attribute(name, value, omitted);
        Limit(name, value, limits);
    }

    /// Refuses the document, naming the element, its line and `problem`.
    [[noreturn]] void Fail(std::string_view problem) const;

    template <class T>
    void Element(std::string_view name, T& value)
    {
        if (XmlElement* child = Child(name, IsPresent(value)))
            Inside(*child).Content(value);
    }

    /// Not written while it equals `omitted`.
    template <class T>
    void Element(std::string_view name, T& value, const std::type_identity_t<T>& omitted)
    {
        if (reading || value != omitted)
            Element(name, value);
    }

    /// One element for each item, directly inside the record's own.
    template <class T>
    void Elements(std::string_view name, std::vector<T>& items)
    {
        if (!reading) {
            for (T& item : items)
                Element(name, item);
            return;
        }
        items.clear();
        for (XmlElement& child : element.children) {
            if (child.name == name)
                Inside(child).Content(items.emplace_back());
        }
    }

    /// One element for each item, inside a wrapper element. `items` is a vector or an optional one.
    template <class Items>
    void List(std::string_view wrapperName, std::string_view itemName, Items& items)
    {
        if (XmlElement* wrapper = Child(wrapperName, IsPresent(items)))
            Inside(*wrapper).Elements(itemName, Held(items));
    }

private:
    XmlMapper(XmlElement& element, bool reading, std::string_view sourceName)
        : element(element), reading(reading), sourceName(sourceName)
    {
    }

    XmlMapper Inside(XmlElement& child) const { return {child, reading, sourceName}; }

    template <class T>
    void Limit(std::string_view name, const T& value, Limits<T> limits) const
    {
        if (!reading || !element.FindAttribute(name) || (value >= limits.lowest && value <= limits.highest))
            return;
        if (limits.highest == std::numeric_limits<T>::max())
            Fail(fmt::format("{} is out of range for {}, which takes {} or more", value, name, limits.lowest));
        Fail(
            fmt::format("{} is out of range for {}, which takes {} to {}", value, name, limits.lowest, limits.highest));
    }

    /// When reading, the first child of that name; when writing, a new one if `wanted`.
    XmlElement* Child(std::string_view name, bool wanted);
    void Require(bool suitable, std::string_view name, std::string_view text) const;

    template <class T>
    void Content(T& holder)
    {
        auto& value = Held(holder);
        if constexpr (requires { value.MapXml(*this); })
            value.MapXml(*this);
        else if (reading)
            Require(Parse(element.text, value), "its content", element.text);
        else
            element.text = TextOf(value);
    }

    template <class T>
    static bool IsPresent(const T& value)
    {
        if constexpr (requires { *value; })
            return static_cast<bool>(value);
        return true;
    }

    // What a member holds, made on demand.
    template <class T>
    static T& Held(T& value)
    {
        return value;
    }
    template <class T>
    static T& Held(std::optional<T>& value)
    {
        return value ? *value : value.emplace();
    }
    template <class T>
    static T& Held(std::shared_ptr<T>& value)
    {
        return value ? *value : *(value = std::make_shared<T>());
    }

    template <class T>
    static std::string TextOf(const T& value)
    {
        if constexpr (std::is_enum_v<T>)
            return EnumName(value);
        else if constexpr (std::same_as<T, bool>)
            return value ? "true" : "false";
        else if constexpr (std::same_as<T, std::vector<int>>)
            return Join(value, " ");
        else
            return ToString(value);
    }

    template <class T>
    static bool Assign(std::optional<T> parsed, T& value)
    {
        value = parsed.value_or(value);
        return parsed.has_value();
    }

    template <class T>
        requires std::is_enum_v<T>
    static bool Parse(std::string_view text, T& value)
    {
        return Assign(ParseEnum<T>(text), value);
    }
    static bool Parse(std::string_view text, int& value) { return Assign(TryParseInt(text), value); }
    static bool Parse(std::string_view text, float& value) { return Assign(TryParseFloat(text), value); }
    static bool Parse(std::string_view text, bool& value);
    static bool Parse(std::string_view text, std::string& value);
    static bool Parse(std::string_view text, std::vector<int>& values);

    XmlElement& element;
    bool reading;
    std::string_view sourceName;
};

} // namespace engine
