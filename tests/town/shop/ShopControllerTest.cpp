/*
 * Tests the town shop from its settings to a finished purchase: how items get their status, how
 * conditions unlock them, how the save keeps them, and how buying a building look takes the price
 * and marks the look. Buying runs in two steps: Buy checks the price and waits for an answer from
 * the confirmation window, and the answer then pays, marks the item and unlocks the look on its
 * building. Many tests raise that answer directly, without waiting for the preview to open the
 * window. Items, currency and save data are shared state, which the tests change first and read
 * back after.
 */
#include "town/shop/ShopController.h"

#include "content/AssetBundlesLoader.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ActionManager.h"
#include "cutscenes/ConditionNode.h"
#include "player/RepairSaveManager.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "shop/bank/UIBankShopPopup.h"
#include "shop/iap/IapController.h"
#include "support/FixedCondition.h"
#include "support/TownTest.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "town/buildings/UICustomizeBuildingShopWindow.h"
#include "town/shop/AnimalShopItem.h"
#include "town/shop/ShopPacksStorage.h"

using Status = Shop::Status;

namespace {

/// The town with the shop of the game's settings, whose five building looks are, in order, the royal town hall
/// (locked), the golden fountain, the lemon bakery, the ivy cottage and the painted windmill (locked).
class ShopControllerTest : public TownTest {
protected:
    ShopControllerTest()
    {
        confirmation = Blank<UICustomizeBuildingShopWindow>(UIConstants::WINDOW_CUSTOMIZE_BUILDING_SHOP);
        bank = Blank<UIBankShopPopup>(UIBankShopPopup::NameId);
    }

    // Asked for anew on each use, as Restart replaces the instance and a reference kept from
    // before would point to a destroyed shop.
    static Ref<ShopController> Shop() { return ShopController::Instance(); }
    // A reference into the live save data, so what a test writes here is what the shop reads on
    // Apply or at a restart.
    static ShopData& Saved() { return StorageController::Instance()->Data().shopData; }

    /// A new shop, as a later start of the game makes it from the save.
    static Ref<ShopController> Restart()
    {
        // The old shop has to be gone at once, before the new instance is created.
        engine::DestroyImmediately(Shop()->Owner());
        return ShopController::CreateInstance(true);
    }

    static Asset<ShopItem> Item(const std::string& key)
    {
        for (const auto& item : Shop()->shopItems)
            if (item->key == key)
                return item;
        // A misspelt key ends the test with its name instead of handing out a null item.
        throw std::runtime_error("no shop item " + key);
    }
    static std::shared_ptr<BuildingShopItem> Look(const std::string& key)
    {
        // Null for an item that is not a building look.
        return std::dynamic_pointer_cast<BuildingShopItem>(Item(key));
    }
    static std::vector<Status> Statuses()
    {
        std::vector<Status> statuses;
        for (const auto& item : Shop()->shopItems)
            statuses.push_back(item->status);
        return statuses;
    }
    BuildingSkinOption& Option(const std::string& building, const std::string& skin) const
    {
        // An unknown skin throws, while the building itself has to exist.
        return game->Locations()->GetBuildingByName(building)->SkinOptions.at(skin);
    }
    int Coins() const { return game->GetCurrency(SoftCurrencyType::Coins); }

