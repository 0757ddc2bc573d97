/*
 * Drives the town's business screens and map: the store with its slots, the build zones and
 * buildings, the placement bar and the clouds. A test puts an item in the build manager's list,
 * lets the store or the cloud manager pick it up, then clicks, taps or calls a handler and checks
 * the item, the building and the coins. Items are listed before the store opens, because slots are
 * looked up right after it. Values written straight to an item reach the screen after
 * UpdateSlotInfo or a frame, so the order of change, update and check matters.
 */
#include "core/DateTimeUtils.h"
#include "engine/data/Clock.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "gametool/script/Driver.h"
#include "support/TownTest.h"
#include "town/business/BuildManager.h"
#include "town/business/BuildZone.h"
#include "town/business/BusinessBuilding.h"
#include "town/business/BusinessBuildingSkin.h"
#include "town/business/BusinessStore.h"
#include "town/business/DailyBusinessItems.h"
#include "town/business/TimedBusinessItems.h"
#include "town/business/UIAskForMoveBusinessPopup.h"
#include "town/business/UIBuildPanel.h"
#include "town/business/UIBusinessCloud.h"
#include "town/business/UISlot.h"
#include "town/map/CameraController.h"
#include "town/map/GeneratedMesh.h"
#include "town/upgrades/UpgradableItemWithConditions.h"
#include "ui/widgets/UIPrice.h"
#include "ui/widgets/UIProgressBar.h"

using namespace Business;
using engine::Clock;
using engine::TimeSpan;
using State = BusinessItem::State;

namespace {

void Pass(int seconds)
{
    Clock::Jump(TimeSpan::FromSeconds(seconds));
}

/// A town with a build manager, as the developers' soft reset gives it.
class BusinessScreensTest : public TownTest {
protected:
    // The manager is fetched after SoftReset, because the reset is what supplies it. The journal
    // is a blank window under the journal's id, so tests can watch it being closed without
    // building its content.
    BusinessScreensTest()
    {
        game->SoftReset();
        manager = game->BuildManager();
        journal = Blank<UIBaseWindow>(UIConstants::WINDOW_JOURNAL);
        journal->OpenWindow();
    }

    // The name matters: the slot's title and icon and the building's template go by it, so a
    // made-up name would leave the screens nothing to show.
    static std::shared_ptr<TimedCurrencyBusiness> Cart(State state, int maxLvl = 1)
    {
        const auto cart = std::make_shared<TimedCurrencyBusiness>();
        // The parentheses count: std::vector(2, 40) is two entries of 40, where braces would give
        // the entries 2 and 40. Each level thus gets the same income of 40 and period of 600
        // seconds.
        cart->Init("HotDogBus", std::vector(maxLvl, 40), std::vector(maxLvl, 600), maxLvl, 300,
                   BusinessItem::BuildType::Big, state, SoftCurrencyType::Coins, SoftCurrencyType::Coins,
                   BusinessItem::Type::Food);
        return cart;
    }

    // The manager's items must be set before this call. The journal is handed over before the
    // first frame, and the two frames give the store time to start and make its slots.
    Ref<BusinessStore> OpenStore()
    {
        const Ref<BusinessStore> store =
            Instantiate(engine::LoadTemplate<BusinessStore>("town/business/BusinessStore"), WindowsRoot());
        store->journalWindow = journal;
        RunFrames(2);
        return store;
    }

    Ref<SceneObject> WindowsRoot() const { return UIMainController::Instance()->windowsRoot; }

    // Empties the balance before adding, so that the tests can compare exact sums.
    static void SetCoins(int coins)
    {
        const auto game = GameController::Instance();
        game->TrySubstractCurrency(game->GetCoins(), SoftCurrencyType::Coins, true);
        game->AddCurrency(coins, SoftCurrencyType::Coins, true);
    }

    // Names the slot's active parts in the fixed order of this table, parted by spaces, so one
    // comparison also catches a part that should be hidden. With the price and the buy button on,
    // it gives "price buy". Each part's own flag is read, so a hidden parent makes no difference.
    static std::string Shown(const UISlot& slot)
    {
        std::string shown;
        for (const auto& [name, part] : {std::pair{"price", slot.priceGO},
                                         {"move", slot.moveBtnObj},
                                         {"buy", slot.buyBtnObj},
                                         {"rebuild", slot.reBuildBtnObj},
                                         {"income", slot.incomeBtnObj},
                                         {"coin", slot.coin},
                                         {"level", slot.levelBlock},
                                         {"play", slot.playUpgradeButton},
                                         {"buyUpgrade", slot.buyUpgradeButton},
                                         {"upgrade", slot.upgradeButton}})
            if (part->IsActiveSelf())
                shown += std::string(shown.empty() ? "" : " ") + name;
        return shown;
    }

