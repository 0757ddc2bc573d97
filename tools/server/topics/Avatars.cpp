#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/backend/Surface.h"
#include "topics/DrawnOnce.h"
#include "topics/Topics.h"

using engine::Json;

namespace {

struct Shade {
    const char* light;
    const char* deep;
};

constexpr Shade Backs[] = {{"#8fd3ff", "#3f8fd1"}, {"#ffd36b", "#e0952c"}, {"#b8f08a", "#5fb33c"},
                           {"#ffb0c8", "#e0608a"}, {"#d0b8ff", "#8a62d9"}, {"#9ff0e0", "#3fb39f"}};
constexpr Shade Skins[] = {{"#ffe0c4", "#e0a880"},
                           {"#f5c9a0", "#c98f60"},
                           {"#d9a06e", "#a86a3c"},
                           {"#a8704a", "#7a4a2c"},
                           {"#7a4e34", "#54321f"}};
constexpr Shade Hairs[] = {{"#5a3a22", "#3a2414"}, {"#2e2420", "#140e0c"}, {"#f0c050", "#c08a24"},
                           {"#d0642c", "#9a3e14"}, {"#b0b0b8", "#74747e"}, {"#e06a9a", "#a83a66"}};
constexpr Shade Shirts[] = {
    {"#ff7a5a", "#c9462c"}, {"#5aa0ff", "#2c62c9"}, {"#7ad06a", "#3c9a2c"}, {"#ffc04a", "#c98a1a"}};
constexpr const char* Styles[] = {"short", "curly", "long"};

/// The shades and the hair style of a face, each by its place in its list.
struct Look {
    size_t back, skin, hair, shirt, style;

    auto operator<=>(const Look&) const = default;
};

/// The same tag always looks the same. There are only so many looks, a few thousand, so that however many players ask
/// for faces, no more than that many are ever drawn.
Look LookOf(const std::string& tag)
{
    const std::string digest = engine::Sha256(tag);
    const auto pick = [&](size_t byte, size_t count) { return static_cast<unsigned char>(digest[byte]) % count; };
    return {pick(0, std::size(Backs)), pick(1, std::size(Skins)), pick(2, std::size(Hairs)), pick(3, std::size(Shirts)),
            pick(4, std::size(Styles))};
}

std::string FaceSvg(const Look& look)
{
    static const std::string pattern =
        engine::Files::Read(engine::ProjectFolder() + "/tools/server/content/avatar.svg").value_or("");
    const Shade back = Backs[look.back], skin = Skins[look.skin], hair = Hairs[look.hair], shirt = Shirts[look.shirt];
    const char* style = Styles[look.style];
    std::string svg = pattern;
    for (const auto& [name, value] :
         std::initializer_list<std::pair<std::string, std::string>>{{"{back}", back.light},
                                                                    {"{backDeep}", back.deep},
                                                                    {"{skin}", skin.light},
                                                                    {"{skinDeep}", skin.deep},
                                                                    {"{hair}", hair.light},
                                                                    {"{hairDeep}", hair.deep},
                                                                    {"{shirt}", shirt.light},
                                                                    {"{shirtDeep}", shirt.deep}})
        svg = engine::Replace(svg, name, value);
    for (const char* each : Styles)
        svg = engine::Replace(svg, std::string("{") + each + "}", each == style ? "inline" : "none");
    return svg;
}

std::optional<std::string> DrawFace(const Look& look)
{
    const auto picture = engine::RasteriseSvg(FaceSvg(look));
    return picture ? std::optional(picture->EncodePng()) : std::nullopt;
}

} // namespace

std::optional<std::string> AvatarPicture(const std::string& tag)
{
    // However many players ask, no more than the looks are ever drawn and kept, each once.
    static DrawnOnce<Look, std::string> faces(DrawFace);
    return faces.Get(LookOf(tag));
}

void AddAvatars(Service& service)
{
    // The path holds letters and digits only, and names no file: the picture is drawn from the text.
    service.Get(
        R"(/avatars/([0-9A-Za-z]{1,24})\.png)",
        [](const std::vector<std::string>& groups) { return AvatarPicture(groups.at(0)); }, "image/png");
}
