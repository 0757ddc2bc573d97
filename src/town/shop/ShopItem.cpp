/*
 * Runs a purchase in two stages joined by m_Price. Buy checks that the player can afford the
 * price, keeps it and starts the cutscene, popup and tracking steps, which do nothing unless a
 * kind of item overrides them. The answer comes through OnChoise, and an accepted one leads
 * through Complete to Pay, which takes the price, marks the item, grants its gifts and saves. Buy
 * must therefore come before OnChoise, or there is no chosen price to pay.
 */
#include "town/shop/ShopItem.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "cutscenes/ConditionNode.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "player/StorageController.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsPack.h"
#include "shop/bank/UIBankShopPopup.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(ShopItem, engine::Resource);

void ShopItem::Describe(TypeBuilder<ShopItem>& type)
{
    ENGINE_FIELDS(type, key, prices, giftPackName, serializedStatus, cutsceneObjectName, status, iconPrefabPath,
                  iconPrefabBundleName, conditions);
}

void ShopItem::Buy(const Price& price)
{
    // A card shown before the purchase ended may still offer its price.
    if (status == Shop::Status::bought)
        return;
    if (!GameController::Instance()->HasCurrencyAmount(price.value, price.currencyType)) {
        // The purchase ends here and is not resumed after the bank: m_Price is untouched, and the
        // player has to press the price again.
        if (const auto bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId))
            bank->OpenPopup("journal", "shop", nullptr);
        return;
    }
    // Kept before the steps below, because a confirmation they open may read ChosenPrice or lead
    // to Pay.
    m_Price = price;
    ShowCutsene();
    ShowPopup();
    TrackItem();
}

void ShopItem::OnChoise(PopupCallbackType type)
{
    if (type == PopupCallbackType::Accepted)
        Complete();
    else
        Cancel();
}

void ShopItem::Complete()
{
    Pay();
}

bool ShopItem::Pay()
{
    // Buy only looked at the balance; the currency is taken here, and it may have been spent in
    // between, so this can still fail.
    if (!GameController::Instance()->TrySubstractCurrency(m_Price.value, m_Price.currencyType, true))
        return false;
    // Marked before the gifts: a gift that saves at once then saves the price together with the purchase.
    status = Shop::Status::bought;
    // An item without a gift pack is still bought; it just grants nothing.
    if (const auto pack = GetPack())
        pack->ApplyAllGifts();
    StorageController::Instance()->SaveAll();
    return true;
}

Ref<SceneObject> ShopItem::GetIconPrefab() const
{
    engine::Log("Shop item icon: bundle {} path {}", iconPrefabBundleName, iconPrefabPath);
    return AssetBundlesLoader::GetResourceAsset<SceneObject>(iconPrefabBundleName, "", iconPrefabPath, "mould");
}

Asset<BasePack> ShopItem::GetPack() const
{
    if (giftPackName.empty())
        return nullptr;
    const auto& packs = GameController::Instance()->AllGiftsPacks();
    return packs ? packs->GetPack(giftPackName) : nullptr;
}

std::string ShopItem::DescriptionText() const
{
    // An item with the key "barn" looks up "barn.Description".
    return Language::Get(key + ".Description", KelpConstants::LOCALIZATION_SHEET_SHOP);
}
