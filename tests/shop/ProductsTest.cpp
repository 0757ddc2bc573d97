/*
 * Checks how store products are built, kept and priced, from the raw data to the controller that
 * sells them. A product comes either from a JSON element or from a special offer, then goes into a
 * storage where its key decides whether it can be looked up. The later tests read the shipped
 * product data, and a table of damaged data is put through both the running game and the content
 * check, which must name the same field. Tests build the products they need, and those that change
 * the channel or an asset do so before the data is read.
 */
#include "shop/iap/CurrencyType.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IAPProductsStorage.h"
#include "shop/iap/ProductItem.h"

#include "content/ResourceManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "gametool/content/ContentCheck.h"
#include "player/rewards/Rewards.h"
#include "shop/iap/IapController.h"
#include "shop/offers/SpecialOffersController.h"
#include "support/EngineTest.h"
#include "support/FakeDevice.h"

using namespace engine;

namespace {

// An offer reduced to fixed answers, with a key and a reward list that a test can change before
// building a product from it. Its history key follows its product key.
class OfferStandIn : public ISpecialOfferProduct {
public:
    std::string GetProductKey() const override { return key; }
    std::string GetHistoryKey() const override { return key; }
    std::shared_ptr<RewardsList> GetRewardList() const override { return rewards; }
    float GetUSDPrice() const override { return 2.49f; }
    std::string GetMobileStoreKey() const override { return "store.offer"; }
    int GetOfferVersion() const override { return 3; }
    // There is no finished product behind this offer, so the tests build theirs from the other
    // getters.
    std::shared_ptr<IAPProduct> GetIAPProduct() const override { return nullptr; }
    std::string GetPreviousProductKey() const override { return "coins_full"; }

    std::string key = "offer_pack";
    std::shared_ptr<RewardsList> rewards = std::make_shared<RewardsList>();
};

// Builds the JSON of one product. The extra text lands after the closing bracket of the rewards,
// so it must begin with a comma, as in R"(, "gpProductId": "gp.a")". Doubled braces are literal
// braces to fmt. The rewards put another kind before the coins and spell the coins id in two ways,
// so that the coin total can show which entry it takes.
Json Product(const std::string& key, std::string_view extra = "")
{
    return Json::Parse(fmt::format(R"({{"productKey": "{}", "price": 4.5,
        "rewards": [{{"id": "bomb_square", "amount": 2}}, {{"id": "coins", "amount": 700}}, {{"id": "Coins", "amount": 9}}]{}}})",
                                   key, extra));
}

using ProductsTest = EngineTest;

TEST_F(ProductsTest, ABankProductIsReadFromItsDataAndPricedInDollarsUntilTheStoreTellsItsOwn)
{
    IAPMobileProduct product(
        Product("coins_a", R"(, "gpProductId": "gp.a", "iosProductId": "ios.a", "productType": "subscription")"));
    EXPECT_EQ(product.Key, "coins_a");
    EXPECT_EQ(product.HistoryKey, "coins_a");
    EXPECT_EQ(product.GPKey, "gp.a");
    EXPECT_EQ(product.IOSKey, "ios.a");
    EXPECT_EQ(product.ProductType, platform::StoreProductType::Subscription);
    EXPECT_EQ(product.validationResult, ValidationResult::Success);
    EXPECT_FALSE(product.IsOfferProduct);
    EXPECT_EQ(product.OfferVersion, 0);
    // The total is 700, not 709: the second coins entry is not added, and the booster before it is
    // passed over.
    EXPECT_EQ(product.GetTotalCoinsValue(), 700) << "the first coins reward, matched in any letter case";

    EXPECT_FALSE(product.IsProductInitialized());
    // Until the store answers, the price comes from the data in dollars, and 4.5 is padded to two
    // decimals.
    EXPECT_EQ(product.GetPrice(), "4.50");
    EXPECT_EQ(product.GetCurrency(), "USD");

    // Store data replaces both price and currency at once, so an amount in one currency is not
    // shown with the sign of another.
    product.MobileProductData =
        platform::StoreProduct{.storeId = "gp.a", .localizedPrice = 399.5, .isoCurrencyCode = "RUB"};
    EXPECT_TRUE(product.IsProductInitialized());
    EXPECT_EQ(product.GetPrice(), "399.50");
    EXPECT_EQ(product.GetCurrency(), "RUB");

    // The product type is matched by exact case: "Subscription" with a capital is not recognised
    // and falls back to consumable, the same as no type at all.
    for (const auto& [type, expected] : std::vector<std::pair<std::string, platform::StoreProductType>>{
             {R"(, "productType": "nonconsumable")", platform::StoreProductType::NonConsumable},
             {R"(, "productType": "Subscription")", platform::StoreProductType::Consumable},
             {"", platform::StoreProductType::Consumable}})
        EXPECT_EQ(IAPMobileProduct(Product("x", type)).ProductType, expected) << type;

    // With neither price nor rewards the product can still be built, and its totals are zero.
    const IAPProduct bare(Json::Parse(R"({"productKey": "empty"})"));
    EXPECT_EQ(bare.PriceUSD, 0);
    EXPECT_EQ(bare.GetTotalCoinsValue(), 0);
    EXPECT_EQ(bare.GetPrice(), "0.00");
}

