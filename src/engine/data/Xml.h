#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An XML element with everything below it, as a plain value. `XmlMapper` turns elements into records.
struct XmlElement {
    std::string name;
    /// Names and values in document order.
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    /// All character data inside the element, that of its children included. Written only when it has no children.
    std::string text;
    /// Where a parsed element starts in its document, counted from 1; 0 for one made in code.
    int line = 0;

    /// The root of a document. Throws an error that names `sourceName` and the line when it is malformed.
    static XmlElement Parse(std::string_view document, std::string_view sourceName);
    /// An indented UTF-8 document with this element as its root.
    std::string ToString() const;

    const std::string* FindAttribute(std::string_view attributeName) const;
    const XmlElement* FindChild(std::string_view childName) const;
    /// Every element of that name at any depth, this one included, in document order.
    std::vector<const XmlElement*> FindAll(std::string_view elementName) const;
    /// The reference holds until the next child is added.
    XmlElement& AddChild(std::string_view childName) { return children.emplace_back(std::string(childName)); }
};

} // namespace engine
