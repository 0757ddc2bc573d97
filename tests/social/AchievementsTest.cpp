/*
 * Checks which calls make the achievements report something, reading the last report back after
 * each step. The fixture creates the instance first, and the static calls then report through it.
 * Use counters and the run of levels live in the player's progress, which the tests read or set
 * directly.
 */
#include "social/Achievements.h"

#include "player/BoosterType.h"
#include "support/PlayerTest.h"

namespace {

class AchievementsTest : public PlayerTest {
protected:
    AchievementsTest() : achievements(Achievements::CreateInstance(true)) {}

    Ref<Achievements> achievements;
};

TEST_F(AchievementsTest, TheFirstUseOfABoosterOnlyMarksItAndLaterUsesEarnTheAchievement)
{
    Achievements::TrackUseBooster(BoosterType::Bomb_Square);
    EXPECT_EQ(Progress().BoostsUsedCounter[static_cast<int>(BoosterType::Bomb_Square)], 1);
    EXPECT_FALSE(achievements->LastReported());
    // Uses are counted by type, so the first use of another booster is again only marked.
    Achievements::TrackUseBooster(BoosterType::Bomb_H);
    EXPECT_FALSE(achievements->LastReported());
    Achievements::TrackUseBooster(BoosterType::Bomb_Square);
    EXPECT_EQ(achievements->LastReported(), AchievementIds::UseAnyPowerOutsideTutorial);
    EXPECT_TRUE(Achievements::BoostFueIsCompleted(BoosterType::Bomb_H));
}

TEST_F(AchievementsTest, OnlyTheFirstTwelveBoosterTypesHaveAnUnlockAchievement)
{
    Achievements::BoosterUnlocked(static_cast<BoosterType>(0));
    EXPECT_EQ(achievements->LastReported(), AchievementIds::UnlockBooster0);
    Achievements::BoosterUnlocked(static_cast<BoosterType>(11));
    EXPECT_EQ(achievements->LastReported(), AchievementIds::UnlockBooster11);
    // Type 12 is past the last one, so nothing new is reported and the previous report remains.
    Achievements::BoosterUnlocked(static_cast<BoosterType>(12));
    EXPECT_EQ(achievements->LastReported(), AchievementIds::UnlockBooster11);
}

TEST_F(AchievementsTest, LosingALifeEndsTheRunOfLevelsWithoutAFailure)
{
    Progress().LevelsInRowWithOutFail = 4;
    Progress().Hearts = 3;
    Game().RemoveOneHeart();
    EXPECT_EQ(Progress().LevelsInRowWithOutFail, 0);
}

} // namespace
