/*
 * Reduces a sprite's element, with what it refers to, to the plain shapes, gradients and layers of
 * an `SvgDrawing`. `Flatten` starts `Visit`, which walks the tree and follows references; `Enter`
 * folds an element's variables, paint, transform, opacity, blur and clips into a `Context`, and
 * `AddShape` writes a shape with what the context has gathered. `Visit` takes the context by
 * value, so an element affects what lies within it and not its siblings. Paints are resolved
 * before their shape is written, which adds gradients to the drawing.
 */
#include "engine/graphics/svg/SvgFlattener.h"

#include "engine/base/Log.h"
#include "engine/graphics/svg/SvgColor.h"

#include <charconv>
#include <set>

namespace engine {
namespace {

using Attributes = SvgElement::Attributes;
using Names = std::set<std::string_view>;

constexpr int MaxDepth = 64;
// Depth alone would not bound the work: if each level refers to the next one twice, 17 levels
// already make 131072 visits.
constexpr int MaxVisits = 100000;
constexpr std::string_view VariablePrefix = "data-";

bool IsShape(std::string_view name)
{
    static const Names shapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
    return shapes.contains(name);
}

std::string Get(const Attributes& attributes, std::string_view name, std::string_view fallback = {})
{
    const auto found = attributes.find(name);
    return std::string(found == attributes.end() ? fallback : found->second);
}

// Removes what it reads, because the attributes left over are written out with the shape or
// gradient.
std::string Take(Attributes& attributes, const std::string& name, std::string_view fallback = {})
{
    std::string value = Get(attributes, name, fallback);
    attributes.erase(name);
    return value;
}

/// "0.4" or "40%".
float ParseShare(std::string_view text)
{
    return ParseSvgNumber(text) / (text.ends_with('%') ? 100 : 1);
}

/// The name and the arguments of "name(arguments)"; the name is empty for other text.
std::pair<std::string_view, std::string_view> SplitCall(std::string_view text)
{
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos || !text.ends_with(')'))
        return {};
    return {text.substr(0, open), text.substr(open + 1, text.size() - open - 2)};
}

// A name is the longest run of letters, digits and underscores, so "$tint-20" is the variable
// "tint" followed by "-20", which can then act as a colour modifier.
std::string Substitute(std::string text, const Attributes& variables)
{
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        std::size_t end = at + 1;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        const std::string name = text.substr(at + 1, end - at - 1);
        const auto found = variables.find(name);
        if (found == variables.end())
            throw Error("${} has no value: add data-{}=\"...\"", name, name);
        text.replace(at, end - at, found->second);
        // Skips the inserted value, so a "$" within it is not expanded and the loop ends.
        at += found->second.size();
    }
    return text;
}

/// The variables that an element declares. They may be made of those already in force.
Attributes VariablesOf(const SvgElement& element, const Attributes& inForce)
{
    Attributes declared;
    Attributes known = inForce;
    for (const auto& [name, value] : element.attributes) {
        // Values without a "$" are gathered first, so another declaration can use them whatever
        // their order. `emplace` lets a value already in force win, so that one derived from an
        // overridden name follows the override.
        if (name.starts_with(VariablePrefix) && value.find('$') == std::string::npos)
            known.emplace(name.substr(VariablePrefix.size()), value);
    }
    for (const auto& [name, value] : element.attributes) {
        if (name.starts_with(VariablePrefix))
            declared[name.substr(VariablePrefix.size())] = Substitute(value, known);
    }
    return declared;
}

std::string Tag(std::string_view name, const Attributes& attributes, std::string_view content = {})
{
    std::string text = fmt::format("<{}", name);
    for (const auto& [key, value] : attributes)
        text += fmt::format(" {}=\"{}\"", key, value);
    return text + fmt::format(">{}</{}>", content, name);
}

std::string Percent(float share)
{
    return fmt::format("{:.2f}%", share * 100);
}

/// The rasteriser's radial gradients are always round, so an ellipse becomes a squeezed circle.
void EllipseToCircle(Attributes& attributes, std::string& transform)
{
    const float rx = ParseSvgNumber(Take(attributes, "rx", "0"));
    const float ry = ParseSvgNumber(Take(attributes, "ry", "0"));
    // With rx 20 and ry 10, a circle of radius 20 at the origin is halved in height and moved to
    // the centre. The centre leaves the attributes, or it would count twice. An rx of 0 takes the
    // factor 1 rather than a division by zero.
    transform += fmt::format(" translate({} {}) scale(1 {:f})", Take(attributes, "cx", "0"),
                             Take(attributes, "cy", "0"), rx > 0 ? ry / rx : 1);
    attributes["r"] = fmt::format("{}", rx);
}

} // namespace

