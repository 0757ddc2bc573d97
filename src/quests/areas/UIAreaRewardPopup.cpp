/*
 * Holds a reward from SetData until the popup closes, and only then credits it. SetData also
 * rearms the swap between the plain buttons and the share buttons, so each opening needs its own
 * call.
 */
#include "quests/areas/UIAreaRewardPopup.h"

#include "content/AssetBundlesLoader.h"
#include "content/references/SpriteAssetData.h"
#include "core/KelpConstants.h"
#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "social/sharing/UISharingFacebookButton.h"
#include "ui/currency/UICurrencyItem.h"

using namespace engine;

ENGINE_TYPE(UIAreaRewardPopup, UIPopupWindow);

namespace {

constexpr char PhotosFolder[] = "UI/AreasPhoto";
constexpr char PhotoSet[] = "AreasPhotoSprites";

} // namespace

void UIAreaRewardPopup::Describe(TypeBuilder<UIAreaRewardPopup>& type)
{
    ENGINE_REQUIRED(type, areaImage, currencyItem, buttonsBlock, shareButtonsBlock);
    ENGINE_FIELDS(type, titleTextElement, textElements, buttonTextElement, shareButton);
}

void UIAreaRewardPopup::SetData(const std::string& areaID, int value, SoftCurrencyType type)
{
    rewardValue = value;
    areaId = areaID;
    currencyType = type;
    const auto photos = AssetBundlesLoader::GetResourceAsset<SpriteAssetData>(
        KelpConstants::COMMON_RESOURCES_BUNDLE_NAME, PhotosFolder, PhotoSet, "asset", false);
    // The sprite's key is the area id behind a fixed prefix, so "lake" looks up "photo_lake";
    // without the photo set the image gets no sprite.
    areaImage->SetSprite(photos ? photos->GetSprite("photo_" + areaID) : nullptr);
    currencyItem->SetText(NumberTexts::Amount(value));
    currencyItem->SetType(type);
    isSharing = true;
    if (shareButton) {
        shareButton->SetLinkArea(areaId);
        shareButton->callback = [this](const auto&) { SwitchButtonsPanel(true); };
    }
}

void UIAreaRewardPopup::CloseWindow()
{
    // Setting the value to 0 keeps a repeated close from paying twice: after SetData with 50, the
    // first close adds 50 and the next adds nothing.
    if (rewardValue > 0) {
        GameController::Instance()->AddRewardCurrency(rewardValue, currencyType);
        rewardValue = 0;
    }
    // The story waits for this answer; it comes once for each opening.
    if (IsWindowVisible())
        Report({PopupCallbackType::Accepted});
    // The base close comes last, so that the visibility test above sees the window as it was
    // before closing.
    UIPopupWindow::CloseWindow();
}

void UIAreaRewardPopup::TryCloseWindowByEscapeButton()
{
    if (!_preventEscape && IsWindowCompletelyOpen())
        CloseWindow();
}

void UIAreaRewardPopup::SwitchButtonsPanel(bool /*result*/)
{
    if (!GameController::Instance()->GameSettings()->sharingSettings.enableMapShare) {
        buttonsBlock->SetActive(true);
        shareButtonsBlock->SetActive(false);
        return;
    }
    // The flag flips at each call: the first after SetData shows the share block, the second
    // brings the plain buttons back.
    buttonsBlock->SetActive(!isSharing);
    shareButtonsBlock->SetActive(isSharing);
    isSharing = !isSharing;
}
