// Rewards and prices of the town killed with SIGKILL before each of the steps by which they write to the disk: what is
// paid and what says so reach the disk together, so that a kill keeps both or neither.

#include "core/DateTimeUtils.h"
#include "engine/data/KeyValueStore.h"
#include "game/settings/GameSettings.h"
#include "match3/level/LevelLoadController.h"
#include "player/StorageController.h"
#include "player/boosters/BoostersSettings.h"
#include "player/gifts/GiftsPack.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "quests/Quest.h"
#include "social/inbox/UINotificationsPanel.h"
#include "social/lives/UIMoreLivesPopUp.h"
#include "social/mail/MailManager.h"
#include "social/mail/UIMailObject.h"
#include "social/mail/UIMailPopup.h"
#include "support/KilledChild.h"
#include "support/TownTest.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "town/buildings/UISpeedUpPopup.h"

using namespace engine;

namespace {

// Each test puts a known state on the disk, reads its baselines back from there, and gives
// KillBeforeEachDiskCall an action and a check. The check looks on the disk for one sign that the
// reward or price was recorded and expects the amounts to agree with it, whichever step the kill
// came before. The closing expectation counts the runs that had the sign: if no run had it, every
// check would have expected no change and the test would prove nothing.
class KilledRewardsTest : public TownTest {
protected:
    /// The save on the disk.
    static std::shared_ptr<SaveUserData> Saved()
    {
        LocalStorage& local = GlobalStorageController::Instance().LocalStorage;
        // Clearing has to come before the read: the checks need what a killed run left on the
        // disk, not a save this process already holds.
        local.ClearSave();
        return local.GetLocalSaves();
    }
    static int SavedCoins() { return Saved()->progressData.GetCurrency(SoftCurrencyType::Coins); }
    /// The game's state back on the disk, for the next run.
    static void PutBack() { StorageController::Instance()->SaveAll(true); }
};

TEST_F(KilledRewardsTest, ABoostersUnlockGiftAndItsMarkReachTheDiskTogether)
{
    const BoosterType spoon = BoosterType::WoodenSpoon;
    // The mark carries the booster's number, so each booster type has a mark of its own.
    const std::string mark = "newbiebbb_" + std::to_string(static_cast<int>(spoon));
    ReachLevel(game->BoostersSettings()->GetBoosterMinMatch3Level(spoon));
    Match3Engine::LevelLoadController::SetMatch3Type(Match3Type::Default);
    PutBack();
    // Read after PutBack and through Saved, so the baseline comes from the same place as the value
    // each check compares with it.
    const int spoons = Saved()->progressData.GetBooster(spoon);
    int marked = 0;
    killed_child::KillBeforeEachDiskCall(
        [&] {
            screen->TryOpenUnlockBoosterPopup();
            RunSeconds(1.5);
            UIMainController::Instance()->CloseAllWindowByEscape();
            RunSeconds(3);
            // Writes whatever the popup left unsaved, which also adds disk steps after the gift
            // was given for the kill to land on.
            StorageController::Instance()->SaveAll();
        },
        [&](int step) {
            const auto save = Saved();
            // The store in this process does not know what the killed run wrote, so it is read
            // again before the mark is looked up.
            KeyValueStore::Reload();
            // The mark counts wherever it was kept, in the key-value store or in the save's own
            // list of gifts given once.
            const bool given =
                KeyValueStore::GetInt(mark) == 1 || std::ranges::count(save->progressData.GivenOnceGifts, mark) > 0;
            marked += given;
            // Fails both ways round: a mark without spoons gives 0 against 3, and spoons without a
            // mark give 3 against 0.
            EXPECT_EQ(save->progressData.GetBooster(spoon) - spoons, given ? 3 : 0)
                << "killed before disk call " << step;
            // A mark left in the store would make the next check take the gift as given, even for
            // a run killed before it paid.
            KeyValueStore::DeleteKey(mark);
            KeyValueStore::Save();
            PutBack();
        });
    // At least two runs must have been killed after the mark was written, so the paid side of the
    // check is exercised too.
    EXPECT_GT(marked, 1);
}

TEST_F(KilledRewardsTest, ALettersGiftsArePaidInTheSaveThatTakesItOutOfTheQueue)
{
    const auto letters = MailManager::CreateInstance(true);
    // One letter makes the queue itself the sign: while its name is still in the save, its gifts
    // must not have been paid.
    letters->mails = {"UpdateApp"};
    PutBack();
    const int coins = SavedCoins();
    int taken = 0;
    killed_child::KillBeforeEachDiskCall(
        [&] {
            screen->notificationsPanel->mailNotificationElement->OnGetMailButton();
            RunSeconds(1);
            // Something else saves while the letter is open.
            StorageController::Instance()->SaveAll();
            // The letter is acted on after the save above, so kills around that save must find it
            // queued and the coins unchanged.
            UIMainController::Instance()
                ->GetWindow<UIMailPopup>(UIConstants::POPUP_MAIL)
                ->source->OnActionButtonClick();
            RunSeconds(4);
            StorageController::Instance()->SaveAll();
        },
        [&](int step) {
            const auto save = Saved();
            const bool queued = std::ranges::count(save->mailData.mails, "UpdateApp") > 0;
            taken += !queued;
            // The letter is worth 100 coins: 0 more while it is queued, 100 more once it is gone.
            EXPECT_EQ(save->progressData.GetCurrency(SoftCurrencyType::Coins) - coins, queued ? 0 : 100)
                << "killed before disk call " << step;
            PutBack();
        });
    EXPECT_GT(taken, 1);
}

TEST_F(KilledRewardsTest, TheFirstFacebookLoginsCoinsComeInTheSaveThatMarksIt)
{
    ReachLevel(60);
    PutBack();
    const int coins = SavedCoins();
    const int reward = game->GameSettings()->facebook_login_reward_coins;
    // With a reward of zero both outcomes would look the same, and the check could not tell a lost
    // payment from a kept one.
    ASSERT_GT(reward, 0);
    int marked = 0;
    killed_child::KillBeforeEachDiskCall(
        [&] {
            game->OnFbLogin(true);
            RunSeconds(1);
            // Saves while the login's popup may still be open; the coins and the login mark must
            // already agree here, not just after the popup closes and the second save runs.
            StorageController::Instance()->SaveAll();
            UIMainController::Instance()->CloseAllWindowByEscape();
            RunSeconds(4);
            StorageController::Instance()->SaveAll();
        },
        [&](int step) {
            const auto save = Saved();
            const bool loggedIn = save->progressData.EverLoginToFacebook;
            marked += loggedIn;
            EXPECT_EQ(save->progressData.GetCurrency(SoftCurrencyType::Coins) - coins, loggedIn ? reward : 0)
                << "killed before disk call " << step;
            PutBack();
        });
    EXPECT_GT(marked, 1);
}

TEST_F(KilledRewardsTest, APackWhoseLivesComeFirstPaysAllItsGiftsInOneSave)
{
    // The lives save as they are paid; the coins and the bomb after them do not.
    AddAsset("HeartsFirst.asset", R"({"type": "GiftsPack", "giftsName": "HeartsFirst", "giftList": [
        {"type": "LivesGiftNode", "rewardType": "OneLiveRefill", "value": 2},
        {"type": "CurrencyGiftNode", "rewardType": "Coins", "valueType": "Coins", "value": 100},
        {"type": "BoosterGiftNode", "rewardType": "Bomb_Stripped", "valueType": "Bomb_H", "value": 1}]})");
    const auto pack = Assets::Load<GiftsPack>("HeartsFirst");
    // One heart leaves room for the pack's two, so the gain shows in full: 1 + 2 = 3.
    Progress().Hearts = 1;
    PutBack();
    const auto before = Saved();
    const int hearts = before->progressData.Hearts, coins = before->progressData.GetCurrency(SoftCurrencyType::Coins),
              bombs = before->progressData.GetBooster(BoosterType::Bomb_H);
    int paid = 0;
    killed_child::KillBeforeEachDiskCall(
        [&] { pack->ApplyAllGifts(); },
        [&](int step) {
            const auto save = Saved();
            ProgressData& saved = save->progressData;
            // Lives are the first gift in the list, so once they are on the disk the 100 coins and
            // the bomb must be there with them.
            const bool lives = saved.Hearts > hearts;
            paid += lives;
            EXPECT_EQ(saved.Hearts - hearts, lives ? 2 : 0) << "killed before disk call " << step;
            EXPECT_EQ(saved.GetCurrency(SoftCurrencyType::Coins) - coins, lives ? 100 : 0)
                << "killed before disk call " << step;
            EXPECT_EQ(saved.GetBooster(BoosterType::Bomb_H) - bombs, lives ? 1 : 0)
                << "killed before disk call " << step;
            PutBack();
        });
    EXPECT_GT(paid, 0);
}

