#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "server/records/StateRecords.h"
#include "shop/iap/IAPInternal.h"
#include "shop/iap/IAPProductsStorage.h"

class IAPProduct;
class IPaymentSystem;
class MobileStorePaymentSystem;
enum class GiftBoxSpineType;

namespace engine {
class Json;
struct TextAsset;
} // namespace engine

namespace platform {
struct StoreProduct;
}

/// What a payment system tells of a purchase that went through.
struct MetaData {
    /// The store's price, and its currency's code.
    std::string localizedPrice;
    std::string currencyCode;
    /// The store's transaction id; the purchase history keeps it with the grant.
    std::string externalTxnId;
    std::string internalTxnId;
};

/// The one way to buy for real money. It owns the products, the payment system and the purchase's own transaction
/// ids; screens ask it to buy, and the payment system hands back every purchase that the game server accepted. Such a
/// purchase is reported, granted, recorded and saved before the store is told that it is finished, and its chest
/// only shows what was granted. It also remembers which screen and button led to the shop.
class IapController : public MonoSingleton<IapController> {
public:
    static constexpr char PIGGY_BANK_IAP_KEY[] = "safebank_piggybank";

    void Init() override;

    /// Reads the bank's products from the product data.
    void ReadProductsData();
    /// Calls `make` for each element of the product data's "ProductsData", in order. A file that is malformed or holds
    /// no products, a product without something to give, or one that `make` cannot take, is an error that names the
    /// file and the field; the content check reads the file so too.
    static void ReadProductElements(const engine::TextAsset& data,
                                    const std::function<void(const engine::Json&)>& make);
    /// Adds the offers' products and starts the store.
    void InitializePaymentSystem();
    void ReadSpecialOffers();
    bool IsInitialized() const;
    /// Starts the store unless it has started; true once it has.
    bool TryInitializePaymentSystem();
    /// `callbackWhenSuc` replaces that of any earlier purchase and runs after a purchase of this product went
    /// through: an older purchase that the server checks meanwhile does not run it.
    void BuyProductID(const std::shared_ptr<IAPProduct>& product, Action callbackWhenSuc);
    /// The same, for a product known by its key.
    void BuyProductID(const std::string& productKey, Action callbackWhenSuc);
    void RestorePurchases();
    void OnPaymentSystemInitialized();
    std::vector<std::shared_ptr<IAPProduct>> GetAvaliableProducts() const;

    /// A purchase that the server accepted. True when its grant is saved, so that the store may finish it.
    bool OnProductPurchased(const std::shared_ptr<IAPProduct>& product, const MetaData& metaData,
                            const platform::StoreProduct& storeProduct);
    /// Grants, records and saves the purchase, then shows the chest. True when the save was written.
    bool OnProductPurchasedReward(const std::shared_ptr<IAPProduct>& product, const MetaData& metaData);
    /// Records `quantity` purchases of the product under the transaction, at that price each, and pays their rewards,
    /// in one save: a game ended at any moment keeps all of it or none. True when the save was written.
    static bool GrantAndRecord(const IAPProduct& product, const std::string& transaction, float price,
                               int quantity = 1);
    void ShowThankForPurchaseWindow();
    /// The chest that shows a product's rewards.
    GiftBoxSpineType ChestOf(const std::string& productKey) const;

    /// The store's payment system, none while another pays.
    std::shared_ptr<::MobileStorePaymentSystem> MobileStorePaymentSystem() const;
    /// Sends the next queued store purchase to the server.
    void ValidateNextStorePurchase();
    /// These reach the Facebook payments when they are the payment system in use, and do nothing otherwise.
    std::vector<std::string> GrantedFacebookPaymentIds() const;
    void ConsumeFacebookPayments();
    void ReceiveFacebookPayments(const std::vector<PaymentsData>& payments);
    /// Puts another payment system in place, such as the Facebook canvas's.
    void UsePaymentSystem(std::shared_ptr<IPaymentSystem> system) { paymentSystem = std::move(system); }

    IAPProductsStorage& ProductsStorage() { return productsStorage; }
    const std::shared_ptr<IPaymentSystem>& PaymentSystem() const { return paymentSystem; }
    bool IsProductsInitialized() const { return isProductsInitialized; }
    /// The product data was missing or damaged, so the bank has nothing whole to show.
    bool ProductsUnreadable() const { return productsUnreadable; }
    const IAPInternal& Internal() const { return internal; }

    Action callbackWhenSuc;
    /// The product whose purchase `callbackWhenSuc` waits for.
    std::string callbackProductKey;
    std::vector<std::string> listNeedShowPinkSpineKeyList{"boosters_pack_shop_item_1", "boosters_pack_shop_item_2"};
    std::vector<std::string> listNeedShowBlueSpineKeyList{"outofmove_offer_50", "boosters_pack_shop_item_3",
                                                          "boosters_pack_shop_item_4"};
    std::vector<std::string> listNeedShowPurpleSpineKeyList{"boosters_pack_shop_item_5", "boosters_pack_shop_item_6"};
    std::vector<std::string> listNeedShowBrownSpineKeyList{"boosters_pack_shop_item_0"};
    std::vector<std::string> listNeedShowRedSpineKeyList{"boosters_specialoffer"};

    /// Where the player came from to the shop: the scene word and the button word.
    std::string refScene, refButton;
    std::string CurrentSourceID, CurrentSourceTypeID;

private:
    IAPProductsStorage productsStorage;
    std::shared_ptr<IPaymentSystem> paymentSystem;
    bool isProductsInitialized = false;
    bool productsUnreadable = false;
    IAPInternal internal;
};
