/*
 * Fills reward views from the gift they show. SetOrigin keeps the gift and writes its value as a
 * number or a time, and some views also choose a picture. The gift must not be null, as it is read
 * at once.
 */
#include "player/popups/GiftViews.h"

#include "content/AssetBundlesLoader.h"
#include "content/ResourceManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/gifts/GiftNode.h"
#include "player/gifts/WeightedGifts.h"
#include "player/rewards/RewardType.h"
#include "player/rewards/Rewards.h"

using namespace engine;

ENGINE_TYPE(UIDayRewardGift, UIBaseGift);
ENGINE_TYPE(UICommonRewardGift, UIBaseGift);
ENGINE_TYPE(UITimedBoosterGift, UIBaseGift);
ENGINE_TYPE(UIUnlimitedLivesGift, UIBaseGift);
ENGINE_TYPE(UIChapterRewardGift, UIBaseGift);

void UIDayRewardGift::SetOrigin(Asset<GiftNode> node)
{
    origin = std::move(node);
    // Read through origin, because node has been moved from.
    TMPText->SetNumber(origin->Value());
}

void UICommonRewardGift::Describe(TypeBuilder<UICommonRewardGift>& type)
{
    ENGINE_FIELDS(type, illustration);
}

void UICommonRewardGift::SetOrigin(Asset<GiftNode> node)
{
    origin = std::move(node);
    const int value = origin->Value();
    TMPText->SetNumber(value);
    // For a photo the value is an index: with three illustrations, 2 shows the last, while 3 or -1
    // leaves the icon as it was.
    if (origin->rewardType == RewardType::EpisodePhoto && value >= 0 && value < std::ssize(illustration))
        icon->SetSprite(illustration[value]);
}

void UITimedBoosterGift::Describe(TypeBuilder<UITimedBoosterGift>& type)
{
    ENGINE_FIELDS(type, valueType);
}

void UITimedBoosterGift::DisableAnimation()
{
    // The animation is optional; a view without one has nothing to stop.
    if (animationController)
        animationController->SetEnabled(false);
}

void UIUnlimitedLivesGift::SetOrigin(Asset<GiftNode> node)
{
    origin = std::move(node);
    UpdateText();
}

// Reads origin, so SetOrigin has to come first.
void UIUnlimitedLivesGift::UpdateText()
{
    // Weighted gifts hold minutes and others seconds: a weighted 30 and a plain 1800 both show
    // 1800 seconds.
    const int secondsPerUnit = dynamic_cast<const WeightedGiftNode*>(origin.get()) ? 60 : 1;
    TMPText->SetText(UnlimitedLivesReward::GetLeftTime(origin->Value() * secondsPerUnit));
}

void UIChapterRewardGift::Describe(TypeBuilder<UIChapterRewardGift>& type)
{
    ENGINE_FIELDS(type, bundleName, iconPath, extension);
}

Asset<Sprite> UIChapterRewardGift::ChapterImage()
{
    // The image is looked up once and kept; while none has been found, each call tries again.
    if (!chapterImage) {
        const auto loader = AssetBundlesLoader::Holding(bundleName);
        // A bundle names the asset by its full path with extension, while the fallback takes
        // iconPath alone.
        chapterImage = loader ? loader->GetBundleAsset<Sprite>(bundleName, "Assets/Resources/" + iconPath + extension)
                              : ResourceManager::GetResource<Sprite>(iconPath);
    }
    return chapterImage;
}
