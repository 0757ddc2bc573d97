/*
 * Exercises the business items themselves, apart from the map and the store: timed and daily
 * kinds, the lives and advertisement kinds, the factory and the settings asset. The tests move the
 * shared clock forward with Pass, use an item through calls such as Build, Action or CloudAction,
 * and read the outcome from its fields and from the player's coins or hearts. Clock and balance
 * are global, so the coins are set before they are counted and start times are compared with the
 * current time.
 */
#include "core/DateTimeUtils.h"
#include "engine/assets/Assets.h"
#include "engine/data/Clock.h"
#include "engine/graphics/Sprite.h"
#include "shop/ads/AdvertisementManager.h"
#include "support/PlayerTest.h"
#include "town/business/BuildManager.h"
#include "town/business/BusinessFabrica.h"
#include "town/business/BusinessNodes.h"
#include "town/business/BusinessSettings.h"
#include "town/business/DailyBusinessItems.h"
#include "town/business/TimedBusinessItems.h"
#include "town/upgrades/UpgradableItemWithConditions.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/UIMainController.h"

using namespace Business;
using engine::Clock;
using engine::TimeSpan;
using State = BusinessItem::State;

namespace {

// Moves the clock instead of sleeping, so a ten-minute period passes at once. No frame is run
// here, so the items have to work out their readiness from the clock when they are asked.
void Pass(int seconds)
{
    Clock::Jump(TimeSpan::FromSeconds(seconds));
}

class BusinessItemTest : public PlayerTest {
protected:
    // Spends the whole balance and then adds the wanted amount, so the result does not depend on
    // what the player held. From 50 coins, SetCoins(299) takes 50 and adds 299.
    static void SetCoins(int coins)
    {
        Game().TrySubstractCurrency(Game().GetCoins(), SoftCurrencyType::Coins, true);
        Game().AddCurrency(coins, SoftCurrencyType::Coins, true);
    }

    // Two levels: level 0 pays 40 after 600 seconds, level 1 pays 90 after 900, and the price is
    // 300. The start time is not set here, so a test that needs a known wait must call Build or
    // set startTime itself.
    static std::shared_ptr<TimedCurrencyBusiness> Bakery(State state = State::Built)
    {
        const auto bakery = std::make_shared<TimedCurrencyBusiness>();
        bakery->Init("Bakery", {40, 90}, {600, 900}, 2, 300, BusinessItem::BuildType::Big, state,
                     SoftCurrencyType::Coins, SoftCurrencyType::Coins, BusinessItem::Type::Food);
        return bakery;
    }