TEST_F(ProductsTest, AnOfferProductSharesTheOffersRewardsAndCarriesItsVersion)
{
    OfferStandIn offer;
    offer.rewards->Rewards.push_back(std::make_shared<CoinsReward>(300));

    const IAPMobileProduct mobile(offer);
    EXPECT_EQ(mobile.Key, "offer_pack");
    // This compares pointers: the product holds the offer's own list, not an equal copy, so a
    // later change to the list is seen by both.
    EXPECT_EQ(mobile.RewardsList, offer.rewards);
    EXPECT_FLOAT_EQ(mobile.PriceUSD, 2.49f);
    EXPECT_EQ(mobile.OfferVersion, 3);
    EXPECT_TRUE(mobile.IsOfferProduct);
    EXPECT_EQ(mobile.PreviousKey, "coins_full");
    // The offer has one mobile store key, and the product takes it for both platforms.
    EXPECT_EQ(mobile.GPKey, "store.offer");
    EXPECT_EQ(mobile.IOSKey, "store.offer");
    EXPECT_EQ(mobile.GetTotalCoinsValue(), 300);

    const FBProduct facebook(offer);
    EXPECT_EQ(facebook.FBKey, "store.offer");
    // Unlike the mobile product, this one counts as initialized with no store data, and its price
    // stays the dollar price.
    EXPECT_TRUE(facebook.IsProductInitialized());
    EXPECT_EQ(facebook.GetPrice(), "2.49");
    // A product under this reserved key is the exception and stays uninitialized.
    EXPECT_FALSE(FBProduct(Json::Parse(R"({"productKey": "NOT_USED_ON_THIS_PLATFORM"})")).IsProductInitialized());
}

TEST_F(ProductsTest, TheStorageKeepsTheFirstProductOfAKeyWhileTheBankListsEveryOne)
{
    IAPProductsStorage storage;
    const auto first = std::make_shared<FBProduct>(Product("coins_a"));
    // The twin has the same key but another class, so the lookup below can tell which of the two
    // was kept.
    const auto twin = std::make_shared<IAPMobileProduct>(Product("coins_a"));
    const auto other = std::make_shared<FBProduct>(Product("coins_b"));
    storage.AddBankProduct(first);
    storage.AddBankProduct(twin);
    storage.AddBankProduct(other);

    OfferStandIn offer;
    // The offer first takes a key that the bank already uses, then one of its own, so one product
    // is turned away from the lookup and one is accepted.
    offer.key = "coins_b";
    storage.AddSpecialOfferProduct(std::make_shared<IAPMobileProduct>(offer));
    offer.key = "offer_pack";
    const auto offerProduct = std::make_shared<IAPMobileProduct>(offer);
    storage.AddSpecialOfferProduct(offerProduct);

    // The bank list keeps the order of adding and includes the twin, though a lookup by key does
    // not return it.
    EXPECT_EQ(storage.GetBankProducts(), (std::vector<std::shared_ptr<IAPProduct>>{first, twin, other}));
    EXPECT_EQ(storage.GetItemByProductKey("coins_a"), first);
    EXPECT_EQ(storage.GetItemByProductKey("coins_b"), other) << "a bank product keeps its key from an offer";
    EXPECT_EQ(storage.GetItemByProductKey("offer_pack"), offerProduct);
    EXPECT_EQ(storage.GetItemByProductKey("nothing"), nullptr);
    // Five products were added under three different keys: coins_a, coins_b and offer_pack.
    EXPECT_EQ(storage.GetProducts().size(), 3u);

    // The data here gives no separate social-network key, and the product is found under its
    // product key.
    EXPECT_EQ(storage.GetFbProductByFBKey("coins_b"), other);
    EXPECT_EQ(storage.GetFbProductByFBKey("store.offer"), nullptr) << "only social-network products have that key";
}

