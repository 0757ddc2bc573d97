/*
 * Checks the booster settings and the level offers on objects built in the tests, without a player
 * or loaded assets. Lookups go by kind, or by key and level, and have a defined answer when
 * nothing matches. The editing methods have to keep the parallel lists of a record equally long,
 * since one index addresses both.
 */
#include "player/boosters/BoostersSettings.h"

#include "player/boosters/LevelBoostersSettingsPack.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using LevelOffer = LevelBoostersSettingsPack::LevelBoosterSettings;

namespace {

TEST(BoostersSettingsTest, TheFirstItemOfAKindCountsAndAnUnlistedKindFallsBack)
{
    BoostersSettings settings;
    ASSERT_EQ(settings.boosterItems.size(), std::size_t{BoosterTypeCount});
    EXPECT_EQ(settings.boosterItems.back().type, BoosterType::BonusMoves3);
    EXPECT_TRUE(settings.boosterItems.front().price.empty());

    // CakeSpade is listed twice with different values, so a result of 100 or level 10 can only
    // come from the first entry, and 1 or 3 would betray the later one.
    settings.boosterItems = {
        {.type = BoosterType::CakeSpade, .minMatch3Level = 10, .autoReward = true, .price = {100, 150, 200}},
        {.type = BoosterType::OvenMitten, .minMatch3Level = 10, .autoReward = true, .price = {50}},
        {.type = BoosterType::CakeSpade, .minMatch3Level = 3, .price = {1}},
    };
    EXPECT_EQ(settings.GetBoosterPrice(BoosterType::CakeSpade), 100);
    EXPECT_EQ(settings.GetBoosterMinMatch3Level(BoosterType::CakeSpade), 10);
    const BoosterItem& spade = *settings.GetBoosterItem(BoosterType::CakeSpade);
    EXPECT_EQ(spade.Price(0), 100);
    // The prices have indexes 0 to 2, so index 5 is held at the last one, 200.
    EXPECT_EQ(spade.Price(5), 200);

    EXPECT_FALSE(settings.GetBoosterItem(BoosterType::WoodenSpoon));
    EXPECT_EQ(settings.GetBoosterPrice(BoosterType::WoodenSpoon), 9999);
    EXPECT_EQ(settings.GetBoosterMinMatch3Level(BoosterType::WoodenSpoon), 0);
    EXPECT_EQ(settings.GetBoosterPriceSoftCurrencyType(BoosterType::WoodenSpoon), SoftCurrencyType::Coins);

    BoosterType unlocked{};
    // Both CakeSpade and OvenMitten open at level 10, and the earlier in the list is reported.
    EXPECT_TRUE(settings.IsNewBoosterUnlocked(10, unlocked));
    EXPECT_EQ(unlocked, BoosterType::CakeSpade);
    // The level must match exactly: 11 is past 10 and unlocks nothing. The output is overwritten
    // even then, so a caller has to go by the returned bool.
    EXPECT_FALSE(settings.IsNewBoosterUnlocked(11, unlocked));
    EXPECT_EQ(unlocked, BoosterType::Bomb_Rainbow);
    // The third item has no automatic reward.
    EXPECT_FALSE(settings.IsNewBoosterUnlocked(3, unlocked));
}

TEST(BoostersSettingsTest, EditingKeepsTheTwoListsOfAnItemAlike)
{
    BoosterItem item{.discount = {5, 6}, .price = {100, 200}};
    item.IncreaseCapacity();
    EXPECT_THAT(item.price, ElementsAre(100, 200, 0));
    // The prices go from 100, 200, 0 to 200, 0, then index 7 is ignored, and RemoveLast leaves
    // 200. The discount ends as 6 only if IncreaseCapacity lengthened that list too.
    item.RemoveAt(0);
    item.RemoveAt(7);
    item.RemoveLast();
    EXPECT_THAT(item.price, ElementsAre(200));
    EXPECT_THAT(item.discount, ElementsAre(6));
    EXPECT_EQ(item.Length(), 1);

    LevelOffer offer("", 4, 3, false, BoosterType::Bomb_H);
    EXPECT_THAT(offer.boosterStage, ElementsAre(0));
    EXPECT_THAT(offer.failsCount, ElementsAre(4));
    offer.IncreaseCapacity();
    offer.failsCount.back() = 6;
    // With two entries, index 2 is just past the end; it and -1 must leave the list alone.
    offer.RemoveAt(2);
    offer.RemoveAt(-1);
    EXPECT_THAT(offer.failsCount, ElementsAre(4, 6));
    offer.RemoveAt(0);
    EXPECT_THAT(offer.failsCount, ElementsAre(6));
    EXPECT_EQ(offer.Length(), 1);
}

TEST(BoostersSettingsTest, ALevelMarkedByDefaultTakesThePacksVeryFirstOffer)
{
    LevelBoostersSettingsPack pack;
    LevelOffer first("", 1, 3, false, BoosterType::Bomb_H);
    LevelOffer usual("", 2, 5, false, BoosterType::Bomb_Square);
    usual.byDefault = true;
    LevelOffer side("side", 5, 2, false, BoosterType::Bomb_FishFly);
    side.byDefault = true;
    // The offers are copied into the pack here, so byDefault has to be set before this line.
    pack.levelBoosterSettingsList = {{.key = "", .value = {first, usual}}, {.key = "side", .value = {side}}};

    for (const auto& [key, level] : {std::pair<std::string, int>{"", 2}, {"side", 5}}) {
        // GetElement swaps a marked level for the first offer of the whole pack, even across keys:
        // side at level 5 gives three Bomb_H, not its own two Bomb_FishFly. SelectElement returns
        // the level's own entry.
        const LevelOffer* offer = pack.GetElement(key, level);
        ASSERT_TRUE(offer) << key;
        EXPECT_EQ(offer->boosterType, BoosterType::Bomb_H) << key;
        EXPECT_EQ(offer->boosterCount, 3) << key;
        EXPECT_EQ(pack.SelectElement(key, level)->level, level) << key;
    }
    EXPECT_FALSE(pack.GetElement("", 9));
    EXPECT_FALSE(pack.GetElement("elsewhere", 1));
    EXPECT_EQ(pack.GetLevelsCount(""), 2);
    EXPECT_EQ(pack.GetLevelsCount("elsewhere"), 0);
}

TEST(BoostersSettingsTest, ARandomOfferDrawsOneOfTheThreeStartBombsAnew)
{
    // With the random flag set, the CakeSpade given here is never returned.
    const LevelOffer offer("", 1, 3, true, BoosterType::CakeSpade);
    std::set<BoosterType> drawn;
    for (int i = 0; i < 60; ++i)
        drawn.insert(offer.GetBoosterType());
    EXPECT_THAT(drawn,
                testing::IsSubsetOf({BoosterType::Bomb_FishFly, BoosterType::Bomb_Square, BoosterType::Bomb_Rainbow}));
    // Two different kinds in 60 calls show that the draw is made per call and not once for the
    // offer.
    EXPECT_GT(drawn.size(), 1u);
}

} // namespace
