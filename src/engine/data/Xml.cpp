/*
 * Converts between XML text and plain `XmlElement` trees, leaving the syntax to pugixml. Parsing
 * has pugixml build its own document, which `Import` copies recursively, so the result outlives
 * it; `Export` makes the opposite journey for writing. The searches return pointers into the tree,
 * which hold only while the element lists they point into stay unchanged.
 */
#include "engine/data/Xml.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Keeps a damaged or hostile document from overflowing the stack.
constexpr int MaxDepth = 100;

/// The line of an offset into a document.
class LineFinder {
public:
    // Collects the line breaks once, so that each element's line takes a binary search and not a
    // new count from the start.
    explicit LineFinder(std::string_view document)
    {
        for (size_t at = document.find('\n'); at != std::string_view::npos; at = document.find('\n', at + 1))
            breaks.push_back(at);
    }

    int LineOf(std::ptrdiff_t offset) const
    {
        return 1 + static_cast<int>(
                       std::ranges::lower_bound(breaks, static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0))) -
                       breaks.begin());
    }

private:
    std::vector<size_t> breaks;
};

XmlElement Import(pugi::xml_node node, int depth, std::string_view sourceName, const LineFinder& lines)
{
    // The root has depth 0. The check comes before the children are visited, so it bounds the
    // recursion here and thereby in the copied tree.
    if (depth > MaxDepth)
        throw Error("{}: the XML is nested too deeply", sourceName);
    XmlElement element{node.name()};
    element.line = lines.LineOf(node.offset_debug());
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    // Text joins in document order, a child's own text at the child's place: "a<b>c</b>d" inside
    // an element gives "acd".
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.text += element.children.emplace_back(Import(child, depth + 1, sourceName, lines)).text;
        else
            element.text += child.value();
    }
    return element;
}

void Export(const XmlElement& element, pugi::xml_node parent)
{
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes)
        node.append_attribute(name.c_str()).set_value(value.c_str());
    for (const XmlElement& child : element.children)
        Export(child, node);
    // The text of an element with children already contains theirs, so writing it too would double
    // it.
    if (element.children.empty() && !element.text.empty())
        node.text().set(element.text.c_str());
}

void Collect(const XmlElement& element, std::string_view name, std::vector<const XmlElement*>& found)
{
    if (element.name == name)
        found.push_back(&element);
    for (const XmlElement& child : element.children)
        Collect(child, name, found);
}

} // namespace

XmlElement XmlElement::Parse(std::string_view document, std::string_view sourceName)
{
    pugi::xml_document parsed;
    // By default pugixml drops text that is only white space; the extra flag keeps it.
    const pugi::xml_parse_result result =
        parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto line = 1 + std::ranges::count(document.substr(0, result.offset), '\n');
        throw Error("{}:{}: malformed XML: {}", sourceName, line, result.description());
    }
    // pugixml reports a document without any element as an error, so there is a root here.
    return Import(parsed.document_element(), 0, sourceName, LineFinder(document));
}

std::string XmlElement::ToString() const
{
    pugi::xml_document document;
    Export(*this, document);
    std::ostringstream stream;
    // The declaration is written by hand, and `format_no_declaration` stops pugixml from adding a
    // second.
    stream << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    document.save(stream, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return stream.str();
}

const std::string* XmlElement::FindAttribute(std::string_view attributeName) const
{
    const auto found = std::ranges::find(attributes, attributeName, &std::pair<std::string, std::string>::first);
    return found == attributes.end() ? nullptr : &found->second;
}

const XmlElement* XmlElement::FindChild(std::string_view childName) const
{
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

std::vector<const XmlElement*> XmlElement::FindAll(std::string_view elementName) const
{
    std::vector<const XmlElement*> found;
    Collect(*this, elementName, found);
    return found;
}

} // namespace engine
