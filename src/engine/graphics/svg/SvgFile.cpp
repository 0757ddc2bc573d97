/*
 * Reads SVG text into a tree of `SvgElement`, finds the sprites in it and builds each on request.
 * The constructor parses the text, copies the tree into `root` and then indexes its ids.
 * `MakeSprite` has `SvgFlattener` reduce the chosen element to an `SvgDrawing`, and the flattener
 * calls `Resolve` for the references that it meets. The index and the results of `Resolve` point
 * into the tree, so it must not change once indexed.
 */
#include "engine/graphics/svg/SvgFile.h"

#include "engine/base/Log.h"
#include "engine/graphics/SpriteImage.h"
#include "engine/graphics/svg/SvgColor.h"
#include "engine/graphics/svg/SvgFlattener.h"

#include <pugixml.hpp>

#include <strings.h>

namespace engine {
namespace {

// Bounds the recursion of `Read`, and so that of `Index`, which walks the same tree.
constexpr int MaxDepth = 64;

std::string Trimmed(std::string_view text)
{
    const auto words = SplitSvgList(text, " \t\r\n");
    // The words point into `text`, so a range from the first to the last keeps the blanks between
    // them.
    return words.empty() ? std::string() : std::string(words.front().begin(), words.back().end());
}

SvgElement Read(pugi::xml_node node, int depth)
{
    if (depth > MaxDepth)
        throw Error("elements are nested too deeply");
    SvgElement element{.name = node.name()};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name != "style")
            element.attributes[std::string(name == "xlink:href" ? "href" : name)] = attribute.value();
    }
    // Read after the attributes, so a style wins over an attribute of the same name. A declaration
    // that does not split into exactly two parts at its colons is skipped.
    for (const std::string_view declaration : SplitSvgList(node.attribute("style").value(), ";")) {
        if (const auto parts = SplitSvgList(declaration, ":"); parts.size() == 2)
            element.attributes[Trimmed(parts[0])] = Trimmed(parts[1]);
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(Read(child, depth + 1));
    }
    return element;
}

/// The numbers of a setting, which must have one of the given counts unless it is absent.
std::vector<float> Setting(const SvgElement::Attributes& settings, const char* name,
                           std::initializer_list<std::size_t> counts)
{
    const auto found = settings.find(name);
    if (found == settings.end())
        return {};
    std::vector<float> numbers;
    for (const std::string_view word : SplitSvgList(found->second))
        numbers.push_back(ParseSvgNumber(word));
    if (std::ranges::find(counts, numbers.size()) == counts.end())
        throw Error("{}=\"{}\" has the wrong count of numbers", name, found->second);
    return numbers;
}

void ApplySettings(const SvgElement::Attributes& settings, Sprite& sprite)
{
    if (const auto pivot = Setting(settings, "data-pivot", {2}); !pivot.empty())
        sprite.pivot = {pivot[0], pivot[1]};
    if (const auto density = Setting(settings, "data-ppu", {1}); !density.empty())
        sprite.pixelsPerUnit = density[0];
    // The modulo repeats what was given: "3" sets all four edges to 3, and "3 5" sets 3, 5, 3, 5.
    if (const auto edges = Setting(settings, "data-border", {1, 2, 4}); !edges.empty())
        sprite.border = {edges[0], edges[1 % edges.size()], edges[2 % edges.size()], edges[3 % edges.size()]};
    if (!(sprite.pixelsPerUnit > 0))
        throw Error("data-ppu must be above 0");
    if (const auto detail = Setting(settings, "data-detail", {1}); !detail.empty()) {
        if (!(detail[0] > 0))
            throw Error("data-detail must be above 0");
        sprite.Image().LimitDetail(detail[0]);
    }
}

} // namespace

SvgFile::SvgFile(std::string_view text, Opener opener) : opener(std::move(opener))
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw Error("line {}: {}", 1 + std::ranges::count(text.substr(0, result.offset), '\n'), result.description());
    root = Read(document.document_element(), 0);
    if (root.name != "svg")
        throw Error("the root element is not <svg>");
    // Must follow the assignment, as the index keeps pointers into `root`.
    Index(root);
}

void SvgFile::Index(const SvgElement& element)
{
    const auto id = element.attributes.find("id");
    if (id != element.attributes.end() && !byId.emplace(id->second, &element).second)
        throw Error("the id \"{}\" is used twice", id->second);
    for (const SvgElement& child : element.children)
        Index(child);
}

std::vector<std::string> SvgFile::SpriteNames() const
{
    std::vector<std::string> names;
    if (std::ranges::any_of(root.children, SvgFlattener::IsDrawn))
        names.emplace_back();
    for (const SvgElement& child : root.children) {
        if (child.name == "symbol" && child.attributes.contains("id"))
            names.push_back(child.attributes.at("id"));
    }
    return names;
}

std::pair<const SvgFile*, const SvgElement*> SvgFile::Resolve(std::string_view reference) const
{
    // "icons#star" has its mark at 5: the file is "icons" and the id "star". "#star" stays in this
    // file, and a reference without a mark means the root of the file that it names.
    const std::size_t mark = std::min(reference.find('#'), reference.size());
    const SvgFile* file = this;
    if (mark > 0) {
        // Keeps the borrowed file alive as long as this one, and with it the returned pointers. A
        // null does not settle the matter: the next call asks the opener again.
        auto& other = borrowed[std::string(reference.substr(0, mark))];
        if (!other && opener)
            other = opener(reference.substr(0, mark));
        file = other.get();
    }
    if (file && mark == reference.size())
        return {file, &file->root};
    if (file) {
        if (const auto found = file->byId.find(reference.substr(mark + 1)); found != file->byId.end())
            return {file, found->second};
    }
    throw Error("\"{}\" refers to nothing", reference);
}

std::shared_ptr<Sprite> SvgFile::MakeSprite(std::string_view name) const
{
    const auto names = SpriteNames();
    // Names match without regard to case, and the first match wins; the id is then looked up as
    // the file spells it.
    const auto match = std::ranges::find_if(names, [wanted = std::string(name)](const std::string& candidate) {
        return strcasecmp(candidate.c_str(), wanted.c_str()) == 0;
    });
    if (match == names.end())
        return nullptr;

    SvgDrawing drawing;
    const auto settings = SvgFlattener(drawing).Flatten(*this, match->empty() ? root : *byId.at(*match));
    const auto box = Setting(settings, "viewBox", {4});
    const auto width = Setting(settings, "width", {1});
    const auto height = Setting(settings, "height", {1});
    // The size comes from the viewBox unless both width and height are given; one alone is
    // ignored. Without a viewBox, the box starts at 0 and is as large as the size.
    Vec2 size = box.empty() ? Vec2(0) : Vec2(box[2], box[3]);
    if (!width.empty() && !height.empty())
        size = {width[0], height[0]};
    drawing.viewBox = box.empty() ? Rect{0, 0, size.x, size.y} : Rect{box[0], box[1], box[2], box[3]};
    if (!(std::min({size.x, size.y, drawing.viewBox.width, drawing.viewBox.height}) > 0))
        throw Error("a viewBox, or a width and a height, is needed");

    // Taken first, because the next statement moves the drawing into the painter.
    std::string source = drawing.Digest();
    auto sprite =
        Sprite::FromPainter(size, [drawing = std::move(drawing)](int w, int h) { return drawing.Paint(w, h); });
    sprite->Image().SetSource(std::move(source));
    ApplySettings(settings, *sprite);
    return sprite;
}

} // namespace engine
