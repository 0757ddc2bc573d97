/*
 * Checks how an upgrade item earns its steps, by won levels or by purchases, and when unlock
 * conditions let it be used. In the item, progress is the number of steps needed and
 * currentProgress the number earned; once they are equal, further wins, purchases and plays do
 * nothing. Callbacks are counted throughout, because they must run for accepted steps only. The
 * condition tests cover both the order in which a list is evaluated and the comparison of a
 * location index with the story's current chapter.
 */
#include "town/upgrades/UpgradableItem.h"

#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ConditionNode.h"
#include "engine/data/Xml.h"
#include "player/AdditionalMatch3Data.h"
#include "player/Price.h"
#include "quests/QuestSystem.h"
#include "support/FixedCondition.h"
#include "support/TownTest.h"
#include "town/upgrades/UnlockConditionLocationUnlocked.h"
#include "town/upgrades/UpgradableItemWithConditions.h"

using namespace engine;

namespace {

class UpgradableItemTest : public TownTest {
protected:
    // Builds an item on the "dog" training track that needs the given number of steps and has
    // earned none. Tests change the track afterwards where they need another one.
    UpgradableItem Training(int progress)
    {
        UpgradableItem item;
        item.progress = progress;
        item.match3Type = Match3Type::Training;
        item.match3TypeKey = "dog";
        return item;
    }
};

TEST_F(UpgradableItemTest, OnlyWonLevelsOfItsOwnTrackCountAndOnlyUntilTheStepsAreEarned)
{
    UpgradableItem item = Training(2);
    int calls = 0;
    const Action count = [&calls] { ++calls; };
    // Each row ends with the progress expected after that win. A wrong key and a wrong type leave
    // it at 0, two matching wins raise it to 2, and the third finds the item complete.
    const std::tuple<Match3Type, std::string, int> wins[] = {
        {Match3Type::Training, "cat", 0}, {Match3Type::Business, "dog", 0}, {Match3Type::Training, "dog", 1},
        {Match3Type::Training, "dog", 2}, {Match3Type::Training, "dog", 2},
    };
    for (const auto& [type, key, progress] : wins) {
        item.TryIncreaseProgressByLevelComplete(type, key, count);
        EXPECT_EQ(item.currentProgress, progress) << EnumName(type) << " " << key;
    }
    EXPECT_EQ(calls, 2);
    // An absent callback is fine.
    UpgradableItem other = Training(1);
    other.TryIncreaseProgressByLevelComplete(Match3Type::Training, "dog", {});
    EXPECT_EQ(other.currentProgress, 1);

    // An item that needs no steps is complete from the start, so neither a win nor a play reaches
    // the callback.
    UpgradableItem none = Training(0);
    none.TryIncreaseProgressByLevelComplete(Match3Type::Training, "dog", count);
    none.PlayLevel(count);
    EXPECT_EQ(none.currentProgress, 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(UpgradableItemTest, ABoughtStepCostsItsPriceAndMovesTheTrackOn)
{
    UpgradableItem item = Training(2);
    game->SetCurrency(100, SoftCurrencyType::Coins);
    game->SetCurrency(0, SoftCurrencyType::Stars);
    // Read before the purchases, so the end of the test can check that the two accepted steps
    // moved the track by exactly two levels.
    const int level = Progress().GetMatch3Data("dog", Match3Type::Training).level;
    int bought = 0;
    const Action count = [&bought] { ++bought; };

    // Of five attempts two succeed. One star cannot be paid from none; 60 of 100 coins leaves 40,
    // which is too little for another 60; then 40 leaves 0. The last is free but refused, because
    // both steps are already earned.
    item.TryIncreaseProgressByBuy({.currencyType = SoftCurrencyType::Stars, .value = 1}, count);
    EXPECT_EQ(item.currentProgress, 0);
    item.TryIncreaseProgressByBuy({.currencyType = SoftCurrencyType::Coins, .value = 60}, count);
    item.TryIncreaseProgressByBuy({.currencyType = SoftCurrencyType::Coins, .value = 60}, count);
    EXPECT_EQ(item.currentProgress, 1);
    EXPECT_EQ(game->GetCoins(), 40);
    item.TryIncreaseProgressByBuy({.currencyType = SoftCurrencyType::Coins, .value = 40}, count);
    EXPECT_EQ(item.currentProgress, 2);
    item.TryIncreaseProgressByBuy({.currencyType = SoftCurrencyType::Coins, .value = 0}, count);
    EXPECT_EQ(item.currentProgress, 2);
    EXPECT_EQ(game->GetCoins(), 0);
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(Progress().FindMatch3Data("dog", Match3Type::Training)->level, level + 2);

    // Without a track in the save only the item counts.
    UpgradableItem business = Training(1);
    business.match3TypeKey = "bakery";
    // A price of zero succeeds with an empty purse, and the callback may be absent. The lookup
    // below also shows that buying creates no track.
    business.TryIncreaseProgressByBuy({.currencyType = SoftCurrencyType::Coins, .value = 0}, {});
    EXPECT_EQ(business.currentProgress, 1);
    EXPECT_EQ(Progress().FindMatch3Data("bakery", Match3Type::Training), nullptr);
}

TEST_F(UpgradableItemTest, PlayingAStepOpensTheTracksNextLevel)
{
    UpgradableItem item = Training(1);
    item.match3Type = Match3Type::Default;
    item.match3TypeKey = "";
    int played = 0;
    item.PlayLevel([&played] { ++played; });
    RunSeconds(1);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(OpenWindows(), "UIMatch3TaskWindow|GameUI");

    // With the single step earned there is nothing left to play, so the callback count stays at 1.
    item.currentProgress = 1;
    item.PlayLevel([&played] { ++played; });
    EXPECT_EQ(played, 1);
}

TEST_F(UpgradableItemTest, AnItemWithConditionsIsReadyWhenEachHoldsInOrder)
{
    const auto holds = std::make_shared<FixedCondition>(true);
    const auto fails = std::make_shared<FixedCondition>(false);
    const auto later = std::make_shared<FixedCondition>(true);
    UpgradableItemWithConditions item;
    // An item without conditions is ready, and an empty entry in the list is passed over rather
    // than counted as a failure.
    EXPECT_TRUE(item.IsReady());

    item.conditions = {std::make_shared<FixedConditionNode>(holds), nullptr};
    EXPECT_TRUE(item.IsReady());
    item.conditions.push_back(std::make_shared<FixedConditionNode>(fails));
    item.conditions.push_back(std::make_shared<FixedConditionNode>(later));
    EXPECT_FALSE(item.IsReady());
    // Evaluation stops at the first condition that fails. The first one was asked by both calls
    // since it was added, the failing one once, and the one behind it not at all.
    EXPECT_EQ(holds->updates, 2);
    EXPECT_EQ(fails->updates, 1);
    EXPECT_EQ(later->updates, 0);

    // A node that yields no condition cannot be met.
    item.conditions = {std::make_shared<FixedConditionNode>(nullptr)};
    EXPECT_FALSE(item.IsReady());
}

TEST_F(UpgradableItemTest, TheLocationConditionReadsItsIndexAndComparesItWithTheStory)
{
    // One condition object reads all the rows, so their order matters: after " 3 " is accepted,
    // each failed read must leave the index at 3.
    const std::tuple<std::string, bool, int> documents[] = {
        {R"(<unlock locationindex="2"/>)", true, 2},
        {R"(<unlock locationindex=" 3 "/>)", true, 3},
        {R"(<unlock locationindex="two"/>)", false, 3},
        {R"(<unlock locationindex="4.5"/>)", false, 3},
        {R"(<unlock/>)", false, 3},
    };
    UnlockConditionLocationUnlocked condition;
    for (const auto& [document, read, index] : documents) {
        EXPECT_EQ(condition.ReadXml(XmlElement::Parse(document, "test")), read) << document;
        EXPECT_EQ(condition.LocationIndex(), index) << document;
    }

    const auto story = QuestSystem::CreateInstance(false);
    story->CurrentChaperId = "";
    // With no current chapter, an index of 3 is not reached.
    EXPECT_FALSE(condition.IsFullfilled());
    const auto chapter = std::make_shared<Chapter>();
    story->Chapters["spring"] = chapter;
    story->CurrentChaperId = "spring";
    // The condition still holds index 3 from the table above, so location 2 is too early while 3
    // and 4 fulfil it.
    for (const auto& [location, fulfilled] : {std::pair{2, false}, {3, true}, {4, true}}) {
        chapter->LocationIndex = location;
        EXPECT_EQ(condition.IsFullfilled(), fulfilled) << location;
    }
    // Index 0 is met even though "summer" has no entry among the chapters.
    condition.ReadXml(XmlElement::Parse(R"(<unlock locationindex="0"/>)", "test"));
    story->CurrentChaperId = "summer";
    EXPECT_TRUE(condition.IsFullfilled());
}

} // namespace
