/*
 * Fills offer screens from an offer and its look. The setters and PlaceAt skip whatever is unset,
 * so a layout may lack a part. Reward elements are built in two steps: MakeRewardObject finds and
 * copies the template that the look names, and MakeRewardElement takes the reward component of
 * that copy and writes the amount. Nothing is kept here between calls, so a caller that wants to
 * remove a copy later has to remember it.
 */
#include "shop/offers/popups/OfferViews.h"

#include "content/AssetBundlesLoader.h"
#include "content/references/AssetReferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/rewards/BaseReward.h"
#include "player/rewards/Rewards.h"
#include "shop/bank/ProductViews.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOfferSO.h"
#include "shop/offers/popups/UISpecialOfferReward.h"

#include <algorithm>

using namespace engine;

namespace OfferViews {

void SetText(const Ref<Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

void Show(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void PlaceAt(const Ref<SceneObject>& element, const Ref<SceneObject>& marker)
{
    if (!element || !marker)
        return;
    const Ref<RectTransform> to = element->GetComponent<RectTransform>();
    const Ref<RectTransform> from = marker->GetComponent<RectTransform>();
    // An anchored position counts from the anchors, so both are copied together: under other
    // anchors the same position would land elsewhere. Size and pivot are not copied.
    if (to && from) {
        to->SetAnchors(from->AnchorMin(), from->AnchorMax());
        to->SetAnchoredPosition(from->AnchoredPosition());
    } else {
        element->SetLocalPosition(marker->LocalPosition());
    }
}

std::string WithoutPercentSign(std::string text)
{
    std::erase(text, '%');
    return text;
}

std::optional<std::string> CountdownText(const SpecialOffer& offer)
{
    const int seconds = offer.GetSecondsLeft();
    // Zero seconds still give a text; only a negative count means none.
    if (seconds < 0)
        return std::nullopt;
    return ShopTexts::Countdown(seconds);
}

Ref<SceneObject> MakeRewardObject(const SpecialOfferSO& look, const std::string& elementName, Ref<SceneObject> parent)
{
    const Ref<SceneObject> prefab = AssetBundlesLoader::GetBundleUIAssetByName(look.RewardPrefabName(elementName));
    if (!prefab) {
        Log("OfferViews: no reward element \"{}\"", look.RewardPrefabName(elementName));
        return {};
    }
    const Ref<SceneObject> copy = Instantiate(prefab, parent);
    copy->SetActive(true);
    AssetReferenceUtils::LoadAssets(copy);
    return copy;
}

Ref<UISpecialOfferReward> MakeRewardElement(const SpecialOfferSO& look, const BaseReward& reward,
                                            Ref<SceneObject> parent)
{
    const Ref<SceneObject> copy = MakeRewardObject(look, reward.GetUIPrefabNameSpecialOffers(), parent);
    if (!copy)
        return {};
    const Ref<UISpecialOfferReward> element = copy->GetComponent<UISpecialOfferReward>();
    // A copy without the component cannot show an amount, so it is destroyed rather than left
    // under the parent.
    if (!element) {
        Destroy(copy);
        return {};
    }
    element->SetAmount(reward.GetAmount());
    return element;
}

bool IsCoins(const BaseReward& reward)
{
    // A class derived from CoinsReward counts as coins too.
    return dynamic_cast<const CoinsReward*>(&reward) != nullptr;
}

} // namespace OfferViews
