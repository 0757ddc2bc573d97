/*
 * Follows a reward from JSON to the player: lists are parsed, granted, labelled and sorted, and
 * gift packs either grant their whole list or draw one entry by weight. Effects are read back from
 * the game's counters, the inbox and the open scenes, so a test sets or notes a starting value
 * before it grants anything. The random draws are checked twice, by their proportions and by how
 * far they move the saved random state. The last test compares the game's own booster settings
 * with the list of kinds.
 */
#include "player/rewards/Rewards.h"

#include "content/localization/Language.h"
#include "core/RandFuncs.h"
#include "engine/data/Format.h"
#include "player/boosters/BoostersSettings.h"
#include "player/boosters/LevelBoostersSettingsPack.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/WeightedGiftsPack.h"
#include "player/rewards/RewardsList.h"
#include "player/rewards/ShopBaseRewardComparer.h"
#include "social/inbox/RequestsManager.h"
#include "support/PlayerTest.h"

using namespace engine;

namespace {

class RewardsTest : public PlayerTest {
protected:
    static RewardsList List(const char* json) { return RewardsList(Json::Parse(json)); }
    static size_t InboxSize() { return RequestsManager::Instance()->requestsToSave.size(); }
};

TEST_F(RewardsTest, AListFromAnOfferGrantsEachKind)
{
    // Coins are compared with this starting amount, while Hearts is set one below the 5 at which a
    // life is refused, so only one life can fit.
    const int coins = Game().GetCoins();
    Progress().Hearts = 4;
    // An id may be a name or a number (7 gives WoodenSpoon), and an amount may be a text.
    // Timed_rainbow counts minutes, 30 * 60 = 1800 seconds, but Timed_Lives counts seconds, so 90
    // stays 90.
    List(R"([{"id": "timed_rainbow", "amount": "30"}, {"id": 7, "amount": 2}, {"id": "Timed_Lives", "amount": 90},
             {"id": "Bomb_FishFly", "amount": 5}, {"id": "RandomCoins", "amount": 40}, {"id": "OneLiveRefill", "amount": 3}])")
        .ReceiveAllRewards();
    EXPECT_EQ(Game().GetInfinityTimedBoosterTimeLeft(1), 1800);
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::WoodenSpoon), 2);
    EXPECT_EQ(Game().GetInfinityLivesTimeLeft(), 90);
    // RandomCoins brings 40 of the 45; the other 5 equal the amount of the Bomb_FishFly entry.
    EXPECT_EQ(Game().GetCoins(), coins + 45);
    EXPECT_EQ(Game().GetHearts(), 5);
    // Three lives were granted with room for one heart, which leaves 3 - 1 = 2 for the inbox.
    EXPECT_EQ(InboxSize(), 2u);

    // An unknown name or an amount that is no number throws instead of being skipped, whereas a
    // list without coins just gives an empty result.
    EXPECT_THROW(List(R"([{"id": "Cake", "amount": 1}])"), Error);
    EXPECT_THROW(List(R"([{"id": "Coins", "amount": "many"}])"), Error);
    EXPECT_FALSE(List(R"([{"id": "WoodenSpoon", "amount": 1}])").GetCoinsReward());
    // The Lives entry is what GetCoinsReward finds here, although the list has no Coins;
    // Timed_Lives before it is passed over.
    EXPECT_EQ(
        List(R"([{"id": "Timed_Lives", "amount": 1}, {"id": "Lives", "amount": 8}])").GetCoinsReward()->GetAmount(), 8);
}