    // This is the game's own manager, not a copy: what a test writes to its items or buildMode is
    // what the screens see.
    std::shared_ptr<BuildManager> manager;
    Ref<UIBaseWindow> journal;
};

TEST_F(BusinessScreensTest, TheStoreShowsNoSlotWithoutBusinesses)
{
    const auto store = OpenStore();
    EXPECT_EQ(store->root->Children().size(), 0u);
    // A name without a slot gives an empty reference, which callers have to test.
    EXPECT_FALSE(store->GetSlotByName("HotDogBus"));
}

TEST_F(BusinessScreensTest, ASlotShowsTheButtonsOfItsBusinessesState)
{
    const auto cart = Cart(State::Locked);
    manager->items = {cart};
    const auto slot = OpenStore()->GetSlotByName("HotDogBus");
    ASSERT_TRUE(slot);
    // The title is a display text found through the item's name, while the icon's sprite carries
    // the name itself and the type icon is named after the item's type.
    EXPECT_EQ(slot->title->GetText(), "Food cart");
    EXPECT_EQ(slot->icon->GetSprite()->Name(), "HotDogBus");
    EXPECT_EQ(slot->typeIcon->GetSprite()->Name(), "Food");

    // Each row holds exactly the parts that should be on, in the order Shown lists them. The Built
    // row has the income button because this cart counts as ready; while it waits, the button is
    // hidden.
    const std::pair<State, const char*> rows[] = {
        {State::Locked, "price"},
        {State::Available, "price buy coin"},
        {State::AvailableFree, "rebuild"},
        {State::Built, "move income"},
    };
    for (const auto& [state, shown] : rows) {
        cart->state = state;
        slot->UpdateSlotInfo();
        EXPECT_EQ(Shown(*slot), shown) << engine::EnumName(state);
    }
    // One label holds either the word or the number, which is why the price part is on in both
    // states.
    cart->state = State::Locked;
    slot->UpdateSlotInfo();
    EXPECT_EQ(slot->price->GetText(), "Locked");
    cart->state = State::Available;
    slot->UpdateSlotInfo();
    EXPECT_EQ(slot->price->GetText(), "300");

    // A gift is hidden, and shows again with any other state.
    cart->state = State::Gift;
    slot->UpdateSlotInfo();
    // The slot's owner is checked, not Shown, because the parts keep their own flags when the
    // whole slot is hidden.
    EXPECT_FALSE(slot->Owner()->IsActiveSelf());
    cart->state = State::AvailableFree;
    slot->UpdateSlotInfo();
    EXPECT_TRUE(slot->Owner()->IsActiveSelf());
}

TEST_F(BusinessScreensTest, TheUpgradePanelFollowsTheProgressOfTheLevel)
{
    const auto cart = Cart(State::Built, 2);
    const auto upgrade = std::make_shared<UpgradableItemWithConditions>();
    upgrade->upgrade.progress = 3;
    upgrade->upgrade.currentProgress = 1;
    // The price is picked by the steps already done: with currentProgress 1 it is the second
    // entry, 200. The last entry, -1, marks a step without a price, and the buy button goes off
    // when it is reached.
    upgrade->prices = {{SoftCurrencyType::Coins, 150}, {SoftCurrencyType::Coins, 200}, {SoftCurrencyType::Coins, -1}};
    cart->upgrades = {upgrade, std::make_shared<UpgradableItemWithConditions>()};
    // Starting the wait now keeps the income button out of the lists below.
    cart->startTime = DateTimeUtils::GetCurrentTime();
    manager->items = {cart};
    const auto slot = OpenStore()->GetSlotByName("HotDogBus");

    EXPECT_EQ(Shown(*slot), "move level play buyUpgrade");
    EXPECT_TRUE(slot->upgradeProgressBar->Owner()->IsActiveSelf());
    EXPECT_EQ(slot->upgradeProgressStatus->GetText(), "1 / 3");
    // Levels count from 0 in the item and from 1 on the screen.
    EXPECT_EQ(slot->levelText->GetText(), "1");
    EXPECT_EQ(slot->upgradePrice->price->value, 200);
    EXPECT_EQ(slot->upgradeProgressBar->GetComponent<engine::Slider>()->Value(), 1);

    // Paying for a step refreshes the store.
    SetCoins(500);
    // Takes 200 of the 500 coins and moves the progress from 1 to 2. No UpdateSlotInfo follows,
    // since the new text must come from the payment itself.
    slot->IncreaseProgressByBuy();
    EXPECT_EQ(GameController::Instance()->GetCoins(), 300);
    EXPECT_EQ(slot->upgradeProgressStatus->GetText(), "2 / 3");
    EXPECT_FALSE(slot->buyUpgradeButton->IsActiveSelf()); // its price is -1

    upgrade->upgrade.currentProgress = 3;
    slot->UpdateSlotInfo();
    RunFrames();
    // With 3 of 3 steps done, the play and buy buttons give way to the upgrade button.
    EXPECT_EQ(Shown(*slot), "move level upgrade");

    // A single level has no upgrades.
    cart->maxLvl = 1;
    slot->UpdateSlotInfo();
    RunFrames();
    // The upgrade entries are still in the item, so it is maxLvl that hides the panel.
    EXPECT_EQ(Shown(*slot), "move");
}

TEST_F(BusinessScreensTest, AnUpgradeCollectsWhatIsReady)
{
    const auto cart = Cart(State::Built, 2);
    const auto upgrade = std::make_shared<UpgradableItemWithConditions>();
    upgrade->upgrade.progress = 1;
    upgrade->upgrade.currentProgress = 1;
    cart->upgrades = {upgrade, std::make_shared<UpgradableItemWithConditions>()};
    // A full period back, so 40 coins are waiting when the upgrade is pressed. The progress of 1
    // out of 1 is what makes the upgrade button show.
    cart->startTime = DateTimeUtils::GetCurrentTime() - 600;
    manager->items = {cart};
    const auto slot = OpenStore()->GetSlotByName("HotDogBus");
    ASSERT_TRUE(slot->upgradeButton->IsActiveSelf());

    SetCoins(0);
    // The waiting income must not be lost: the 40 coins arrive and the wait starts again, shown as
    // ten minutes.
    slot->Upgrade();
    EXPECT_EQ(GameController::Instance()->GetCoins(), 40);
    RunFrames();
    EXPECT_EQ(slot->accessInforamtion->GetText(), "0:10:0");
}

TEST_F(BusinessScreensTest, ABuiltSlotCountsDownToTheNextUse)
{
    const auto cart = Cart(State::Built);
    manager->items = {cart};
    const auto slot = OpenStore()->GetSlotByName("HotDogBus");
    // Hours, minutes and seconds without leading zeros: 3725 is 3600 + 2 * 60 + 5 and shows as
    // 1:2:5.
    for (const auto [left, shown] : {std::pair{59, "0:0:59"}, {3600, "1:0:0"}, {3725, "1:2:5"}}) {
        // Puts the start far enough back to leave the wanted rest. For 59 that is 541 seconds ago,
        // and 600 - 541 is 59. For 3600 the start lies in the future.
        cart->startTime = DateTimeUtils::GetCurrentTime() - 600 + left;
        RunFrames();
        EXPECT_EQ(slot->accessInforamtion->GetText(), shown);
        EXPECT_FALSE(slot->incomeBtnObj->IsActiveSelf());
    }
    cart->startTime = DateTimeUtils::GetCurrentTime() - 600;
    // A frame is enough here: the slot follows the clock by itself, clearing the text and showing
    // the income button when the wait is over.
    RunFrames();
    EXPECT_EQ(slot->accessInforamtion->GetText(), "");
    EXPECT_TRUE(slot->incomeBtnObj->IsActiveSelf());

    // Collecting starts the next wait.
    SetCoins(0);
    slot->incomeBtn->Click();
    RunFrames();
    EXPECT_EQ(GameController::Instance()->GetCoins(), 40);
    EXPECT_EQ(slot->accessInforamtion->GetText(), "0:10:0");
}

TEST_F(BusinessScreensTest, ADailySlotSaysWhenItIsUsedUpForToday)
{
    const auto stall = std::make_shared<DailyCurrencyBusiness>();
    // The limit is one use a day, so the single click below spends it. The slot then shows a
    // sentence where a timed business would show a countdown.
    stall->Init("GiftShop", {60}, 1, 800, 1, BusinessItem::BuildType::Small, State::Built, SoftCurrencyType::Coins,
                SoftCurrencyType::Coins, BusinessItem::Type::Store);
    manager->items = {stall};
    const auto slot = OpenStore()->GetSlotByName("GiftShop");
    EXPECT_EQ(slot->accessInforamtion->GetText(), "");
    slot->incomeBtn->Click();
    RunFrames();
    EXPECT_EQ(slot->accessInforamtion->GetText(), "Today is no longer available");
}

TEST_F(BusinessScreensTest, BuyingSendsAPlayerWhoCannotPayToTheBankAndChargesNothing)
{
    const auto cart = Cart(State::Available);
    manager->items = {cart};
    const auto slot = OpenStore()->GetSlotByName("HotDogBus");
    // One coin short, the click must not close the journal.
    SetCoins(299);
    slot->buyBtn->Click();
    RunFrames();
    EXPECT_TRUE(journal->IsWindowVisible());
    SetCoins(300);
    slot->buyBtn->Click();
    RunSeconds(1);
    EXPECT_FALSE(journal->IsWindowVisible());
    // With enough coins the click closes the journal, but the balance and the state are still
    // untouched: choosing a place comes before paying, and Build is what charges.
    EXPECT_EQ(GameController::Instance()->GetCoins(), 300);
    EXPECT_EQ(cart->state, State::Available);
}

TEST_F(BusinessScreensTest, MovingAsksFirst)
{
    const auto cart = Cart(State::Built);
    manager->items = {cart};
    const auto slot = OpenStore()->GetSlotByName("HotDogBus");
    const auto ask =
        UIMainController::Instance()->GetWindow<UIAskForMoveBusinessPopup>(UIConstants::POPUP_ASK_MOVE_BUSINESS);
    ASSERT_TRUE(ask);

    slot->moveBtn->Click();
    RunSeconds(1);
    ASSERT_TRUE(ask->IsWindowVisible());
    // Closing the question cancels the move, so the journal must still be there afterwards.
    ask->OnCloseButton();
    RunSeconds(1);
    EXPECT_TRUE(journal->IsWindowVisible());

    // The question can be asked again after a refusal. Continuing this time closes the journal.
    slot->moveBtn->Click();
    RunSeconds(1);
    ask->OnContinueButton();
    RunSeconds(1);
    EXPECT_FALSE(journal->IsWindowVisible());
}

// Adds zones and buildings to the town. Tests run frames between making a zone and using it, so
// that it has started and knows its position.
class BusinessMapTest : public BusinessScreensTest {
protected:
    // Position, id and size are set right after creation, before a frame runs, so the zone starts
    // with its final values.
    Ref<BuildZone> Zone(int id, Vec3 position, BusinessItem::BuildType size = BusinessItem::BuildType::Big)
    {
        const Ref<BuildZone> zone = Instantiate(engine::LoadTemplate<BuildZone>("town/business/BuildZone"));
        zone->Owner()->SetWorldPosition(position);
        zone->id = id;
        zone->type = size;
        return zone;
    }

