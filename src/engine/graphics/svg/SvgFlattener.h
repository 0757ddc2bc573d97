#pragma once

#include "engine/graphics/svg/SvgDrawing.h"
#include "engine/graphics/svg/SvgFile.h"

namespace engine {

/// A leading number, as in "12.5px"; throws if there is none.
float ParseSvgNumber(std::string_view text);

/// Works out references, variables, colour shades and inheritance, none of which the rasteriser knows.
class SvgFlattener {
public:
    using Attributes = SvgElement::Attributes;

    explicit SvgFlattener(SvgDrawing& drawing) : drawing(drawing) {}

    /// Whether the element shows where it stands, as against a definition.
    static bool IsDrawn(const SvgElement& element);

    /// Adds a root or symbol to the drawing, and returns its attributes along with those that it takes over.
    Attributes Flatten(const SvgFile& file, const SvgElement& sprite);

private:
    /// What an element is handed by those around it.
    struct Context {
        const SvgFile* file = nullptr;
        Attributes inherited;
        Attributes variables;
        std::string transform;
        float opacity = 1;
        float blur = 0;
        std::vector<std::string> clips;
        /// Where shapes go while a clip path is being made.
        std::string* clipShapes = nullptr;
        int depth = 0;
    };

    struct Stop {
        std::string color;
        float offset;
        float opacity = 1;
    };

    /// `overrides` are the variables of whoever referred to the element; they win over its own.
    /// Returns the variables in force inside it.
    Attributes Visit(const SvgElement& element, Context context, Attributes overrides = {});
    /// Applies the element's attributes to the context, and returns those that are the element's alone.
    Attributes Enter(const SvgElement& element, Context& context, Attributes& overrides);
    void Clip(std::string_view reference, Context& context);
    void AddShape(std::string name, Attributes attributes, Context context);
    void ResolvePaint(const std::string& property, Attributes& attributes, const Context& context);
    std::string ReferencedGradient(std::string_view reference, const Context& context, float opacity);
    std::string InlineGradient(std::string_view kind, std::string_view arguments, const Context& context,
                               float opacity);
    std::string AddGradient(std::string_view tag, Attributes attributes, const std::vector<Stop>& stops,
                            const Context& context, float opacity);

    SvgDrawing& drawing;
    int gradientCount = 0;
    int visits = 0;
};

} // namespace engine