    // Pays 25 a use, up to maxCount uses a day. It is made already built, so a test can use it
    // without paying for it first.
    static std::shared_ptr<DailyCurrencyBusiness> Stall(int maxCount)
    {
        const auto stall = std::make_shared<DailyCurrencyBusiness>();
        stall->Init("Stall", {25}, 1, 100, maxCount, BusinessItem::BuildType::Small, State::Built,
                    SoftCurrencyType::Coins, SoftCurrencyType::Coins, BusinessItem::Type::Store);
        return stall;
    }
};

TEST_F(BusinessItemTest, ATimedBusinessIsReadyOnePeriodAfterItWasBuilt)
{
    // AvailableFree lets Build succeed whatever the balance is, so no coins are set up here.
    const auto bakery = Bakery(State::AvailableFree);
    EXPECT_FALSE(bakery->Ready());
    ASSERT_TRUE(bakery->Build());
    EXPECT_EQ(bakery->startTime, DateTimeUtils::GetCurrentTime());
    // 599 of the 600 seconds leave 1, and the item is ready at exactly 600. Five seconds later the
    // remainder is -5: GetLeftTime is not held at zero, so callers must expect negative values.
    Pass(599);
    EXPECT_FALSE(bakery->Ready());
    EXPECT_EQ(bakery->GetLeftTime(), 1);
    Pass(1);
    EXPECT_TRUE(bakery->Ready());
    Pass(5);
    EXPECT_EQ(bakery->GetLeftTime(), -5);

    // A higher level waits longer.
    bakery->level = 1;
    // 605 seconds have passed, enough for the 600 of level 0 but not for the 900 of level 1. The
    // period is looked up by the current level, not fixed when the wait began.
    EXPECT_FALSE(bakery->Ready());
    EXPECT_EQ(bakery->GetTime(), 900);
}

TEST_F(BusinessItemTest, BuildingChargesOnlyWhatIsNotBoughtYet)
{
    const auto bakery = Bakery(State::Available);
    // One coin short of the price, Build must return false and leave both the state and the
    // balance as they were.
    SetCoins(299);
    EXPECT_FALSE(bakery->Build());
    EXPECT_EQ(bakery->state, State::Available);
    EXPECT_EQ(Game().GetCoins(), 299);

    SetCoins(300);
    EXPECT_TRUE(bakery->Build());
    EXPECT_EQ(bakery->state, State::Built);
    EXPECT_EQ(Game().GetCoins(), 0);

    // Removed, it is free to build again.
    bakery->Remove();
    EXPECT_EQ(bakery->state, State::AvailableFree);
    // -1 means that the item stands in no zone.
    EXPECT_EQ(bakery->buildZoneID, -1);
    EXPECT_TRUE(bakery->IsBought());
    // The balance is 0 by now, so this second Build can succeed only because the item has already
    // been bought.
    EXPECT_TRUE(bakery->Build());
    EXPECT_EQ(Game().GetCoins(), 0);

    for (const auto [state, bought] : {std::pair{State::Locked, false},
                                       {State::Available, false},
                                       {State::AvailableFree, true},
                                       {State::Built, true},
                                       {State::Gift, true}}) {
        bakery->state = state;
        EXPECT_EQ(bakery->IsBought(), bought) << engine::EnumName(state);
    }
}

TEST_F(BusinessItemTest, IncomeIsCollectedOnlyWhenReadyAndStartsTheNextPeriod)
{
    const auto bakery = Bakery();
    // Bakery() skips Build, so the wait is started by hand. The cloud flag is set by hand too, to
    // see when collecting clears it.
    bakery->startTime = DateTimeUtils::GetCurrentTime();
    bakery->SetActiveCloud(true);
    SetCoins(10);
    EXPECT_EQ(bakery->GetCloudInfo(), "Not ready!");
    // Too early, the call must change nothing: the 10 coins stay 10 and the cloud stays up for a
    // later try.
    bakery->CloudAction();
    EXPECT_EQ(Game().GetCoins(), 10);
    EXPECT_TRUE(bakery->ActiveCloud());

    Pass(600);
    EXPECT_EQ(bakery->GetCloudInfo(), "40");
    // Adds the 40 of level 0 to the 10 held, drops the cloud and sets startTime to now, so the
    // full 600 seconds have to pass again.
    bakery->CloudAction();
    EXPECT_EQ(Game().GetCoins(), 50);
    EXPECT_FALSE(bakery->ActiveCloud());
    EXPECT_EQ(bakery->startTime, DateTimeUtils::GetCurrentTime());
    EXPECT_FALSE(bakery->Ready());

    // The store's button collects the same way.
    Pass(600);
    bakery->Action();
    EXPECT_EQ(Game().GetCoins(), 90);
}

TEST_F(BusinessItemTest, ADailyBusinessCountsItsUsesByTheDayOfTheMonth)
{
    // With a limit of 0 the uses are spent from the start.
    EXPECT_FALSE(Stall(0)->Ready());

    const auto stall = Stall(2);
    SetCoins(0);
    // Three tries against a limit of 2: the third neither pays nor counts, so the coins stop at 2
    // times 25 and the counter at 2.
    for (int use = 0; use < 3; ++use)
        stall->Action();
    EXPECT_EQ(Game().GetCoins(), 50);
    EXPECT_EQ(stall->counter, 2);
    EXPECT_FALSE(stall->Ready());
    EXPECT_EQ(stall->GetCloudInfo(), "Not ready!");

    Pass(DateTimeUtils::SECONDS_IN_DAY);
    // A new day gives both uses back. The two CloudAction calls below spend them again, which the
    // month-long step at the end relies on.
    EXPECT_TRUE(stall->Ready());
    EXPECT_EQ(stall->counter, 0);
    EXPECT_EQ(stall->GetCloudInfo(), "25");
    stall->CloudAction();
    stall->CloudAction();
    EXPECT_FALSE(stall->Ready());

    // Only the day of the month counts: a month later it is still used up.
    const int day = Clock::LocalNow().Day();
    // Ready is not asked on the days between. Asking on another day would give the uses back, as
    // seen above, and the last check would fail. The test comes after the step because the day
    // equals itself at the start.
    do
        Pass(DateTimeUtils::SECONDS_IN_DAY);
    while (Clock::LocalNow().Day() != day);
    EXPECT_FALSE(stall->Ready());
}

TEST_F(BusinessItemTest, UpgradeTellsItsSubscribersBelowTheLastLevelOnly)
{
    const auto bakery = Bakery();
    int told = 0;
    bakery->onUpgrade.Add([&] { ++told; });
    bakery->Upgrade();
    EXPECT_EQ(told, 1);
    // Upgrade tells its subscribers but does not raise the level itself.
    EXPECT_EQ(bakery->level, 0);
    // With two levels, 1 is the last index, so there is nothing left to announce.
    bakery->level = 1;
    bakery->Upgrade();
    EXPECT_EQ(told, 1);
}

TEST_F(BusinessItemTest, TheCurrentUpgradeIsTheOneOfTheLevel)
{
    const auto bakery = Bakery();
    const auto first = std::make_shared<UpgradableItemWithConditions>();
    // progress is the number of steps the level needs; currentProgress is the number done.
    first->upgrade.progress = 2;
    bakery->upgrades = {first};
    EXPECT_EQ(bakery->GetCurrentUpgradeItem(), first);
    bakery->level = 1;
    // The list has a single entry, so level 1 lies past its end. The answer is null and callers
    // have to check for it.
    EXPECT_EQ(bakery->GetCurrentUpgradeItem(), nullptr);

    bakery->level = 0;
    int bought = 0;
    bakery->onBuyProgress.Add([&] { ++bought; });
    SetCoins(100);
    // 60 of the 100 coins pay for one step: progress goes to 1 of 2 and 40 coins remain.
    bakery->IncreaseProgressByBuy({SoftCurrencyType::Coins, 60});
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(first->upgrade.currentProgress, 1);
    EXPECT_EQ(Game().GetCoins(), 40);
    // 40 coins do not cover another 60, so neither the event nor the balance may move.
    bakery->IncreaseProgressByBuy({SoftCurrencyType::Coins, 60});
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Game().GetCoins(), 40);
}

