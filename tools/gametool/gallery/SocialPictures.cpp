/*
 * Registers one gallery entry that draws a sheet of clan badges, four to a row. The node tree is
 * written as template text with one numbered node per badge, then instantiated, and the nodes are
 * found again by name to receive the social controller's sprites.
 */
#include "engine/assets/Template.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "gametool/gallery/Gallery.h"
#include "gametool/script/Driver.h"
#include "social/KelpSocialController.h"

namespace gametool {
namespace {

/// A badge of each camp, background and icon, with the empty badge first.
void ShowClanBadges()
{
    const auto social = KelpSocialController::CreateInstance(true);
    const int backgrounds = static_cast<int>(social->ClanBadgeBGSprites.size());
    const int icons = static_cast<int>(social->ClanBadgeIconSprites.size());
    // The longer list sets the number of badges; the shorter one repeats.
    const int badges = std::max(backgrounds, icons);
    std::string children = R"("Backdrop": {"extends": "ui/kit#Fill", "Image": {"color": "#fff4d9"}})";
    for (int i = 0; i < badges; ++i)
        children += fmt::format(
            R"(, "Badge{}": {{"RectTransform": {{"position": [{}, {}], "size": 200}}, "children": {{
                "Background": {{"extends": "ui/kit#Icon", "RectTransform": {{"size": 200}}}},
                "Camp": {{"extends": "ui/kit#Icon", "RectTransform": {{"size": 200}}}},
                "Icon": {{"extends": "ui/kit#Icon", "RectTransform": {{"size": 92}}}}}}}})",
            i, -360 + i % 4 * 240, 600 - i / 4 * 260);
    const auto sheet = engine::Instantiate(
        engine::Template::Parse(R"({"extends": "ui/kit#Canvas", "children": {)" + children + "}}")->Root());
    for (int i = 0; i < badges; ++i) {
        const auto badge = sheet->Find("Badge" + std::to_string(i));
        // Index 0 is kept for the empty badge. After it the camps alternate 1, 2, 1, while
        // backgrounds and icons cycle from 1: with five icons, badge 5 is back at icon 1. Both
        // lists need at least two sprites for that remainder.
        const int camp = i == 0 ? 0 : 1 + (i + 1) % 2;
        badge->Find("Camp")->GetComponent<engine::Image>()->SetSprite(social->ClanBadgeCampSprites.at(camp));
        badge->Find("Background")
            ->GetComponent<engine::Image>()
            ->SetSprite(social->ClanBadgeBGSprites.at(i == 0 ? 0 : 1 + (i - 1) % (backgrounds - 1)));
        badge->Find("Icon")->GetComponent<engine::Image>()->SetSprite(
            social->ClanBadgeIconSprites.at(i == 0 ? 0 : 1 + (i - 1) % (icons - 1)));
    }
    Wait(0.5);
}

const Registered<GalleryEntry> entries{{"social/ClanBadges", ShowClanBadges}};

} // namespace
} // namespace gametool
