/*
 * Stateless helpers that the ranking rows call with their own texts, images and sprite lists.
 * Parts a row lacks are skipped, so rows with different templates can share them. Badge sprites
 * and gift packs are looked up through the social and game controllers at each call, and nothing
 * is drawn when these are not there.
 */
#include "social/ranking/RankRowParts.h"

#include "core/NumberTexts.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsPack.h"
#include "player/popups/UIBaseGift.h"
#include "social/KelpSocialController.h"

using namespace engine;

namespace {

constexpr int Medals = 3;
constexpr int MissingPart = 1;

// With four sprites, index 7 gives entry 1. A list with fewer than two sprites has no such entry,
// so a bad index then gives an empty asset.
Asset<Sprite> Entry(const std::vector<Asset<Sprite>>& sprites, int index)
{
    if (index >= 0 && index < std::ssize(sprites))
        return sprites[index];
    return MissingPart < std::ssize(sprites) ? sprites[MissingPart] : Asset<Sprite>();
}

} // namespace

namespace RankRowParts {

void Write(const Ref<Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

// Both branches set the medal as well as the number, so a row filled again shows nothing of its
// former place. If the medal list is too short, the image is still shown with the sprite it
// already had.
void ShowRank(int j, const Ref<Image>& medal, const std::vector<Asset<Sprite>>& medals, const Ref<Text>& number)
{
    if (j >= 0 && j < Medals) {
        Write(number, "");
        if (medal && j < std::ssize(medals))
            medal->SetSprite(medals[j]);
        if (medal)
            medal->Owner()->SetActive(true);
        return;
    }
    if (medal)
        medal->Owner()->SetActive(false);
    Write(number, std::to_string(j + 1));
}

// The badge text yields three separate indexes, one for each layer, and each falls back by itself,
// so one unknown layer does not affect the other two.
void ShowBadge(const std::string& badge, const Ref<Image>& background, const Ref<Image>& icon, const Ref<Image>& camp)
{
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    if (!social)
        return;
    if (background)
        background->SetSprite(Entry(social->ClanBadgeBGSprites, AppUtils::GetClanBadgeBG(badge)));
    if (icon)
        icon->SetSprite(Entry(social->ClanBadgeIconSprites, AppUtils::GetClanBadgeIcon(badge)));
    if (camp)
        camp->SetSprite(Entry(social->ClanBadgeCampSprites, AppUtils::GetClanBadgeCamp(badge)));
}

// Any missing link, from the controller to the gift itself, ends the call before `root` is
// switched on. Each call makes a new view and removes none, so a second call on the same root adds
// another.
void ShowRewardGift(const std::string& packName, int place, const std::string& prefix, const Ref<SceneObject>& root,
                    float size)
{
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->AllGiftsPacks() || !root)
        return;
    const Asset<BasePack> pack = game->AllGiftsPacks()->GetPack(packName);
    if (!pack)
        return;
    // Places count from 1 and gifts from 0, so place 1 takes gift 0.
    const Asset<GiftNode> gift = pack->GetGift(place - 1);
    if (!gift)
        return;
    const Ref<UIBaseGift> view = UIBaseGift::Make(gift, root);
    if (!view)
        return;
    if (view->TMPText) {
        view->TMPText->Owner()->SetActive(true);
        const std::string amount = NumberTexts::Amount(gift->Value());
        view->TMPText->SetText(gift->giftName == "Coins" ? amount : prefix + amount);
    }
    // Divides by `size`, so it must not be zero; a size of 2 draws the gift at half scale.
    view->Owner()->SetLocalScale(Vec3(1 / size, 1 / size, 1));
    root->SetActive(true);
}

bool IsWebAddress(const std::string& address)
{
    return address.starts_with("http://") || address.starts_with("https://");
}

Asset<Sprite> PictureCorner(std::string_view bytes, int side)
{
    const std::optional<Picture> whole = Picture::Decode(bytes);
    if (!whole || whole->IsEmpty())
        return nullptr;
    // Each side is limited separately: a picture 200 wide and 80 high with a side of 100 gives 100
    // by 80.
    const int width = std::min(whole->Width(), side), height = std::min(whole->Height(), side);
    Picture corner(width, height);
    // Skips the upper rows so that the bottom ones are kept. For a height of 150 and a side of 100
    // this is 50, and rows 50 to 149 are copied.
    const int top = whole->Height() - height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            corner.At(x, y) = whole->At(x, top + y);
    return Sprite::FromPicture(std::move(corner));
}

} // namespace RankRowParts