// Text after the number is ignored, which lets "12px" and "40%" through; leading blanks, a plus
// sign, infinity and NaN are refused.
float ParseSvgNumber(std::string_view text)
{
    float value = 0;
    if (std::from_chars(text.begin(), text.end(), value).ec != std::errc() || !std::isfinite(value))
        throw Error("\"{}\" is no number", text);
    return value;
}

// An element that is not listed counts as drawn, so `Visit` reports an unknown one instead of it
// being passed over.
bool SvgFlattener::IsDrawn(const SvgElement& element)
{
    static const Names definitions{"defs",     "symbol", "linearGradient", "radialGradient",
                                   "clipPath", "title",  "desc",           "metadata"};
    return !definitions.contains(element.name);
}

Attributes SvgFlattener::Flatten(const SvgFile& file, const SvgElement& sprite)
{
    Context context{.file = &file};
    // A symbol lies within the root, whose variables, paint and transform therefore apply to it.
    // When the sprite is the root, `Visit` enters it, and doing so here too would apply its
    // transform twice.
    if (&sprite != &file.Root()) {
        Attributes none;
        Enter(file.Root(), context, none);
    }
    Visit(sprite, context);

    // Having been visited, the chain of references is known to end.
    Attributes settings;
    const auto adopt = [&](const Attributes& attributes) {
        // The first element to give a setting wins. The size goes as a group: once a viewBox or a
        // width is known, later elements add no viewBox, width or height, so a symbol's viewBox is
        // not mixed with its root's width.
        const bool hasSize = settings.contains("viewBox") || settings.contains("width");
        for (const auto& [name, value] : attributes) {
            if (!hasSize || (name != "viewBox" && name != "width" && name != "height"))
                settings.emplace(name, value);
        }
    };
    std::pair link(&file, &sprite);
    adopt(sprite.attributes);
    while (link.second->attributes.contains("href")) {
        link = link.first->Resolve(link.second->attributes.at("href"));
        if (link.second->name != "symbol" && link.second->name != "svg")
            break;
        adopt(link.second->attributes);
    }
    // The roots come last, as the weakest: first that of the sprite's own file, then that of the
    // file where the references ended.
    adopt(file.Root().attributes);
    adopt(link.first->Root().attributes);
    return settings;
}

Attributes SvgFlattener::Visit(const SvgElement& element, Context context, Attributes overrides)
{
    if (++context.depth > MaxDepth || ++visits > MaxVisits)
        throw Error("references run in a circle");
    static const Names containers{"svg", "symbol", "g", "use", "clipPath"};
    if (!IsShape(element.name) && !containers.contains(element.name))
        throw Error("<{}> is not supported", element.name);

    Attributes own = Enter(element, context, overrides);
    if (Take(own, "display") == "none")
        return context.variables;
    if (IsShape(element.name)) {
        AddShape(element.name, std::move(own), context);
        return context.variables;
    }

    if (own.contains("href")) {
        Context inner = context;
        const auto [file, target] = context.file->Resolve(own["href"]);
        inner.file = file;
        // `merge` adds only missing names, so the root of the target's file gives defaults that
        // the variables in force here outrank.
        inner.variables.merge(VariablesOf(file->Root(), inner.variables));
        inner.transform += fmt::format(" translate({} {})", Get(own, "x", "0"), Get(own, "y", "0"));
        // The overrides now also hold what this element declares, so they replace the target's own
        // values. The target's resulting variables come back for the children below.
        context.variables = Visit(*target, std::move(inner), overrides);
    }
    for (const SvgElement& child : element.children) {
        if (IsDrawn(child))
            Visit(child, context);
    }
    return context.variables;
}