TEST_F(KilledRewardsTest, ASpeedUpsPriceGoesInTheSaveThatEndsTheTimer)
{
    const auto hall = game->Locations()->GetBuildingByName("TownHall");
    const auto quest = std::make_shared<Quest>();
    quest->Id = "Q1";
    quest->TimedBuilding = "TownHall";
    quest->DurationTotal = quest->Duration = 8 * 3600;
    quest->TimerActive = true;
    // Two of the eight hours are left, which makes the timer one that can still be sped up.
    quest->EndTime = DateTimeUtils::GetCurrentTime() + 2 * 3600;
    hall->ChangeProgressSkin("TownHall_Scaffold");
    hall->StartTimedBuild(quest);
    RunSeconds(0.3);
    PutBack();
    const int coins = SavedCoins();
    // Gives the hall's saved state, or a default State when the save has no record of the
    // building.
    const auto record = [](const SaveUserData& save) {
        const auto& buildings = save.buildingData.buildings;
        const auto found = std::ranges::find(buildings, "TownHall", &BuildingData::SBuilding::Name);
        return found == buildings.end() ? Building::State{} : found->State;
    };
    int paid = 0;
    killed_child::KillBeforeEachDiskCall(
        [&] {
            const auto popup = UIMainController::Instance()->GetWindow<UISpeedUpPopup>(UIConstants::POPUP_SPEED_UP);
            popup->OpenPopup({}, quest);
            RunSeconds(0.5);
            popup->OnAcceptButtonClick();
            RunSeconds(1);
        },
        [&](int step) {
            const auto save = Saved();
            const bool done = record(*save) == Building::State::WaitingForButton;
            paid += done;
            // Subtracted the other way round from the rewards, since coins go out here: ending the
            // timer costs 100, and a kill before that must leave the balance whole.
            EXPECT_EQ(coins - save->progressData.GetCurrency(SoftCurrencyType::Coins), done ? 100 : 0)
                << "killed before disk call " << step;
            PutBack();
        });
    EXPECT_GT(paid, 0);
}

