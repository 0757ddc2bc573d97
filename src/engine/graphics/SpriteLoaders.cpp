// How picture files become sprites.

#include "engine/base/Log.h"
#include "engine/graphics/svg/SvgFile.h"

namespace engine {
namespace {

/// The named sprites of an SVG file, made when first asked for. `Base` is `Sprite` if the file is one itself.
template <class Base>
class SvgSheet : public Base {
public:
    SvgSheet(Base base, std::shared_ptr<const SvgFile> svg, std::string fileName)
        : Base(std::move(base)), svg(std::move(svg)), fileName(std::move(fileName))
    {
    }

    Asset<Resource> Member(std::string_view name) override
    {
        // The entry is made before the attempt, so a sprite that fails stays null and is reported
        // once, not at each request.
        const auto [entry, isNew] = members.try_emplace(std::string(name));
        if (!isNew)
            return entry->second;
        try {
            entry->second = svg->MakeSprite(name);
        } catch (const std::exception& error) {
            ReportError(fmt::format("{}#{}: {}", fileName, name, error.what()));
        }
        return entry->second;
    }

    std::vector<std::string> MemberNames() const override
    {
        std::vector<std::string> names = svg->SpriteNames();
        // The empty name stands for the file as a whole, which is the sheet itself and not a
        // member.
        std::erase(names, "");
        return names;
    }

private:
    std::shared_ptr<const SvgFile> svg;
    std::string fileName;
    std::map<std::string, Asset<Sprite>> members;
};

/// Has a sprite for every emoji.
class EmojiSheet : public Resource {
public:
    Asset<Resource> Member(std::string_view emoji) override
    {
        // Every character outside ASCII has UTF-8 bytes of 0x80 and up. A name without any such
        // byte, the empty one included, gets a null entry instead of a sprite that would fail when
        // painted.
        const bool isPlainText = std::ranges::all_of(emoji, [](unsigned char byte) { return byte < 0x80; });
        Asset<Sprite>& sprite = members[std::string(emoji)];
        if (!sprite && !isPlainText)
            sprite = Sprite::FromEmoji(emoji);
        return sprite;
    }

private:
    std::map<std::string, Asset<Sprite>> members;
};

// Opens an SVG that another one borrows from, by its asset path without the extension. It passes
// itself on, so a borrowed file can borrow in turn. Null if the text does not load.
std::shared_ptr<const SvgFile> OpenBorrowedSvg(std::string_view path)
{
    const auto file = Assets::Load<TextAsset>(fmt::format("{}.svg", path));
    return file ? std::make_shared<SvgFile>(file->text, OpenBorrowedSvg) : nullptr;
}

Asset<Resource> LoadSvg(const AssetFile& file)
{
    const auto svg = std::make_shared<SvgFile>(file.bytes, OpenBorrowedSvg);
    // A file that is a sprite itself gives a sheet that is also a Sprite, so the plain path and
    // the path with a name after # both work. Otherwise the sheet is a bare Resource that only has
    // members.
    if (const auto whole = svg->MakeSprite(""))
        return std::make_shared<SvgSheet<Sprite>>(*whole, svg, file.fileName);
    return std::make_shared<SvgSheet<Resource>>(Resource(), svg, file.fileName);
}

Asset<Resource> LoadPixels(const AssetFile& file)
{
    // Only the size is needed now, and the pixels are decoded at each painting. A file that is no
    // picture therefore fails the load, while one with damaged pixels loads and fails when
    // painted.
    const auto size = Picture::Measure(file.bytes);
    if (!size)
        throw Error("not a PNG or JPEG picture");
    return Sprite::FromPixelSource(Vec2(*size), [bytes = file.bytes, fileName = file.fileName] {
        auto picture = Picture::Decode(bytes);
        if (!picture)
            throw Error("{}: the picture is damaged", fileName);
        return std::move(*picture);
    });
}

const AssetLoader svgLoader(AssetKind::Of<Sprite>(), {".svg"}, LoadSvg);
const AssetLoader pixelLoader(AssetKind::Of<Sprite>(), {".png", ".jpg", ".jpeg"}, LoadPixels);
// The contents of the file are not read: the sheet makes its sprites from the member names alone.
const AssetLoader emojiLoader(AssetKind::Of<Sprite>(), {".pictograms"},
                              [](const AssetFile&) { return std::make_shared<EmojiSheet>(); });

} // namespace
} // namespace engine
