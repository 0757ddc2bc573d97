#include <mutex>

#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/backend/Surface.h"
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
constexpr size_t KeptPictures = 500;

/// The face of a tag: the same tag always looks the same, from a few shades and hair styles.
std::string FaceSvg(const std::string& tag)
{
    static const std::string pattern =
        engine::Files::Read(engine::ProjectFolder() + "/tools/server/content/avatar.svg").value_or("");
    const std::string digest = engine::Sha256(tag);
    const auto pick = [&](size_t byte, size_t count) { return static_cast<unsigned char>(digest[byte]) % count; };
    const Shade back = Backs[pick(0, std::size(Backs))], skin = Skins[pick(1, std::size(Skins))];
    const Shade hair = Hairs[pick(2, std::size(Hairs))], shirt = Shirts[pick(3, std::size(Shirts))];
    const char* style = Styles[pick(4, std::size(Styles))];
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

} // namespace

std::optional<std::string> AvatarPicture(const std::string& tag)
{
    static std::mutex guard;
    static std::map<std::string, std::string> pictures;
    const std::scoped_lock lock(guard);
    if (const auto known = pictures.find(tag); known != pictures.end())
        return known->second;
    if (pictures.size() >= KeptPictures)
        pictures.clear();
    const auto picture = engine::RasteriseSvg(FaceSvg(tag));
    if (!picture)
        return std::nullopt;
    return pictures[tag] = picture->EncodePng();
}

void AddAvatars(Service& service)
{
    // The path holds letters and digits only, and names no file: the picture is drawn from the text.
    service.Get(
        R"(/avatars/([0-9A-Za-z]{1,24})\.png)",
        [](const std::vector<std::string>& groups) { return AvatarPicture(groups.at(0)); }, "image/png");
}
