#include "shop/bank/UIShopCommonItem.h"

#include "content/localization/TMPLocalize.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "shop/ads/UIAdvertisementButton.h"
#include "shop/bank/ProductViews.h"
#include "shop/bank/UIBankShopPopup.h"
#include "shop/iap/IAPProduct.h"
#include "shop/offers/ISpecialOfferProduct.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIShopCommonItem, Component);

using namespace engine;

namespace {

void Show(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

template <class View>
void Show(const Ref<View>& view, bool shown)
{
    if (view)
        view->Owner()->SetActive(shown);
}

} // namespace

void UIShopCommonItem::Describe(TypeBuilder<UIShopCommonItem>& type)
{
    ENGINE_FIELDS(type, uiPack, uiProduct1, watchadsItem, MoreItem, layoutElement, packsLayoutHeightSize,
                  coinsLayoutHeightSize);
    ENGINE_METHODS(type, OnMoreButtonClick);
}

void UIShopCommonItem::SetHeight(float height)
{
    if (layoutElement)
        layoutElement->SetMinSize({layoutElement->MinSize().x, height});
}

void UIShopCommonItem::UpdateUIPack(const std::shared_ptr<ISpecialOfferProduct>& offer)
{
    Log("bankshop-- UpdateUIPack ={}", offer ? offer->GetProductKey() : "");
    Show(uiPack, true);
    Show(uiProduct1, false);
    Show(watchadsItem, false);
    Show(MoreItem, false);
    if (uiPack && offer)
        uiPack->SetOrigin(offer->GetIAPProduct());
    SetHeight(packsLayoutHeightSize);
}

void UIShopCommonItem::UpdateUIProduct1(const std::shared_ptr<IAPProduct>& product)
{
    Show(uiPack, false);
    Show(uiProduct1, true);
    Show(watchadsItem, false);
    if (uiProduct1) {
        uiProduct1->SetOrigin(product);
        uiProduct1->OnUpdateData();
    }
    SetHeight(coinsLayoutHeightSize);
}

bool UIShopCommonItem::IsFollowed() const
{
    const Ref<SceneObject> parent = Owner()->Parent();
    return parent && parent->Children().back() != Owner();
}

void UIShopCommonItem::SetWatchable(bool watchable)
{
    if (!watchadsItem)
        return;
    // A button out of use is drawn grey.
    if (const auto ad = watchadsItem->GetComponentInChildren<UIAdvertisementButton>(); ad && ad->button)
        ad->button->interactable = watchable;
    if (const Ref<SceneObject> label = watchadsItem->Find("Label"))
        if (const auto localize = label->GetComponent<TMPLocalize>()) {
            localize->SetTextKey(watchable ? "BankShopPopup.WatchVideo" : "BankShopPopup.VideoLater",
                                 localize->sheetTitle);
            localize->OnLanguageSwitch();
        }
}

void UIShopCommonItem::ShowWatchAdsItem(bool show)
{
    if (IsFollowed() && !Owner()->IsActiveSelf())
        return;
    if (!show && !IsFollowed()) {
        Owner()->SetActive(false);
        return;
    }
    SetWatchable(show);
    Owner()->SetActive(true);
    Show(uiPack, false);
    Show(uiProduct1, false);
    Show(watchadsItem, true);
    Show(MoreItem, false);
    SetHeight(coinsLayoutHeightSize);
}

void UIShopCommonItem::ShowUIMore()
{
    Show(uiPack, false);
    Show(uiProduct1, false);
    Show(MoreItem, true);
    SetHeight(coinsLayoutHeightSize);
}

void UIShopCommonItem::OnMoreButtonClick()
{
    if (const auto bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId))
        bank->UpdateContent(false);
}