TEST_F(RewardsTest, EveryKindHasItsLabelIconAndGlow)
{
    struct Case {
        RewardType type;
        int amount;
        const char* label;
    };
    // Bomb_FishFly is labelled with the letter x, the others with the sign ×, and an amount of 0
    // gives no label.
    for (const auto& [type, amount, label] : std::initializer_list<Case>{{RewardType::Bomb_FishFly, 5, "x5"},
                                                                         {RewardType::Coins, 0, ""},
                                                                         {RewardType::WoodenSpoon, 3, "×3"},
                                                                         {RewardType::CakeSpade, 0, ""},
                                                                         {RewardType::LivesRefill, 2, "×2"},
                                                                         {RewardType::RandomCoins, 40, "×40"}})
        EXPECT_EQ(BaseReward::CreateRewardByType(type, amount)->GetUIText(), label) << EnumName(type);

    // What offers, products and popups show must be there for every kind, the extra number included.
    std::vector<RewardType> types = EnumValues<RewardType>();
    // A value outside the enum must still produce a reward whose two prefabs exist, because the
    // loop below uses the result without a null check.
    types.push_back(static_cast<RewardType>(99));
    for (const RewardType type : types) {
        const auto reward = BaseReward::CreateRewardByType(type, 1);
        for (const std::string& view : {reward->GetUIPrefabName(), reward->GetUIPrefabNameLightEffect()})
            EXPECT_TRUE(ResourceManager::GetResource<SceneObject>("RewardPrefabs", view)) << view;
    }
    // The two names are built differently, Timed_Square against Timed_SquareBomb, so neither can
    // be derived from the other.
    EXPECT_EQ(TimedSquareBombReward(1).GetUIPrefabNameLightEffect(), "effect_Timed_Square");
    EXPECT_EQ(TimedSquareBombReward(1).GetUIPrefabNameSpecialOffers(), "Timed_SquareBomb");
}

TEST_F(RewardsTest, DurationsShowAsMinutesOrAsAllTheirHours)
{
    // Hours are whole and the rest is dropped: 90 minutes show as 1 hour. The lives reward takes
    // seconds, so 86400 / 3600 = 24 hours, not a day, and a negative duration shows nothing.
    const auto hours = [](int count) { return Format(Language::Get("TimerFormat.OnlyHours"), count); };
    EXPECT_EQ(TimedFishFlyReward(30).GetUIText(), Format(Language::Get("TimerFormat.OnlyMinutes"), 30));
    EXPECT_EQ(TimedFishFlyReward(90).GetUIText(), hours(1));
    EXPECT_EQ(UnlimitedLivesReward(86400).GetUIText(), hours(24));
    EXPECT_EQ(UnlimitedLivesReward(-1).GetUIText(), "");
}

TEST_F(RewardsTest, BoostersAreShownByRankAndCoinsLast)
{
    // Each amount is the place its entry should take after sorting, from Bomb_Rainbow at 1 to the
    // two Coins at 5 and 6, so checking that the amounts ascend checks the whole order.
    RewardsList list =
        List(R"([{"id": "Coins", "amount": 5}, {"id": "Timed_Lives", "amount": 3}, {"id": "WoodenSpoon", "amount": 2},
        {"id": "Coins", "amount": 6}, {"id": "CakeSpade", "amount": 4}, {"id": "Bomb_Rainbow", "amount": 1}])");
    ShopBaseRewardComparer::Sort(list.Rewards);
    EXPECT_TRUE(std::ranges::is_sorted(list.Rewards, {}, &BaseReward::GetAmount));
}

TEST_F(RewardsTest, APlainPackGrantsAllItsGiftsAndAWeightedOneDrawsOne)
{
    Game().AllGiftsPacks()->GetPack("StarTourPreWarmReward")->ApplyAllGifts();
    EXPECT_EQ(Game().GetInfinityLivesTimeLeft(), 900);
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::Bomb_Square), 1);
    EXPECT_FALSE(Game().AllGiftsPacks()->GetPack("unknown"));

    // The weights add up to 4, so Bomb_X is expected in 400 * 1 / 4 = 100 draws. The standard
    // deviation is about 8.7, which makes the tolerance of 30 about three and a half of them. A
    // weight of 0 must never be drawn.
    AddAsset("Lottery.asset", R"({"type": "WeightedGiftsPack", "giftList": [
        {"type": "WeightedBoosterGift", "valueType": "Bomb_X", "value": 1, "weight": 1},
        {"type": "WeightedBoosterGift", "valueType": "Bomb_V", "value": 1, "weight": 0},
        {"type": "WeightedInfinityBoosterGift", "valueType": "Timed_Square", "value": 1, "weight": 3}]})");
    const auto lottery = Assets::Load<WeightedGiftsPack>("Lottery");
    for (int i = 0; i < 400; ++i)
        lottery->ApplyAllGifts();
    const int rare = Game().GetBoosterCount(BoosterType::Bomb_X);
    EXPECT_NEAR(rare, 100, 30);
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::Bomb_V), 0);
    // Every draw that was not Bomb_X adds one minute to the same timer; with 100 rare draws that
    // is 300 * 60 = 18000 seconds. The exact match also shows that each call grants one gift only.
    EXPECT_EQ(Game().GetInfinityTimedBoosterTimeLeft(3), (400 - rare) * 60);
    // The cast succeeds only if Clone keeps the derived type; a copy of the base alone would give
    // a null pointer here.
    EXPECT_EQ(std::dynamic_pointer_cast<WeightedBoosterGift>(lottery->GetGift(0)->Clone())->ValueType(),
              BoosterType::Bomb_X);

    // A pick takes two values of the saved sequence; a pick for the inbox takes one.
    const auto valuesTaken = [&](const std::function<void()>& pick) {
        // Counts the values a pick used by replaying: the state is put back to the start and
        // advanced one value at a time until it equals the state after the pick. Up to three
        // values can be recognised; beyond that the result is -1.
        const RandomState start = RandFuncs::oldRndState;
        pick();
        const RandomState after = RandFuncs::oldRndState;
        RandFuncs::oldRndState = start;
        for (int taken = 0; taken < 4; ++taken) {
            if (RandFuncs::oldRndState == after)
                return taken;
            RandFuncs::Rnd();
        }
        return -1;
    };
    EXPECT_EQ(valuesTaken([&] { lottery->ApplyAllGifts(); }), 2);
    // Index 7 is outside the list of three, so GetGift has to draw.
    EXPECT_EQ(valuesTaken([&] { lottery->GetGift(7); }), 2);
    EXPECT_EQ(valuesTaken([&] { lottery->SendRequestAllGifts(); }), 1);
}