Attributes SvgFlattener::Enter(const SvgElement& element, Context& context, Attributes& overrides)
{
    // Overrides go in before the element's declarations are worked out, and `merge` keeps them
    // where names clash. If a reference sets data-tint="#f00" on a symbol with data-tint="#0f0"
    // and data-dark="$tint-20", tint stays "#f00" and dark becomes "#f00-20".
    for (const auto& [name, value] : overrides)
        context.variables[name] = value;
    overrides.merge(VariablesOf(element, context.variables));
    for (const auto& [name, value] : overrides)
        context.variables[name] = value;

    Attributes own;
    for (const auto& [name, value] : element.attributes) {
        // Paint is kept unexpanded until a shape uses it, so a group's fill="$tint" takes the tint
        // in force at each shape.
        if (name.starts_with("fill") || name.starts_with("stroke"))
            context.inherited[name] = value;
        else if (!name.starts_with(VariablePrefix) && name != "id")
            own[name] = Substitute(value, context.variables);
    }
    context.transform += " " + Take(own, "transform");
    // Opacity multiplies down to the single shapes: 0.5 within 0.5 draws each at 0.25.
    context.opacity *= ParseShare(Take(own, "opacity", "1"));
    if (const std::string filter = Take(own, "filter"); !filter.empty()) {
        const auto [kind, deviation] = SplitCall(filter);
        if (kind != "blur")
            throw Error("the only filter is blur(N), not \"{}\"", filter);
        context.blur += ParseSvgNumber(deviation);
    }
    if (own.contains("mask"))
        throw Error("masks are not supported: use clip-path");
    // Comes after the transform, which `Clip` copies so that the clip moves with the element.
    if (const std::string clip = Take(own, "clip-path"); !clip.empty())
        Clip(SplitCall(clip).second, context);
    return own;
}

void SvgFlattener::Clip(std::string_view reference, Context& context)
{
    std::string shapes;
    const auto [file, target] = context.file->Resolve(reference);
    // The clip starts without the element's opacity, blur, paint and clips. The depth carries on,
    // so that clips referring to each other in a circle are caught.
    Visit(*target, {.file = file,
                    .variables = context.variables,
                    .transform = context.transform,
                    .clipShapes = &shapes,
                    .depth = context.depth});
    context.clips.push_back(std::move(shapes));
}

void SvgFlattener::AddShape(std::string name, Attributes attributes, Context context)
{
    if (context.clipShapes) {
        attributes["transform"] = context.transform;
        attributes["fill-rule"] = Get(context.inherited, "fill-rule", "nonzero");
        *context.clipShapes += Tag(name, attributes);
        return;
    }

    for (const auto& [property, value] : context.inherited)
        attributes[property] = Substitute(value, context.variables);
    // Read before `ResolvePaint` replaces the text with a reference to the written gradient.
    const std::string fill = Get(attributes, "fill");
    const bool mayBeRadial = fill.starts_with("radial(") || fill.starts_with("url(");
    ResolvePaint("fill", attributes, context);
    ResolvePaint("stroke", attributes, context);
    // A stroke would be squeezed along with the circle, and gradients in user space would be moved
    // by its transform. The search covers the gradients written so far, including this shape's, so
    // it has to follow `ResolvePaint`.
    if (name == "ellipse" && mayBeRadial && Get(attributes, "stroke", "none") == "none" &&
        drawing.gradients.find("userSpaceOnUse") == std::string::npos) {
        EllipseToCircle(attributes, context.transform);
        name = "circle";
    }
    attributes["transform"] = context.transform;
    attributes["opacity"] = fmt::format("{:f}", context.opacity);

    auto& layers = drawing.layers;
    // Only the last layer is compared, to keep the drawing order: shapes with blurs 0, 2 and 0
    // make three layers.
    if (layers.empty() || layers.back().blur != context.blur || layers.back().clips != context.clips)
        layers.push_back({.blur = context.blur, .clips = context.clips});
    layers.back().shapes += Tag(name, attributes);
}

void SvgFlattener::ResolvePaint(const std::string& property, Attributes& attributes, const Context& context)
{
    if (!attributes.contains(property))
        return;
    std::string& paint = attributes[property];
    // For a gradient the opacity goes into its stops; for a plain colour it joins the colour's
    // alpha: "#f008" at 0.5 gives 0.5 * 136 / 255, or 0.266667. "none" and "rgb(...)" stay as they
    // are.
    const float opacity = ParseShare(Get(attributes, property + "-opacity", "1"));
    const auto [kind, arguments] = SplitCall(paint);
    if (kind == "url") {
        paint = ReferencedGradient(arguments, context, opacity);
    } else if (kind == "linear" || kind == "radial" || kind == "gloss") {
        paint = InlineGradient(kind, arguments, context, opacity);
    } else if (const auto color = ParseSvgColor(paint, Get(context.variables, "recolor"))) {
        paint = FormatSvgColor(*color);
        attributes[property + "-opacity"] = fmt::format("{:f}", opacity * color->a);
    }
}

