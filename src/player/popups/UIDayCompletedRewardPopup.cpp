/*
 * Lays a day's gifts out in a row with a plus between neighbours, then clears the row and pays
 * them. Both steps look the pack up by name, so chapter and day must stay the same between them.
 */
#include "player/popups/UIDayCompletedRewardPopup.h"

#include "analytics/AnalyticsController.h"
#include "engine/reflect/Describe.h"
#include "player/gifts/GiftNode.h"
#include "player/gifts/GiftsPack.h"
#include "player/popups/UIBaseGift.h"

using namespace engine;

ENGINE_TYPE(UIDayCompletedRewardPopup, UIPackRewardPopup);

void UIDayCompletedRewardPopup::Describe(TypeBuilder<UIDayCompletedRewardPopup>& type)
{
    ENGINE_REQUIRED(type, layout, plusLayout, plus);
}

void UIDayCompletedRewardPopup::ShowGifts()
{
    const auto pack = GiftsPack();
    if (!pack)
        return;
    for (const Asset<GiftNode>& node : pack->giftList) {
        UIBaseGift::Make(node, layout);
        // Compares addresses, not gifts, so two equal gifts still get their plus; the loop
        // variable must therefore stay a reference. Three gifts get two pluses.
        if (&node != &pack->giftList.back())
            Instantiate(plus, plusLayout);
    }
}

void UIDayCompletedRewardPopup::GrantGifts()
{
    layout->DestroyChildren();
    plusLayout->DestroyChildren();
    const auto pack = GiftsPack();
    if (!pack)
        return;
    for (const Asset<GiftNode>& node : pack->giftList) {
        node->ApplyGift();
        // Only currency gifts are reported as coins.
        if (dynamic_cast<const ICurrencyGift*>(node.get()))
            AnalyticsController::TrackCoinsReceived(node->Value(), {"complete_day", "location"});
    }
}