TEST_F(ProductsTest, CurrencyTextsAreReadInAnyCaseAndAnythingElseIsRealMoney)
{
    // A text that is not known, even an empty one, is no error: it reads as real money.
    for (const auto& [text, expected] :
         std::vector<std::pair<std::string, CurrencyType>>{{"$", CurrencyType::RealMoney},
                                                           {"coins", CurrencyType::GameMoney},
                                                           {"COINS", CurrencyType::GameMoney},
                                                           {"Group", CurrencyType::Group},
                                                           {"USD", CurrencyType::RealMoney},
                                                           {"", CurrencyType::RealMoney}})
        EXPECT_EQ(CurrencyTypeExtensions::GetCurrencyType(text), expected) << text;
}

TEST_F(ProductsTest, ALocalProductShowsTheStoresPriceOnceTheStoreHasToldIt)
{
    // The local price of 1.99 must give way to the store's 2.5, shown as "2.50" in the store's
    // currency.
    ProductItem item(StoreProductData{.ProductKey = "coins_a", .Price = 1.99f});
    EXPECT_EQ(item.LocalProductData().ProductKey, "coins_a");
    EXPECT_FALSE(item.MobileProductData());
    item.MobileProductData(platform::StoreProduct{.localizedPrice = 2.5, .isoCurrencyCode = "EUR"});
    EXPECT_EQ(item.GetPrice(), "2.50");
    EXPECT_EQ(item.GetCurrency(), "EUR");
}

TEST_F(ProductsTest, TheChannelWithAStoreOfItsOwnReadsItsShippedProducts)
{
    // The device is replaced before the data is asked for, because the channel decides which file
    // GetProductData returns.
    platform::Device::Use<FakeDevice>().channel = "CP_QVX_GP_VN";
    const auto data = ResourceManager::GetProductData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->AssetPath(), "SettingsBundles/PellumarStoreProductsData");
    int products = 0;
    // Each element is built into a product and counted only if it has a key, so elements without
    // one do not help to reach the minimum.
    IapController::ReadProductElements(
        *data, [&](const Json& element) { products += !IAPMobileProduct(element).Key.empty(); });
    EXPECT_GE(products, 3);
}

TEST_F(ProductsTest, TheShippedProductsSellCoinsUnderBothStoreIds)
{
    const auto data = ResourceManager::GetProductData();
    ASSERT_TRUE(data);
    const Json json = Json::Parse(data->text);
    int coinProducts = 0;
    for (const Json& element : json["ProductsData"].Items()) {
        const IAPMobileProduct product(element);
        SCOPED_TRACE(product.Key);
        EXPECT_FALSE(product.GPKey.empty());
        EXPECT_FALSE(product.IOSKey.empty());
        EXPECT_GT(product.PriceUSD, 0);
        // Asserted, because the loop reads both lists by the same index. A reward dropped while
        // reading would shift the pairs or run past the end.
        ASSERT_EQ(product.RewardsList->Rewards.size(), element["rewards"].Items().size());
        for (size_t index = 0; index < product.RewardsList->Rewards.size(); ++index) {
            const bool coins = std::dynamic_pointer_cast<CoinsReward>(product.RewardsList->Rewards[index]) != nullptr;
            // The id is compared by exact case here, so shipped data that spelled it "coins" would
            // fail, although the coin total accepts it.
            EXPECT_EQ(coins, element["rewards"].Items()[index]["id"].AsString() == "Coins")
                << "a reward of another kind must not fall back to coins";
        }
        // A comparison adds 1 or 0, so this counts the products that give any coins.
        coinProducts += product.GetTotalCoinsValue() > 0;
    }
    EXPECT_GE(coinProducts, 3);
}

/// Product data that the bank cannot sell whole, and what the fault must name.
struct ProductDamage {
    const char* name;
    const char* text;
    const char* named;
};

// GoogleTest finds this by the type of its argument, so it must stay in the same namespace as the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const ProductDamage& each, std::ostream* stream)
{
    *stream << each.text;
}

