/*
 * Shows the first gift of a finished chapter's pack and pays it. ShowGifts keeps the gift in a
 * member, and GrantGifts pays that same one, so the amount on screen and the amount paid come from
 * one node. The share button calls back into SwitchButtonsPanel.
 */
#include "player/popups/UIChapterCompletedRewardPopup.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "player/gifts/GiftAnaliticsUtils.h"
#include "player/gifts/GiftNode.h"
#include "player/gifts/GiftsPack.h"
#include "player/popups/GiftViews.h"
#include "social/sharing/UISharingFacebookButton.h"

using namespace engine;

ENGINE_TYPE(UIChapterCompletedRewardPopup, UIPackRewardPopup);

void UIChapterCompletedRewardPopup::Describe(TypeBuilder<UIChapterCompletedRewardPopup>& type)
{
    ENGINE_REQUIRED(type, cost, contentImage, buttonsBlock, shareButtonsBlock);
    ENGINE_FIELDS(type, shareButton);
}

void UIChapterCompletedRewardPopup::ShowGifts()
{
    // Only the first gift of the pack counts. Without a pack the amount stays blank, the picture
    // is left alone and GrantGifts pays nothing.
    gift = GiftsPack() ? GiftsPack()->GetGift(0) : nullptr;
    cost->SetText(gift ? NumberTexts::Amount(gift->Value()) : "");
    // The picture is asked of the gift's template; no view is made.
    if (const auto view = gift ? gift->GetPrefab<UIChapterRewardGift>() : nullptr)
        contentImage->SetSprite(view->ChapterImage());
    isSharing = true;
    if (shareButton) {
        shareButton->SetLinkLocation(chapter);
        shareButton->callback = [this](const auto&) { SwitchButtonsPanel(); };
    }
}

void UIChapterCompletedRewardPopup::SwitchButtonsPanel()
{
    const bool mayShare = GameController::Instance()->GameSettings()->sharingSettings.enableMapShare;
    // ShowGifts sets isSharing, so with sharing enabled the first call shows the share buttons,
    // the second the plain ones, and so on in turn. With sharing disabled the plain buttons show
    // each time and the flag stays as it is.
    buttonsBlock->SetActive(!(mayShare && isSharing));
    shareButtonsBlock->SetActive(mayShare && isSharing);
    if (mayShare)
        isSharing = !isSharing;
}

void UIChapterCompletedRewardPopup::GrantGifts()
{
    // Taken out of the member first, so a second call finds nothing and cannot pay twice.
    const Asset<GiftNode> node = std::exchange(gift, nullptr);
    if (!node)
        return;
    node->ApplyGift();
    using Backoffice = AppBackofficeAnalyticsController;
    Backoffice::ProductMovements(GiftAnaliticsUtils::GetProductIdAndNameByGift(node.get()), Backoffice::InTown,
                                 Backoffice::Rewarded, node->Value(), 0, "Location");
    AnalyticsController::TrackCoinsReceived(node->Value(), {"complete_chapter", "location"});
}