TEST_F(KilledRewardsTest, LivesBoughtWithCoinsComeInTheSaveThatTakesTheirPrice)
{
    // Leaves exactly one heart, so a purchase that fills them up goes from 1 to 5.
    while (game->GetHearts() > 1)
        game->RemoveOneHeart();
    PutBack();
    const int coins = SavedCoins();
    const int price = game->GameSettings()->oneHeartPrice;
    // Without enough coins the purchase could not go through and no run would count as bought.
    ASSERT_GE(coins, price);
    int bought = 0;
    killed_child::KillBeforeEachDiskCall(
        [&] {
            const auto popup = UIMainController::Instance()->GetWindow<UIMoreLivesPopUp>(UIConstants::POPUP_MORE_LIVES);
            popup->OpenPopup({}, false);
            RunSeconds(1);
            popup->OnClickBuyMoreLivesButton();
            RunSeconds(1);
            StorageController::Instance()->SaveAll();
        },
        [&](int step) {
            const auto save = Saved();
            const bool paid = save->progressData.Hearts == 5;
            bought += paid;
            // Rules out a half-filled save: 3 hearts, for instance, would count as unpaid and fail
            // against 1.
            EXPECT_EQ(save->progressData.Hearts, paid ? 5 : 1) << "killed before disk call " << step;
            EXPECT_EQ(coins - save->progressData.GetCurrency(SoftCurrencyType::Coins), paid ? price : 0)
                << "killed before disk call " << step;
            PutBack();
        });
    EXPECT_GT(bought, 0);
}

} // namespace