TEST_F(BusinessItemTest, PlayingAnUpgradeLevelMakesItTheManagersCurrentBusiness)
{
    // The soft reset supplies the build manager that is read below.
    Game().SoftReset();
    const auto bakery = Bakery();
    const auto first = std::make_shared<UpgradableItemWithConditions>();
    first->upgrade.progress = 1;
    bakery->upgrades = {first};
    bakery->IncreaseProgressByPlay();
    EXPECT_EQ(Game().BuildManager()->currentBusinessItem, bakery);
    EXPECT_FALSE(bakery->onPlay);
}

TEST_F(BusinessItemTest, TheLivesBusinessGivesAHeartUnlessTheHeartsAreFull)
{
    const auto well = std::make_shared<LivesTimedActionBusiness>();
    well->Init("Well", {300}, 1, 0, BusinessItem::BuildType::Small, State::Built, SoftCurrencyType::Coins,
               BusinessItem::Type::Fun, nullptr);
    EXPECT_EQ(well->GetCloudInfo(), "");
    // The hearts are full at this point, so the use has to end in the notice window.
    ASSERT_TRUE(Game().IsHeartsLimitReached());
    well->Action();
    const auto notice =
        UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId);
    EXPECT_TRUE(notice->IsWindowVisible());

    const int hearts = GameController::GetProgress().Hearts;
    // Two short of the start leaves room for one heart without reaching the old number: from 5,
    // say, 3 go in and 4 must come out.
    GameController::GetProgress().Hearts = hearts - 2;
    well->SetActiveCloud(true);
    // These ten seconds tell a startTime written by the coming use from one written by the refused
    // use before.
    Pass(10);
    well->CloudAction();
    EXPECT_EQ(GameController::GetProgress().Hearts, hearts - 1);
    EXPECT_EQ(well->startTime, DateTimeUtils::GetCurrentTime());
    EXPECT_FALSE(well->ActiveCloud());
}

