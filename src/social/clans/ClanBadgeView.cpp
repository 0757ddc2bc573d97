/*
 * Turns badge text into sprite indices and back, and draws the indices as three layers. Read fits
 * each number to the loaded list of its layer, Draw hands number and list to Show, and Random
 * picks a new badge. Nothing is kept here: the lists come from KelpSocialController, whose
 * instance must exist.
 */
#include "social/clans/ClanBadgeView.h"

#include "engine/data/Random.h"
#include "engine/ui/Image.h"
#include "game/app/AppUtils.h"
#include "social/KelpSocialController.h"

namespace {

using Sprites = std::vector<Asset<engine::Sprite>>;

/// Numbers past the end of their list, as a server's badge text may hold, read as the first real entry.
int Checked(int number, const Sprites& sprites)
{
    return number >= 0 && number < std::ssize(sprites) ? number : 1;
}

void Show(Ref<engine::Image> image, const Sprites& sprites, int number)
{
    // Parts passed straight to Draw have not been through Checked, so the range is tested again. A
    // number without a sprite leaves the image as it was.
    if (image && number >= 0 && number < std::ssize(sprites))
        image->SetSprite(sprites[number]);
}

int Pick(const Sprites& sprites)
{
    // Entry 0 belongs to the empty badge and is picked only when nothing else exists: four entries
    // give 1 to 3, a single one gives 0.
    return sprites.size() > 1 ? engine::Random::Range(1, static_cast<int>(sprites.size())) : 0;
}

} // namespace

namespace ClanBadgeView {

Parts Read(const std::string& badge)
{
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    // Empty text means the empty badge, 0 in each layer, not the fallback 1.
    if (badge.empty())
        return {};
    return {Checked(AppUtils::GetClanBadgeCamp(badge), social->ClanBadgeCampSprites),
            Checked(AppUtils::GetClanBadgeBG(badge), social->ClanBadgeBGSprites),
            Checked(AppUtils::GetClanBadgeIcon(badge), social->ClanBadgeIconSprites)};
}

std::string Write(const Parts& parts)
{
    return std::to_string(parts.camp) + "_" + std::to_string(parts.background) + "_" + std::to_string(parts.icon);
}

void Draw(const Parts& parts, Ref<engine::Image> camp, Ref<engine::Image> background, Ref<engine::Image> icon)
{
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    Show(camp, social->ClanBadgeCampSprites, parts.camp);
    Show(background, social->ClanBadgeBGSprites, parts.background);
    Show(icon, social->ClanBadgeIconSprites, parts.icon);
}

void Draw(const std::string& badge, Ref<engine::Image> camp, Ref<engine::Image> background, Ref<engine::Image> icon)
{
    Draw(Read(badge), std::move(camp), std::move(background), std::move(icon));
}

Parts Random()
{
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    return {Pick(social->ClanBadgeCampSprites), Pick(social->ClanBadgeBGSprites), Pick(social->ClanBadgeIconSprites)};
}

} // namespace ClanBadgeView