std::string SvgFlattener::ReferencedGradient(std::string_view reference, const Context& context, float opacity)
{
    // The gradient is written anew for each use, as the variables and the opacity may differ from
    // shape to shape.
    const auto [file, gradient] = context.file->Resolve(reference);
    if (!gradient->name.ends_with("Gradient"))
        throw Error("\"{}\" is no gradient", reference);
    Attributes attributes;
    for (const auto& [name, value] : gradient->attributes)
        attributes[name] = Substitute(value, context.variables);
    const std::string borrowed = Take(attributes, "href");
    // A gradient without children borrows the stops of the one it refers to, but not its geometry,
    // and the search goes one step only.
    const SvgElement* stopOwner =
        gradient->children.empty() && !borrowed.empty() ? file->Resolve(borrowed).second : gradient;

    // The rasteriser takes shares of the shape's box only as percentages.
    if (Get(attributes, "gradientUnits") != "userSpaceOnUse") {
        for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
            if (attributes.contains(name))
                attributes[name] = Percent(ParseShare(attributes[name]));
        }
    }

    std::vector<Stop> stops;
    for (const SvgElement& stop : stopOwner->children) {
        const auto read = [&](const char* name, const char* fallback) {
            return Substitute(Get(stop.attributes, name, fallback), context.variables);
        };
        stops.push_back(
            {read("stop-color", "black"), ParseShare(read("offset", "0")), ParseShare(read("stop-opacity", "1"))});
    }
    return AddGradient(gradient->name, std::move(attributes), stops, context, opacity);
}

std::string SvgFlattener::InlineGradient(std::string_view kind, std::string_view arguments, const Context& context,
                                         float opacity)
{
    if (kind == "gloss")
        return InlineGradient("linear", fmt::format("65, {0}+45, {0} 45%, {0}-25", arguments), context, opacity);

    auto parts = SplitSvgList(arguments, ",");
    std::vector<float> geometry;
    if (!parts.empty() && parts.front().find_first_not_of(" -.0123456789") == std::string_view::npos) {
        for (const std::string_view word : SplitSvgList(parts.front()))
            geometry.push_back(ParseSvgNumber(word));
        parts.erase(parts.begin());
    }
    if (parts.size() < 2)
        throw Error("{}({}) needs two colours or more", kind, arguments);

    std::vector<Stop> stops;
    for (const std::string_view part : parts) {
        const auto words = SplitSvgList(part);
        // Stops without a place are spread evenly by index, so three stand at 0, 0.5 and 1. The
        // check above keeps the divisor at 1 or more.
        const float even = static_cast<float>(stops.size()) / (parts.size() - 1);
        stops.push_back({std::string(words.at(0)), words.size() > 1 ? ParseShare(words[1]) : even});
    }

    const auto given = [&](std::size_t index, float fallback) {
        return index < geometry.size() ? geometry[index] : fallback;
    };
    if (kind == "radial")
        return AddGradient(
            "radialGradient",
            {{"cx", Percent(given(0, 0.5f))}, {"cy", Percent(given(1, 0.5f))}, {"r", Percent(given(2, 0.5f))}}, stops,
            context, opacity);
    // At 90 degrees the half vector is (0, 0.5), so the gradient runs from the top at 0% to the
    // bottom at 100%; at 45 it runs from 14.64% to 85.36% on both axes.
    const float angle = glm::radians(given(0, 90));
    const Vec2 half = Vec2(std::cos(angle), std::sin(angle)) / 2.f;
    return AddGradient("linearGradient",
                       {{"x1", Percent(0.5f - half.x)},
                        {"y1", Percent(0.5f - half.y)},
                        {"x2", Percent(0.5f + half.x)},
                        {"y2", Percent(0.5f + half.y)}},
                       stops, context, opacity);
}

std::string SvgFlattener::AddGradient(std::string_view tag, Attributes attributes, const std::vector<Stop>& stops,
                                      const Context& context, float opacity)
{
    if (stops.empty())
        throw Error("a gradient has no stops");
    std::string content;
    for (const Stop& stop : stops) {
        const auto color = ParseSvgColor(stop.color, Get(context.variables, "recolor"));
        content +=
            Tag("stop", {{"offset", fmt::format("{:f}", stop.offset)},
                         {"stop-color", color ? FormatSvgColor(*color) : stop.color},
                         {"stop-opacity", fmt::format("{:f}", opacity * stop.opacity * (color ? color->a : 1))}});
    }
    // The rasteriser's default centre and radius are 0.
    if (tag == "radialGradient")
        attributes.merge(Attributes{{"cx", "50%"}, {"cy", "50%"}, {"r", "50%"}});
    // Replaces an id from the source, as a gradient that is written out twice needs two ids.
    attributes["id"] = fmt::format("g{}", ++gradientCount);
    drawing.gradients += Tag(tag, attributes, content);
    return fmt::format("url(#{})", attributes["id"]);
}

} // namespace engine