TEST_F(BusinessItemTest, TheUnmadeDailyActionsFailAfterCountingTheUse)
{
    DailyActionBusiness plain;
    plain.Init("Swing", 1, 0, 1, BusinessItem::BuildType::Small, State::Built, SoftCurrencyType::Coins,
               BusinessItem::Type::Fun);
    EXPECT_THROW(plain.Action(), engine::Error);
    EXPECT_THROW(plain.CloudAction(), engine::Error);
    EXPECT_THROW(plain.GetCloudInfo(), engine::Error);

    RouletteDailyActionBusiness wheel;
    wheel.Init("Wheel", 1, 0, 1, BusinessItem::BuildType::Small, State::Built, SoftCurrencyType::Coins,
               BusinessItem::Type::Fun);
    EXPECT_EQ(wheel.GetCloudInfo(), "Ready");
    EXPECT_THROW(wheel.Action(), engine::Error);
    // Setting the counter to the limit of 1 by hand puts the wheel in its used-up state.
    wheel.counter = 1;
    EXPECT_EQ(wheel.GetCloudInfo(), "NotReady");
}

TEST_F(BusinessItemTest, AnAdvertisementBusinessWaitsForAnAdvertisement)
{
    const auto kiosk = std::make_shared<AdsTimedActionBusiness>();
    kiosk->Init("Kiosk", {60}, 1, 0, BusinessItem::BuildType::Small, State::Available, SoftCurrencyType::Coins,
                BusinessItem::Type::Fun, nullptr);
    EXPECT_FALSE(kiosk->Ready());
    kiosk->state = State::Built;
    // With a start time of 0 the 60 seconds are long over, so time is not what holds the kiosk
    // back.
    kiosk->startTime = 0;
    // No advertisement is ever ready here, however long ago its last use was.
    EXPECT_FALSE(kiosk->Ready());
    EXPECT_EQ(kiosk->GetCloudInfo(), "Not ready!");
    // A use that cannot happen must leave startTime alone, or the player would wait for nothing.
    kiosk->Action();
    EXPECT_EQ(kiosk->startTime, 0);
}

TEST_F(BusinessItemTest, AWatchedAdvertisementStartsTheNextPeriodOnce)
{
    const auto kiosk = std::make_shared<AdsTimedActionBusiness>();
    kiosk->Init("Kiosk", {60}, 1, 0, BusinessItem::BuildType::Small, State::Built, SoftCurrencyType::Coins,
                BusinessItem::Type::Fun, nullptr);
    const auto ads = AdvertisementManager::Instance();
    ASSERT_TRUE(ads);
    kiosk->SetActiveCloud(true);

    // After a refusal the kiosk must not be listening, so the reward raised next leaves its cloud
    // up.
    kiosk->OnAccepted({PopupCallbackType::Denied, {}}, "Business_tab");
    ads->OnRewardComplete.Raise(PlayType::OnScene);
    EXPECT_TRUE(kiosk->ActiveCloud());

    // Without a network the forced video counts as watched at once.
    kiosk->OnAccepted({PopupCallbackType::Accepted, {}}, "Business_tab");
    EXPECT_EQ(ads->playType, PlayType::OnScene);
    EXPECT_EQ(kiosk->startTime, DateTimeUtils::GetCurrentTime());
    EXPECT_FALSE(kiosk->ActiveCloud());

    // It listens for one advertisement only.
    Pass(30);
    // The listener must be gone after the first reward. If it were still there, this second one
    // would move startTime forward by 30 seconds to now.
    ads->OnRewardComplete.Raise(PlayType::OnScene);
    EXPECT_EQ(kiosk->startTime, DateTimeUtils::GetCurrentTime() - 30);
}