    Ref<UICustomizeBuildingShopWindow> confirmation;
    Ref<UIBankShopPopup> bank;
};

TEST_F(ShopControllerTest, ItemsComePackByPackWithTheSettingsStatusUnlessTheSaveHasOne)
{
    const auto shop = Shop();
    EXPECT_TRUE(shop->isOn);
    EXPECT_EQ(shop->ShopFUEName(), "open_shop");
    const auto* buildings = shop->GetShopItems(ShopPackType::Buildings);
    ASSERT_NE(buildings, nullptr);
    EXPECT_EQ(*buildings, shop->shopItems);
    // A type without a pack gives null, not an empty list.
    EXPECT_EQ(shop->GetShopItems(ShopPackType::Animals), nullptr);
    EXPECT_EQ(Statuses(),
              (std::vector{Status::locked, Status::unlocked, Status::unlocked, Status::unlocked, Status::locked}));

    // A record wins over the settings; a look without one starts from the settings again.
    Item("Fountain_Golden")->status = Status::bought;
    // The fountain was marked bought just in memory, without a record, so the restart puts it back
    // to unlocked. The bakery's record locks it although the settings have it open.
    Saved().shopItems = {{"Windmill_Painted", Status::bought}, {"Bakery_Lemon", Status::locked}};
    Restart();
    EXPECT_EQ(Statuses(),
              (std::vector{Status::locked, Status::unlocked, Status::locked, Status::unlocked, Status::bought}));
}

TEST_F(ShopControllerTest, PacksAndItemsAreFoundByKeyTypeAndPlace)
{
    // Filled by hand, with two packs of one type around a third, so that the first match and the
    // complete list differ.
    ShopPacksStorage storage;
    for (const auto& [key, type] :
         {std::pair{"Pets", ShopPackType::Animals}, std::pair{"Houses", ShopPackType::Buildings},
          std::pair{"Farm", ShopPackType::Animals}}) {
        const auto pack = std::make_shared<ShopPack>();
        pack->key = key;
        pack->type = type;
        storage.packs.push_back(pack);
    }
    EXPECT_EQ(storage.Length(), 3);
    EXPECT_EQ(storage.GetShopPack("Farm"), storage.packs[2]);
    EXPECT_EQ(storage.GetShopPack(ShopPackType::Animals), storage.packs[0]);
    EXPECT_EQ(storage.GetShopPacks(ShopPackType::Animals), (std::vector{storage.packs[0], storage.packs[2]}));
    EXPECT_EQ(storage.GetShopPack(ShopPackType::Skins), nullptr);
    EXPECT_EQ(storage.GetShopPack("Town"), nullptr);
    // A pack is also found by its place. 3 is just past the last of three and -1 is before the
    // first; both give null instead of reading outside the list.
    EXPECT_EQ(storage.GetShopPack(3), nullptr);
    EXPECT_EQ(storage.GetShopPack(-1), nullptr);

    const auto houses = AssetBundlesLoader::GetShopSettings("", ShopController::SettingsName)->GetShopPack("Buildings");
    ASSERT_NE(houses, nullptr);
    EXPECT_EQ(houses->Length(), 5);
    EXPECT_EQ(houses->GetShopItem("Cottage_Ivy"), houses->GetShopItem(3));
    EXPECT_EQ(houses->GetShopItem("Nothing"), nullptr);
    EXPECT_EQ(houses->GetShopItem(5), nullptr);
}

TEST_F(ShopControllerTest, TheUnlockCheckOpensLockedItemsWhoseConditionsAllHold)
{
    // One condition serves several items, and its counter adds up the tests from all of them.
    const auto holds = std::make_shared<FixedCondition>(true);
    const auto fails = std::make_shared<FixedCondition>(false);
    // An empty entry asks for nothing; a node without a condition cannot be met.
    Item("TownHall_Royal")->conditions = {std::make_shared<FixedConditionNode>(holds), nullptr};
    // The failing condition stands first, so the counter of the second shows whether testing goes
    // on after a failure.
    Item("Windmill_Painted")->conditions = {std::make_shared<FixedConditionNode>(fails),
                                            std::make_shared<FixedConditionNode>(holds)};
    Item("Cottage_Ivy")->status = Status::locked;
    Item("Cottage_Ivy")->conditions = {std::make_shared<FixedConditionNode>(nullptr)};
    // A bought item with a condition that fails: the check must neither lock it again nor test it.
    Item("Bakery_Lemon")->status = Status::bought;
    Item("Bakery_Lemon")->conditions = {std::make_shared<FixedConditionNode>(fails)};

    const auto* items = Shop()->GetAndCheckShopItems(ShopPackType::Buildings);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(Statuses(),
              (std::vector{Status::unlocked, Status::unlocked, Status::bought, Status::locked, Status::locked}));
    // Every condition of a locked item is tested, also after one fails; others are left alone.
    EXPECT_EQ(holds->updates, 2);
    EXPECT_EQ(fails->updates, 1);

    // Without conditions a locked item opens at once, and an opened item is not tested again.
    Item("Windmill_Painted")->conditions.clear();
    Shop()->CheckShopItemsConditions();
    EXPECT_EQ(Item("Windmill_Painted")->status, Status::unlocked);
    // The town hall is open by now and the windmill has no conditions left, so nothing was tested
    // in this round.
    EXPECT_EQ(holds->updates, 2);
}

TEST_F(ShopControllerTest, StatusOperationsChangeTheFirstItemWithTheKey)
{
    const auto shop = Shop();
    shop->UnlockShopItem("TownHall_Royal");
    shop->BuyShopItem("Cottage_Ivy");
    // A status can also be set back, here from unlocked to locked.
    shop->SetShopItemStatus("Fountain_Golden", Status::locked);
    const auto before = Statuses();
    shop->BuyShopItem("Nothing");
    shop->SetShopItemStatus("", Status::bought);
    // Keys that match no item change nothing and raise no error.
    EXPECT_EQ(Statuses(), before);
    EXPECT_EQ(before,
              (std::vector{Status::unlocked, Status::locked, Status::unlocked, Status::bought, Status::locked}));
}

TEST_F(ShopControllerTest, TheSaveKeepsTheFlagsAndTheItemsThatAreNotLocked)
{
    const auto shop = Shop();
    shop->isAvailable = true;
    shop->isShopFUEWatched = true;
    shop->BuyShopItem("Bakery_Lemon");
    // A record for a key the shop does not know. Update writes the list anew from the shop, so it
    // disappears.
    Saved().shopItems = {{"Old", Status::bought}};
    Saved().Update();
    EXPECT_TRUE(Saved().isAvailable);
    EXPECT_TRUE(Saved().isShopFUEWatched);
    std::vector<std::pair<std::string, Status>> records;
    for (const auto& record : Saved().shopItems)
        records.emplace_back(record.key, record.status);
    // In the order of the shop. The town hall and the windmill are locked and get no record.
    EXPECT_EQ(records, (std::vector<std::pair<std::string, Status>>{
                           {"Fountain_Golden", Status::unlocked},
                           {"Bakery_Lemon", Status::bought},
                           {"Cottage_Ivy", Status::unlocked},
                       }));

    // Update carries the state from the shop to the save and Apply carries it back, so the flags
    // cleared here have to return.
    shop->isAvailable = false;
    shop->isShopFUEWatched = false;
    Saved().Apply();
    EXPECT_TRUE(shop->isAvailable);
    EXPECT_TRUE(shop->isShopFUEWatched);

    // Without its settings the shop knows no items, and the records of the save stay.
    auto& settings = AssetBundlesLoader::GetShopSettings("", ShopController::SettingsName)->packs;
    // The packs are taken out of the shared settings object itself, so they must be put back as
    // soon as the new shop has been made, or whatever uses the settings later would find them
    // empty.
    const auto packs = std::exchange(settings, {});
    Restart();
    settings = packs;
    EXPECT_TRUE(Shop()->shopItems.empty());
    Saved().Apply();
    Saved().Update();
    // The three records come from the Update above. With no items of its own the shop must not
    // overwrite them with an empty list, or the purchases would be lost.
    EXPECT_EQ(Saved().shopItems.size(), 3u);
    EXPECT_TRUE(Shop()->isAvailable);
}

TEST_F(ShopControllerTest, ASaveReadAgainInARunningGameBringsItsOwnPurchases)
{
    // As when the server's save replaces the local one: the shop stays, and the save it now reads knows a bought
    // windmill but not the fountain bought here.
    Shop()->BuyShopItem("Fountain_Golden");
    // The fountain has no record in this save, so Apply has to set it back to unlocked and not
    // leave it bought.
    Saved().shopItems = {{"Windmill_Painted", Status::bought}};
    Saved().Apply();
    EXPECT_EQ(Statuses(),
              (std::vector{Status::locked, Status::unlocked, Status::unlocked, Status::unlocked, Status::bought}));
    Saved().Update();
    // The fountain, the bakery and the cottage as unlocked, then the windmill as bought; the
    // locked town hall is left out.
    ASSERT_EQ(Saved().shopItems.size(), 4u);
    EXPECT_EQ(Saved().shopItems.back().key, "Windmill_Painted");
    EXPECT_EQ(Saved().shopItems.back().status, Status::bought);
}

TEST_F(ShopControllerTest, WithoutThePriceTheBankOpensAndNothingIsBought)
{
    game->SetCurrency(100, SoftCurrencyType::Coins);
    const auto hall = Look("TownHall_Royal");
    hall->Buy(hall->prices.at(0));
    EXPECT_EQ(IapController::Instance()->refScene, "journal");
    EXPECT_EQ(IapController::Instance()->refButton, "shop");
    // The price is not taken as chosen, since the purchase stopped before it began.
    EXPECT_EQ(hall->ChosenPrice().value, 0);
    // No confirmation is awaited.
    game->SetCurrency(5000, SoftCurrencyType::Coins);
    // With 5000 coins the purchase could be paid, so an item still waiting for an answer would
    // show here.
    confirmation->OnChoise.Raise(PopupCallbackType::Accepted);
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(hall->status, Status::locked);
}

TEST_F(ShopControllerTest, AnAcceptedLookIsPaidOnceSavedAndGivenToItsBuilding)
{
    game->SetCurrency(2000, SoftCurrencyType::Coins);
    const auto fountain = Look("Fountain_Golden");
    // A second tap before the answer changes nothing.
    fountain->Buy(fountain->prices.at(0));
    fountain->Buy(fountain->prices.at(0));
    // Buying takes nothing until the answer comes. If the second tap had added another listener,
    // the fountain's 900 would later be taken twice and leave 200.
    EXPECT_EQ(Coins(), 2000);
    // The preview's cutscene opens the window, and saves as it ends.
    RunSeconds(0.2);
    confirmation->OnAcceptButtonClick();
    RunSeconds(0.5);
    EXPECT_EQ(Coins(), 1100);
    EXPECT_EQ(fountain->status, Status::bought);
    // Two marks are set: the shop item becomes bought, while the building's own option becomes
    // purchased and unlocked.
    EXPECT_TRUE(Option("Fountain", "Fountain_Golden").Purchased);
    EXPECT_EQ(Option("Fountain", "Fountain_Golden").status, Status::unlocked);
    ASSERT_EQ(Saved().shopItems.size(), 3u);
    EXPECT_EQ(Saved().shopItems[0].key, "Fountain_Golden");
    EXPECT_EQ(Saved().shopItems[0].status, Status::bought);
    // The item no longer listens.
    confirmation->OnChoise.Raise(PopupCallbackType::Accepted);
    EXPECT_EQ(Coins(), 1100);
}

TEST_F(ShopControllerTest, ALookOnApprovalIsSavedOnlyWithItsPrice)
{
    // A reference to the live save data. The helper below returns a copy of the record, so it has
    // to be called again after each save.
    BuildingData& saved = StorageController::Instance()->Data().buildingData;
    const auto fountainIn = [&saved] {
        const auto record = std::ranges::find(saved.buildings, "Fountain", &BuildingData::SBuilding::Name);
        return record != saved.buildings.end() ? *record : throw std::runtime_error("no record of the fountain");
    };
    game->SetCurrency(2000, SoftCurrencyType::Coins);
    const auto fountain = game->Locations()->GetBuildingByName("Fountain");
    const std::string oldLook = fountain->CurrentSkin();
    const Building::State oldState = fountain->CurrentState();
    const auto golden = Look("Fountain_Golden");
    golden->Buy(golden->prices.at(0));
    RunSeconds(0.2);
    // The preview already puts the new look on the building, before anything is paid.
    ASSERT_EQ(fountain->CurrentSkin(), "Fountain_Golden");
    // Whatever saves while the window asks, such as the end of the preview's cutscene as the answer comes, records
    // what the next start would show after a kill.
    saved.Update();
    // The save differs from what the town shows on purpose: it holds the old look and state while
    // the answer is open.
    EXPECT_EQ(fountainIn().CurrentSkin, oldLook);
    EXPECT_EQ(fountainIn().State, oldState);
    EXPECT_EQ(Coins(), 2000);

    // The save that pays for the look is the one that keeps it.
    confirmation->OnAcceptButtonClick();
    RunSeconds(0.5);
    EXPECT_EQ(Coins(), 1100);
    // The test has not called Update since the answer, so this record was written by the purchase.
    EXPECT_EQ(fountainIn().CurrentSkin, "Fountain_Golden");
    EXPECT_EQ(fountainIn().State, Building::State::Customizeable);
    saved.Update();
    // With the purchase done, a later save no longer falls back to the old look.
    EXPECT_EQ(fountainIn().CurrentSkin, "Fountain_Golden");
}

TEST_F(ShopControllerTest, AGiftPackComesWithThePurchaseAndThePriceMayBeInStars)
{
    game->SetCurrency(50, SoftCurrencyType::Stars);
    game->SetCurrency(0, SoftCurrencyType::Coins);
    const auto bakery = Look("Bakery_Lemon");
    bakery->giftPackName = "trainingDay1Reward"; // 100 coins
    // The second price is 20 stars, so 50 leaves 30. The coins start at 0 and end at the gift's
    // 100, which shows that no coins were charged.
    bakery->Buy(bakery->prices.at(1));
    // The item listens from the moment of Buy, so the answer counts although the window has not
    // opened yet.
    confirmation->OnChoise.Raise(PopupCallbackType::Accepted);
    EXPECT_EQ(game->GetCurrency(SoftCurrencyType::Stars), 30);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(bakery->status, Status::bought);
}

TEST_F(ShopControllerTest, AGiftThatSavesAtOnceSavesThePriceWithThePurchase)
{
    // The lives of the pack save as they come, once no cutscene holds the saves back (here the preview was ended
    // by another cutscene while its window stayed): no save may hold them, or the price, without the purchase.
    game->SetCurrency(500, SoftCurrencyType::Coins);
    Progress().Hearts = 0;
    // Writes the starting point to disk: 500 coins, no hearts and the bakery not bought. The
    // samples below are compared with it.
    ASSERT_TRUE(StorageController::Instance()->SaveAll(true));
    const auto bakery = Look("Bakery_Lemon");
    bakery->giftPackName = "CommonReward";
    struct OnDisk {
        int coins, hearts;
        Status status;
    };
    // Reads the save back from storage and not from memory, as it would be found after the game is
    // killed. An item without a record gets the default status.
    const auto onDisk = [] {
        const std::shared_ptr<SaveUserData> save = LocalStorage::ReadLastGoodSave();
        const auto& items = save->shopData.shopItems;
        const auto found = std::ranges::find(items, std::string("Bakery_Lemon"), &ShopData::ShopItemData::key);
        return OnDisk{save->progressData.GetCurrency(SoftCurrencyType::Coins), save->progressData.Hearts,
                      found == items.end() ? Status{} : found->status};
    };
    std::vector<OnDisk> savedAtHearts;
    // Runs each time the hearts change, in the middle of giving the gift, and notes what is on
    // disk at that very moment.
    game->HeartsChanged.Add([&](const GameController::IntChange&) { savedAtHearts.push_back(onDisk()); });
    bakery->Buy(bakery->prices.at(0));
    RunSeconds(0.2);
    ActionManager::Stop();
    confirmation->OnAcceptButtonClick();
    EXPECT_LT(Coins(), 500);
    ASSERT_FALSE(savedAtHearts.empty());
    savedAtHearts.push_back(onDisk());
    // Hearts or a lower balance may be on disk exactly when the purchase is there too. For example
    // 500 coins, 0 hearts and not bought passes, and so does a state with hearts and bought;
    // hearts without bought fails.
    for (const OnDisk& saved : savedAtHearts)
        EXPECT_EQ(saved.hearts > 0 || saved.coins < 500, saved.status == Status::bought)
            << saved.coins << " coins, " << saved.hearts << " hearts";
    EXPECT_EQ(savedAtHearts.back().status, Status::bought);
}

TEST_F(ShopControllerTest, ABoughtLookIsNotSoldAgain)
{
    // A second tap on the card that still showed the price.
    game->SetCurrency(2000, SoftCurrencyType::Coins);
    const auto fountain = Look("Fountain_Golden");
    fountain->status = Status::bought;
    fountain->Buy(fountain->prices.at(0));
    confirmation->OnChoise.Raise(PopupCallbackType::Accepted);
    EXPECT_EQ(Coins(), 2000);
    // The status is checked before a price is chosen, so the call leaves no trace on the item.
    EXPECT_EQ(fountain->ChosenPrice().value, 0);
}

TEST_F(ShopControllerTest, TheAnswerPaysOnlyForTheLatestPurchase)
{
    // The first look's window never opens, as its cutscene is missing; the answer to the next look is not its own.
    game->SetCurrency(2000, SoftCurrencyType::Coins);
    const auto fountain = Look("Fountain_Golden");
    const auto cottage = Look("Cottage_Ivy");
    fountain->cutsceneObjectName = "ShopNothing";
    fountain->Buy(fountain->prices.at(0));
    RunSeconds(0.2);
    // This purchase takes over the wait for an answer. Were the fountain still listening, one
    // answer would take 900 + 700 and leave 400 instead of 1300.
    cottage->Buy(cottage->prices.at(0));
    confirmation->OnChoise.Raise(PopupCallbackType::Accepted);
    EXPECT_EQ(Coins(), 1300);
    EXPECT_EQ(cottage->status, Status::bought);
    EXPECT_EQ(fountain->status, Status::unlocked);
    EXPECT_FALSE(Option("Fountain", "Fountain_Golden").Purchased);
}

TEST_F(ShopControllerTest, ADeclinedOrNoLongerAffordableLookChangesNothing)
{
    const auto cottage = Look("Cottage_Ivy");
    // The price is 700. The denied case keeps the full amount, while the accepted one is a single
    // coin short, so the price has to be checked again when the answer comes and not just at Buy.
    for (const auto [answer, coinsLeft] :
         {std::pair{PopupCallbackType::Denied, 700}, std::pair{PopupCallbackType::Accepted, 699}}) {
        game->SetCurrency(700, SoftCurrencyType::Coins);
        cottage->Buy(cottage->prices.at(0));
        // Spent on something else meanwhile.
        game->SetCurrency(coinsLeft, SoftCurrencyType::Coins);
        confirmation->OnChoise.Raise(answer);
        EXPECT_EQ(Coins(), coinsLeft) << engine::EnumName(answer);
        EXPECT_EQ(cottage->status, Status::unlocked);
        EXPECT_FALSE(Option("Cottage", "Cottage_Ivy").Purchased);
        EXPECT_EQ(Option("Cottage", "Cottage_Ivy").status, Status::locked);
    }
    // Each answer ended its subscription.
    game->SetCurrency(700, SoftCurrencyType::Coins);
    // Enough coins for the look, so a listener left over from either round would take them.
    confirmation->OnChoise.Raise(PopupCallbackType::Accepted);
    EXPECT_EQ(Coins(), 700);
}

TEST_F(ShopControllerTest, ALookThatTheBuildingLacksIsStillPaidForButUnlocksNothing)
{
    game->SetCurrency(900, SoftCurrencyType::Coins);
    const auto windmill = Look("Windmill_Painted");
    windmill->skinName = "Windmill_Striped";
    // The settings have the windmill locked, so it is opened here first.
    windmill->status = Status::unlocked;
    windmill->Buy(windmill->prices.at(0));
    confirmation->OnChoise.Raise(PopupCallbackType::Accepted);
    // The price of 800 is taken although the skin is unknown to the building, and none of the
    // building's other looks is marked in its place.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(windmill->status, Status::bought);
    for (const auto& [name, option] : game->Locations()->GetBuildingByName("Windmill")->SkinOptions)
        EXPECT_FALSE(option.Purchased) << name;
}

TEST_F(ShopControllerTest, AnAnimalIsNeitherPaidForNorMarkedByTheShop)
{
    game->SetCurrency(500, SoftCurrencyType::Coins);
    AnimalShopItem dog;
    dog.key = "Dog";
    dog.status = Status::unlocked;
    dog.Buy({SoftCurrencyType::Coins, 300});
    confirmation->OnChoise.Raise(PopupCallbackType::Accepted);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(dog.status, Status::unlocked);
    // Buy notes the chosen price and does no more: the answer moves no coins and the status stays.
    EXPECT_EQ(dog.ChosenPrice().value, 300);
}

TEST_F(ShopControllerTest, TheRepairMarksBoughtLooksAndSkipsThoseTheTownLacks)
{
    // Two ways for a bought look to miss its target: a building that the town does not have, and a
    // skin that its building does not have.
    Look("TownHall_Royal")->buildingName = "Castle";
    Look("Fountain_Golden")->skinName = "Fountain_Silver";
    for (const auto& item : Shop()->shopItems)
        item->status = Status::bought;
    Look("Bakery_Lemon")->status = Status::unlocked;
    RepairSaveManager().RepairSave();
    // The cottage comes after both mismatched looks in the shop's order, so this also shows that
    // the repair goes on past them.
    EXPECT_TRUE(Option("Cottage", "Cottage_Ivy").Purchased);
    EXPECT_EQ(Option("Cottage", "Cottage_Ivy").status, Status::unlocked);
    EXPECT_TRUE(Option("Windmill", "Windmill_Painted").Purchased);
    // The bakery is unlocked but not bought, so the repair leaves its look unmarked.
    EXPECT_FALSE(Option("Bakery", "Bakery_Lemon").Purchased);
    EXPECT_FALSE(Option("TownHall", "TownHall_Royal").Purchased);
}

} // namespace
