#pragma once

#include "engine/graphics/Sprite.h"

#include <map>

namespace engine {

/// An element of an SVG file, with `style` spread into its attributes.
struct SvgElement {
    using Attributes = std::map<std::string, std::string, std::less<>>;

    std::string name;
    Attributes attributes;
    std::vector<SvgElement> children;
};

/// A parsed SVG file, which holds one sprite, or one for each `<symbol>` directly under its root.
class SvgFile {
public:
    /// Fetches another file that this one borrows from, by asset path; null if there is none.
    using Opener = std::function<std::shared_ptr<const SvgFile>(std::string_view path)>;

    /// Throws if the text is not well-formed SVG.
    SvgFile(std::string_view text, Opener opener = {});
    SvgFile(const SvgFile&) = delete;

    /// In file order; an empty name stands for what the file draws outside its symbols.
    std::vector<std::string> SpriteNames() const;
    /// Null if there is no such sprite; throws if its art is faulty.
    std::shared_ptr<Sprite> MakeSprite(std::string_view name) const;

    const SvgElement& Root() const { return root; }
    /// The element for "#id" or "asset/path#id", with the file that it is in. Throws if there is none.
    std::pair<const SvgFile*, const SvgElement*> Resolve(std::string_view reference) const;

private:
    void Index(const SvgElement& element);

    SvgElement root;
    std::map<std::string, const SvgElement*, std::less<>> byId;
    Opener opener;
    mutable std::map<std::string, std::shared_ptr<const SvgFile>, std::less<>> borrowed;
};

} // namespace engine