TEST_F(BusinessItemTest, TheFactoryMakesEachKindByNumber)
{
    using Kind = BusinessFabrica::BusinessType;
    // The casts accept derived classes as well, and give null for an unrelated type or a null
    // item.
    EXPECT_TRUE(std::dynamic_pointer_cast<TimedActionBusiness>(BusinessFabrica::GetBusinessItem(Kind::TimedAction)));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<TimedCurrencyBusiness>(BusinessFabrica::GetBusinessItem(Kind::TimedCurrency)));
    EXPECT_TRUE(std::dynamic_pointer_cast<DailyActionBusiness>(BusinessFabrica::GetBusinessItem(Kind::DailyAction)));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<DailyCurrencyBusiness>(BusinessFabrica::GetBusinessItem(Kind::DailyCurrency)));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<AdsTimedActionBusiness>(BusinessFabrica::GetBusinessItem(Kind::AdsTimedAction)));
    // Numbers on either side of the known kinds give null instead of throwing.
    EXPECT_EQ(BusinessFabrica::GetBusinessItem(static_cast<Kind>(5)), nullptr);
    EXPECT_EQ(BusinessFabrica::GetBusinessItem(static_cast<Kind>(-1)), nullptr);
}

TEST_F(BusinessItemTest, TheSettingsMakeABusinessForEachNodeInOrder)
{
    // Some fields are left out so that their defaults can be checked: the two names on the
    // settings themselves, and the sprite of Stall, whose storeIcon ends up null.
    AddAsset("BusinessTest.asset", R"({"type": "BusinessSettings", "businessList": [
        {"type": "TimedCurrencyBusinessNode", "businessName": "Bakery", "maxLvl": 2, "price": 300, "time": [600, 900],
         "incomeCurrencyType": "Coins", "income": [40, 90], "state": "Available",
         "upgrades": [{"type": "UpgradableItemWithConditions", "upgrade": {"progress": 3}}]},
        {"type": "LivesTimedActionBusinessNode", "businessName": "Well", "maxLvl": 1, "time": [300],
         "buildType": "Small", "businessType": "Fun", "overrideSprite": "ui/icons#heart"},
        {"type": "DailyCurrencyBusinessNode", "businessName": "Stall", "maxLvl": 1, "maxCount": 3, "income": [25],
         "currencyType": "Stars"}
    ]})");
    const auto settings = engine::Assets::Load<BusinessSettings>("BusinessTest");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->buildingFUEName, "HotDogBus");
    EXPECT_EQ(settings->questIDToUnlockBusiness, "Tut7StartNewDay");

    std::vector<std::shared_ptr<BusinessItem>> items;
    // Fills the vector with one item for each node, in list order, so the checks below can fetch
    // them by index.
    settings->SetBusinessItems(items);
    ASSERT_EQ(items.size(), 3u);

    const auto bakery = std::dynamic_pointer_cast<TimedCurrencyBusiness>(items[0]);
    ASSERT_TRUE(bakery);
    EXPECT_EQ(bakery->name, "Bakery");
    EXPECT_EQ(bakery->price, 300);
    EXPECT_EQ(bakery->state, State::Available);
    EXPECT_EQ(bakery->income, (std::vector{40, 90}));
    EXPECT_EQ(bakery->currencyType, SoftCurrencyType::Coins);
    // The node and the business share their upgrades.
    ASSERT_EQ(bakery->upgrades.size(), 1u);
    // The pointers are compared, not the contents: with one shared object, progress made on the
    // item also shows in the loaded settings.
    EXPECT_EQ(bakery->upgrades[0], std::static_pointer_cast<BusinessNode>(settings->businessList[0])->upgrades[0]);

    const auto well = std::dynamic_pointer_cast<LivesTimedActionBusiness>(items[1]);
    ASSERT_TRUE(well);
    EXPECT_EQ(well->buildType, BusinessItem::BuildType::Small);
    EXPECT_EQ(well->type, BusinessItem::Type::Fun);
    ASSERT_TRUE(well->storeIcon);
    // The part of overrideSprite after the # picks one sprite by name from ui/icons.
    EXPECT_EQ(well->storeIcon->Name(), "heart");

    const auto stall = std::dynamic_pointer_cast<DailyCurrencyBusiness>(items[2]);
    ASSERT_TRUE(stall);
    EXPECT_EQ(stall->maxCount, 3);
    EXPECT_EQ(stall->currencyType, SoftCurrencyType::Stars);
    EXPECT_EQ(stall->storeIcon, nullptr);
}

} // namespace