    // Item and building point at each other, and both links are set by hand here. Leaving one out
    // would break code that goes from the item to its place on the map or back.
    Ref<BusinessBuilding> Building(const std::shared_ptr<BusinessItem>& item)
    {
        const Ref<BusinessBuilding> building = Instantiate(item->buildingTemplate)->GetComponent<BusinessBuilding>();
        building->item = item;
        item->businessBuilding = building;
        return building;
    }
};

TEST_F(BusinessMapTest, ZonesListThemselvesWhileEnabled)
{
    const auto zone = Zone(4, {2, 3, 0});
    RunFrames();
    EXPECT_EQ(manager->zones, std::vector{zone});
    EXPECT_EQ(zone->pos, Vec3(2, 3, 0));
    EXPECT_FALSE(zone->mesh->Owner()->IsActiveSelf());
    // Leaving and rejoining the list happens at once, with no frame between. The whole list is
    // compared afterwards, so a zone added twice would fail the test.
    zone->Owner()->SetActive(false);
    EXPECT_TRUE(manager->zones.empty());
    zone->Owner()->SetActive(true);
    EXPECT_EQ(manager->zones, std::vector{zone});

    // SetRed shows the mesh as well as colouring it. SetDefault hides it and also puts the colour
    // back to white.
    zone->SetRed();
    EXPECT_TRUE(zone->mesh->Owner()->IsActiveSelf());
    EXPECT_EQ(zone->mesh->GetColor(), BuildZone::redMesh);
    zone->SetDefault();
    EXPECT_FALSE(zone->mesh->Owner()->IsActiveSelf());
    EXPECT_EQ(zone->mesh->GetColor(), BuildZone::whiteMesh);
}

TEST_F(BusinessMapTest, ABuildingShowsTheSkinOfItsLevel)
{
    // Six levels make level 5 a valid one, well past the number of skins.
    const auto cart = Cart(State::Built, 6);
    cart->startTime = DateTimeUtils::GetCurrentTime();
    const auto building = Building(cart);
    ASSERT_EQ(building->buildingSkins.size(), 2u);
    // A third skin, so that a level past the list shows the last one.
    const Ref<BusinessBuildingSkin> third = Instantiate(building->buildingSkins[1], building->Owner());
    building->buildingSkins.push_back(third);

    // The wait has just begun, so the first skin shows in full white without its ready marker.
    building->SetVisible();
    EXPECT_TRUE(building->buildingSkins[0]->Owner()->IsActiveSelf());
    EXPECT_FALSE(building->buildingSkins[0]->readyState->IsActiveSelf());
    EXPECT_EQ(building->buildingSkins[0]->sprites[0]->color, Color::White());

    cart->level = 5;
    Pass(600);
    // Level 5 with three skins falls back to the last. The 600 seconds have also made the cart
    // ready, so that skin carries its marker, drawn at half opacity.
    building->SetTransperent();
    EXPECT_FALSE(building->buildingSkins[0]->Owner()->IsActiveSelf());
    EXPECT_FALSE(building->buildingSkins[1]->Owner()->IsActiveSelf());
    EXPECT_TRUE(third->Owner()->IsActiveSelf());
    EXPECT_TRUE(third->readyState->IsActiveSelf());
    EXPECT_EQ(third->sprites[0]->color, Color(1, 1, 1, 0.5f));

    building->Disable();
    for (const auto& skin : building->buildingSkins)
        EXPECT_FALSE(skin->Owner()->IsActiveSelf());
}

TEST_F(BusinessMapTest, PlacingMovesTheBuildingAndFreesItsOldZone)
{
    const auto first = Zone(1, {-3, 0, 0});
    const auto second = Zone(2, {3, -2, 0});
    RunFrames();
    const auto cart = Cart(State::Built);
    const auto building = Building(cart);
    // Placing marks the zone as taken and writes its id to the item.
    building->SetBuildZone(first);
    EXPECT_FALSE(first->empty);
    EXPECT_EQ(cart->buildZoneID, 1);

    // Build mode is on for the move, so the zone left behind not only becomes free but also lights
    // up green as a place to go back to.
    manager->buildMode = true;
    building->SetBuildZone(second);
    EXPECT_TRUE(first->empty);
    EXPECT_TRUE(first->mesh->Owner()->IsActiveSelf());
    EXPECT_EQ(first->mesh->GetColor(), BuildZone::greenMesh);
    EXPECT_FALSE(second->empty);
    // The building itself moves at once; no frame has run since the call.
    EXPECT_EQ(building->Owner()->WorldPosition(), Vec3(3, -2, 0));
    EXPECT_EQ(cart->buildZoneID, 2);
}

TEST_F(BusinessMapTest, ThePlacementBarStepsThroughTheFreeZonesOfTheSize)
{
    const auto cart = Cart(State::Built);
    const auto building = Building(cart);
    // The zones are made in the order 5, 9, 2, so stepping in order of creation would give other
    // results than stepping by id.
    const auto current = Zone(5, {0, 0, 0});
    const auto later = Zone(9, {4, 0, 0});
    const auto earlier = Zone(2, {-4, 0, 0});
    Zone(3, {0, 4, 0}, BusinessItem::BuildType::Small);
    RunFrames();
    building->SetBuildZone(current);
    // The panel learns from the manager which building is being placed, so this is set before the
    // panel opens.
    manager->businessBuilding = building;
    manager->buildMode = true;

    const auto panel = UIMainController::Instance()->GetWindow<UIBuildPanel>(UIConstants::WINDOW_BUILD);
    ASSERT_TRUE(panel);
    panel->OpenWindow();
    RunSeconds(1);
    EXPECT_TRUE(panel->moveButtons->IsActiveSelf());

    // By id the list is 2, 5 and 9, and the building stands on 5; the small zone is left out.
    panel->PreviousZone();
    EXPECT_EQ(building->buildZone, earlier);
    EXPECT_TRUE(current->empty);
    // From 2, the first of the list, a step back wraps round to 9, the last. The step forward
    // after it wraps from 9 to 2.
    panel->PreviousZone();
    EXPECT_EQ(building->buildZone, later);
    panel->NextZone();
    EXPECT_EQ(building->buildZone, earlier);
    // While zones are being tried the building stays see-through and the confirm button is
    // offered.
    EXPECT_EQ(building->state, BusinessBuilding::State::Transperent);
    EXPECT_TRUE(panel->confirmBtn->Owner()->IsActiveSelf());
}

TEST_F(BusinessMapTest, ABuildingWithASingleZoneHasNoMoveButtons)
{
    const auto cart = Cart(State::Built);
    const auto building = Building(cart);
    const auto only = Zone(1, {0, 0, 0});
    // The second zone is free but of the other size, so the building's list still has one entry
    // and the move buttons stay hidden.
    Zone(2, {4, 0, 0}, BusinessItem::BuildType::Small);
    RunFrames();
    building->SetBuildZone(only);
    manager->businessBuilding = building;
    const auto panel = UIMainController::Instance()->GetWindow<UIBuildPanel>(UIConstants::WINDOW_BUILD);
    panel->OpenWindow();
    RunSeconds(1);
    EXPECT_FALSE(panel->moveButtons->IsActiveSelf());
    // Stepping finds no other zone to go to.
    panel->NextZone();
    EXPECT_EQ(building->buildZone, only);
}

TEST_F(BusinessMapTest, ATapOnAFreeZoneOfTheSizePlacesTheBuildingThere)
{
    const auto cart = Cart(State::Built);
    const auto building = Building(cart);
    const auto current = Zone(1, {-3, 2, 0});
    const auto free = Zone(2, {3, 2, 0});
    const auto small = Zone(3, {0, -2, 0}, BusinessItem::BuildType::Small);
    RunFrames();
    building->SetBuildZone(current);
    manager->businessBuilding = building;
    manager->buildMode = true;
    UIMainController::Instance()->GetWindow<UIBuildPanel>(UIConstants::WINDOW_BUILD)->OpenWindow();
    RunSeconds(1);

    // Zones lie in world units and taps in screen points, so the zone's position is projected
    // through the town's camera; the depth is dropped.
    const auto tapOn = [](const Ref<BuildZone>& zone) {
        const Vec3 point = CameraController::Instance()->MainCamera()->WorldToScreenPoint(zone->pos);
        gametool::Tap({point.x, point.y});
    };
    // The small zone is free, yet the building is Big, so the tap must leave it where it was.
    tapOn(small);
    EXPECT_EQ(building->buildZone, current);
    tapOn(free);
    EXPECT_EQ(building->buildZone, free);
    EXPECT_EQ(building->Owner()->WorldPosition(), Vec3(3, 2, 0));
    EXPECT_TRUE(current->empty);
}

TEST_F(BusinessMapTest, ACloudFloatsOverAReadyBusinessUntilItIsCollected)
{
    const Ref<UIBusinessCloudManager> clouds = Part("BusinessClouds")->GetComponent<UIBusinessCloudManager>();
    const auto cart = Cart(State::Built);
    // The wait starts now, so there must be no cloud until the 600 seconds are over.
    cart->startTime = DateTimeUtils::GetCurrentTime();
    const auto building = Building(cart);
    manager->items = {cart};
    RunFrames(2);
    EXPECT_TRUE(clouds->clouds.empty());

    Pass(600);
    RunFrames();
    ASSERT_EQ(clouds->clouds.size(), 1u);
    const Ref<UIBusinessCloud> first = clouds->clouds[0];
    // The cloud manager also sets the item's own cloud flag, which collecting clears again.
    EXPECT_TRUE(cart->ActiveCloud());
    EXPECT_EQ(first->info->GetText(), "40");
    // The cloud hangs at the building's position plus the offset that the building itself gives.
    EXPECT_EQ(first->GetMapPosition(), building->Owner()->WorldPosition() + building->incomeBtnOffset);

    // Taken off the map, it loses its cloud; back on it, it gets a new one.
    cart->state = State::AvailableFree;
    RunFrames(2);
    // The reference turns false when its object is destroyed, so this shows that the cloud is gone
    // and not merely off the list.
    EXPECT_FALSE(first);
    EXPECT_TRUE(clouds->clouds.empty());
    cart->state = State::Built;
    // The cart is still ready, as leaving the map did not restart its wait, so one frame brings a
    // new cloud.
    RunFrames();
    ASSERT_EQ(clouds->clouds.size(), 1u);
    const Ref<UIBusinessCloud> cloud = clouds->clouds[0];

    // Without a store icon, a copy of the coin flies to the currency bar.
    SetCoins(0);
    // Taken before the action, because the cloud is soon destroyed and its fields cannot be
    // reached after that.
    const auto counterParent = cloud->currencyParent->Parent();
    const size_t before = counterParent->Children().size();
    cloud->Action();
    EXPECT_EQ(GameController::Instance()->GetCoins(), 40);
    EXPECT_EQ(counterParent->Children().size(), before + 1);
    RunFrames(2);
    // The cloud is gone after two frames, but the flying coin hangs under the counter's parent and
    // outlives it. The child count returns to its old value once the flight is over.
    EXPECT_FALSE(cloud);
    EXPECT_TRUE(clouds->clouds.empty());
    RunSeconds(1.2);
    EXPECT_EQ(counterParent->Children().size(), before);
}

TEST_F(BusinessMapTest, ACloudWithAStoreIconSendsNothingFlying)
{
    const Ref<UIBusinessCloudManager> clouds = Part("BusinessClouds")->GetComponent<UIBusinessCloudManager>();
    const auto well = std::make_shared<LivesTimedActionBusiness>();
    // The heart sprite passed last becomes the store icon, which the cloud shows as it is.
    well->Init("HotDogBus", {60}, 1, 0, BusinessItem::BuildType::Big, State::Built, SoftCurrencyType::Coins,
               BusinessItem::Type::Fun, engine::Assets::Load<engine::Sprite>("ui/icons#heart"));
    Building(well);
    manager->items = {well};
    RunFrames(2);
    ASSERT_EQ(clouds->clouds.size(), 1u);
    const Ref<UIBusinessCloud> cloud = clouds->clouds[0];
    EXPECT_EQ(cloud->Icon->GetSprite(), well->storeIcon);
    const auto counterParent = cloud->currencyParent->Parent();
    const size_t before = counterParent->Children().size();
    // One heart less makes room for the reward; with full hearts the action would end in the
    // notice instead.
    GameController::GetProgress().Hearts -= 1;
    cloud->Action();
    // Counted right after the action, the same moment at which the coin's copy is found in the
    // test before.
    EXPECT_EQ(counterParent->Children().size(), before);
}

TEST_F(BusinessMapTest, ACloudWhoseTextFailsStillGoesWithItsBusiness)
{
    const Ref<UIBusinessCloudManager> clouds = Part("BusinessClouds")->GetComponent<UIBusinessCloudManager>();
    const auto swing = std::make_shared<DailyActionBusiness>();
    swing->Init("HotDogBus", 1, 0, 1, BusinessItem::BuildType::Big, State::Built, SoftCurrencyType::Coins,
                BusinessItem::Type::Fun);
    Building(swing);
    manager->items = {swing};
    RunFrames();
    // This plain daily kind throws when asked for its cloud text, and the error comes up in the
    // frame just run. It is declared here as expected.
    ExpectError("not implemented");
    // The cloud must be listed although its text failed. Off the list, the manager could not find
    // it again and it would stay on the map after its business had gone.
    ASSERT_EQ(clouds->clouds.size(), 1u);
    const Ref<UIBusinessCloud> cloud = clouds->clouds[0];

    swing->state = State::AvailableFree;
    RunFrames(2);
    EXPECT_FALSE(cloud);
    EXPECT_TRUE(clouds->clouds.empty());
}

} // namespace