TEST_F(RewardsTest, AnIndexOutsideAPackIsMissingOnBothSides)
{
    const auto common = Game().AllGiftsPacks()->GetPack("CommonReward");
    const int count = static_cast<int>(std::static_pointer_cast<GiftsPack>(common)->giftList.size());
    // The index equal to count is the first one past the end, and count - 1 below is the last that
    // holds a gift.
    for (const int index : {-1, -100, count, count + 3})
        EXPECT_FALSE(common->GetGift(index)) << index;
    EXPECT_TRUE(common->GetGift(count - 1));

    AddAsset("OneBomb.asset", R"({"type": "WeightedGiftsPack", "giftList": [
        {"type": "WeightedBoosterGift", "valueType": "Bomb_X", "value": 1, "weight": 1}]})");
    const auto weighted = Assets::Load<WeightedGiftsPack>("OneBomb");
    // A weighted pack answers an index outside its list with a draw, unlike the plain pack above,
    // which returns nothing.
    for (const int index : {-1, 1})
        EXPECT_TRUE(weighted->GetGift(index)) << "a drawn gift for " << index;
}

TEST_F(RewardsTest, TheInboxLifeIsRefusedWithANoticeWhenHeartsAreFull)
{
    const auto life = Game().AllGiftsPacks()->GetPack("CommonReward")->GetGift(0);
    // One heart is missing, so the first life is taken silently and the second meets full hearts
    // and opens the popup.
    Progress().Hearts = 4;
    life->ApplyGift();
    EXPECT_EQ(Game().GetHearts(), 5);
    EXPECT_FALSE(SceneObject::FindInScenes("InformationTextPopup"));
    life->ApplyGift();
    EXPECT_TRUE(SceneObject::FindInScenes("InformationTextPopup"));
}

TEST_F(RewardsTest, EveryOfferedBoosterHasAPriceAndAnIcon)
{
    const auto* offer = Game().LevelBoosterSettings()->GetElement("", 30);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->boosterCount, 3);
    EXPECT_FALSE(Game().LevelBoosterSettings()->GetElement("", 31));
    EXPECT_EQ(ResourceManager::GetBoosterSettings(), Game().BoostersSettings());
    // Every kind is listed once, in the order of the kinds.
    const auto& items = Game().BoostersSettings()->boosterItems;
    // Stops the test on a wrong size, since the loop indexes the list by kind and would otherwise
    // read past its end.
    ASSERT_EQ(items.size(), std::size_t{BoosterTypeCount});
    for (int index = 0; index < BoosterTypeCount; ++index) {
        const BoosterItem& item = items[index];
        EXPECT_EQ(static_cast<int>(item.type), index);
        // An index past the price list gives the last price.
        EXPECT_EQ(item.Price(99), item.price.back());
        EXPECT_TRUE(ResourceManager::GetAssetByReference<SceneObject>(item.prefabReference));
    }
}

} // namespace