// Each passed before: the bank opened empty, or sold a pack of nothing for real money, or the fault named no field.
const ProductDamage ProductDamages[] = {
    {"NoRewards", R"({"ProductsData": [{"productKey": "p", "price": 1.99}]})", "ProductsData[0].rewards is missing"},
    {"EmptyRewards", R"({"ProductsData": [{"productKey": "p", "price": 1.99, "rewards": []}]})",
     "ProductsData[0].rewards is []"},
    {"AmountOfNone", R"({"ProductsData": [{"productKey": "p", "rewards": [{"id": "Coins", "amount": 0}]}]})",
     "ProductsData[0].rewards[0].amount is 0"},
    {"AmountTooLarge", R"({"ProductsData": [{"productKey": "p", "rewards": [{"id": "Coins", "amount": 1e12}]}]})",
     "ProductsData[0].rewards[0].amount is 1"},
    {"UnknownKind", R"({"ProductsData": [{"productKey": "p", "rewards": [{"id": "Nothing", "amount": 5}]}]})",
     "ProductsData[0].rewards[0].id is \"Nothing\""},
    {"ProductsNull", R"({"ProductsData": null})", "ProductsData is null"},
    {"ProductsObject", R"({"ProductsData": {}})", "ProductsData is {}"},
    {"ProductsEmpty", R"({"ProductsData": []})", "ProductsData is []"},
    {"ProductsMissing", R"({})", "ProductsData is missing"},
};

// Joins the engine fixture with the parameter, so each row of the table runs as a test with an
// engine of its own.
class DamagedProductDataTest : public EngineTest, public testing::WithParamInterface<ProductDamage> {};

TEST_P(DamagedProductDataTest, TheBankStaysClosedAndTheCheckRefusesTheFileNamingTheField)
{
    const std::string file = "SettingsBundles/StoreProductsData.txt";
    const std::string text = GetParam().text;
    // The damaged file must be in place before the controller is created, as the products are read
    // during its creation.
    AddAsset(file, text);
    // Damaged content is no fault of the program: the log warns of it, and no engine error stops the run.
    const std::string said = Logged([] { IapController::CreateInstance(false); });
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // The log must hold the file, a colon and the field's path. Part of the text is enough, so
    // "amount is 1" accepts however the rest of 1e12 is written.
    EXPECT_THAT(said, testing::HasSubstr(file + ": " + GetParam().named));
    EXPECT_TRUE(IapController::Instance()->ProductsUnreadable());
    // No product is left over to be sold, and the separate flag lets the bank tell unreadable data
    // from a list that was never filled.
    EXPECT_THAT(IapController::Instance()->ProductsStorage().GetBankProducts(), testing::IsEmpty());

    AssetSource source;
    // The lambda captures a copy of the text, so the source does not depend on the parameter.
    source.AddFile(file, [text] { return text; });
    gametool::CheckContent(source);
    // The same text that gave the game a warning is an error for the content check, and exactly
    // one, so a single fault does not set off a row of others.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(file + ": " + GetParam().named)));
}

/// The game runs on without the file, and its bank only says that it cannot open.
TEST_F(ProductsTest, TheCheckRefusesABankWithoutItsProductData)
{
    const std::string bank = "windows/shop/BankShopPopup.mould";
    const std::string data = "SettingsBundles/StoreProductsData.txt";
    // Checks the bank window with or without its data file in the source, and counts the errors
    // that start with the bank's path and say the data is missing. Other errors are left out of
    // the count, as both files are the real ones from the project.
    const auto missing = [&](bool withData) {
        AssetSource source;
        for (const std::string& file : withData ? std::vector{bank, data} : std::vector{bank})
            source.AddFile(file, [file] { return Files::Read(ProjectFolder() + "/assets/" + file).value(); });
        gametool::CheckFile(source, bank);
        const std::vector<std::string> errors = TakeErrors();
        return std::ranges::count_if(errors, [&](const std::string& line) {
            return line.starts_with(bank) && line.find(data + " is missing") != std::string::npos;
        });
    };
    // The pair of calls shows that the message depends on the file: exactly once without it, and
    // not at all with it.
    EXPECT_EQ(missing(false), 1);
    EXPECT_EQ(missing(true), 0);
}

// GoogleTest builds test names from these, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedProductDataTest, testing::ValuesIn(ProductDamages),
                         [](const testing::TestParamInfo<ProductDamage>& info) { return info.param.name; });

} // namespace
