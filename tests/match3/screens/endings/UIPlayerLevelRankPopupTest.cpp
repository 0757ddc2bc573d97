/*
 * Drives the level ranking popup through whole openings. Friends go into the controller's local
 * cache, the popup gets a score, a star count and a level, and the rows are read back from its
 * labels after scripted waits and taps. The cache has to be filled before a popup is opened,
 * because the number of friends decides whether it shows at all.
 */
#include "match3/screens/endings/UIPlayerLevelRankPopup.h"

#include "engine/data/Strings.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "support/WindowTest.h"

using gametool::Play;

namespace {

class RankingTest : public WindowTest {
protected:
    void CacheFriends(int count)
    {
        auto& cache = GameController::Instance()->fbPlayerDataListFromLocal;
        cache = std::make_shared<FBPlayerLevelScoreLocalData>();
        // The friends share one name that is not empty, so they can be counted by it and are never
        // mistaken for the player's row.
        cache->fbPlayerData.assign(count, {"Mara", ""});
    }

    /// For the next level, or `again` for the same one.
    void Open(int score, int stars, bool asked = true, bool again = false)
    {
        // The level starts at 0, so the first opening uses level 1 and each later one a new level,
        // unless `again` holds it.
        popup->SetData(score, again ? level : ++level, stars, Recorder(), asked, true);
        popup->OpenWindow();
    }

    /// The player's row is the one without a name; 0 when there is none.
    int MyPlace() const
    {
        const auto nicks = Column("Nick");
        const auto me = std::ranges::find(nicks, "");
        return me == nicks.end() ? 0 : static_cast<int>(me - nicks.begin()) + 1;
    }

    int StoredScore() const
    {
        // The player's own entry carries the id -1. The search result is used unchecked, so the
        // level must have been opened with a score before.
        const auto& table = GameController::Instance()->GetLevelDataFromLocal(level)->playerScoreDataList;
        return std::ranges::find(table, -1, &FBPlayerScoreData::fbId)->score;
    }

    /// One label of every row, from the top.
    std::vector<std::string> Column(const std::string& label) const
    {
        std::vector<std::string> texts;
        for (const auto& row : popup->Owner()->FindDescendant("Content")->Children())
            texts.push_back(row->Find(label)->GetComponent<engine::Text>()->GetText());
        return texts;
    }

    Ref<UIPlayerLevelRankPopup> popup = manager->GetWindow<UIPlayerLevelRankPopup>("PlayerLevelRank");
    int level = 0;
};

TEST_F(RankingTest, ThirtyRowsStandInOrderAfterTheClimbWhateverTheScore)
{
    CacheFriends(5);
    for (const auto [score, stars] : {std::pair{0, 1}, {1, 2}, {12000, 3}}) {
        Open(score, stars);
        Play("wait 6");
        const auto scores = Column("Score");
        ASSERT_EQ(scores.size(), 30u);
        // Scores are shown with no-break spaces between the thousands. They are taken out first,
        // since stoi would stop at the separator and read 12 000 as 12.
        EXPECT_TRUE(std::ranges::is_sorted(scores, std::greater(), [](const std::string& text) {
            return std::stoi(engine::Replace(text, "\u00a0", ""));
        })) << score;
        EXPECT_EQ(std::ranges::count(Column("Nick"), "Mara"), 5);
        // The second tap hits the button again while the popup is leaving. Three openings must
        // still give just three reports.
        Play("tap PlayerLevelRank/Continue\ntap --anyway PlayerLevelRank/Continue\nwait-for closed PlayerLevelRank");
    }
    EXPECT_EQ(reports, std::vector(3, PopupCallbackType::Accepted));
}

TEST_F(RankingTest, ARevisitKeepsTheTableAndOnlyABetterScoreClimbs)
{
    CacheFriends(5);
    Open(5000, 3);
    Play("wait 6");
    const int first = MyPlace();
    EXPECT_TRUE(first >= 1 && first <= 8) << first;
    auto others = Column("Score");
    // The player's own row is taken out, place 1 being index 0, so that only the other rows are
    // compared on the second visit.
    others.erase(others.begin() + first - 1);
    Play("tap PlayerLevelRank/Continue\nwait-for closed PlayerLevelRank");

    // No climb: the row is in its place at once, with the friends as they were.
    Open(10, 3, true, true);
    Play("wait 0.2");
    EXPECT_EQ(MyPlace(), first);
    auto again = Column("Score");
    again.erase(again.begin() + first - 1);
    EXPECT_EQ(again, others);
    // The worse score of 10 must not replace the stored 5000.
    EXPECT_EQ(StoredScore(), 5000);
    Play("tap PlayerLevelRank/Continue\nwait-for closed PlayerLevelRank");

    Open(10'000'000, 3, true, true);
    Play("wait 6");
    EXPECT_EQ(MyPlace(), 1);
    EXPECT_EQ(StoredScore(), 10'000'000);
}

TEST_F(RankingTest, LeavingInAHurriedClimbRestoresTheSpeed)
{
    CacheFriends(5);
    Open(12000, 3);
    Play("wait 0.9\ntap Hurry");
    // The speed belongs to the controller, not to the popup, so leaving in the middle of the climb
    // has to put it back to 1.
    EXPECT_EQ(GameController::Instance()->GameSpeed, 2);
    Play("back\nwait-for closed PlayerLevelRank");
    EXPECT_EQ(GameController::Instance()->GameSpeed, 1);
}

TEST_F(RankingTest, StaysClosedWithoutFriendsOrForALowPlaceUnasked)
{
    CacheFriends(0);
    Open(100, 3);
    CacheFriends(5);
    Open(100, 1, false);
    Play("wait 2\nexpect closed PlayerLevelRank");
    // The reports come in the order of the openings: without friends the answer is Denied even
    // when asked for, and with five friends a low place that was not asked for is Skip.
    EXPECT_EQ(reports, (std::vector{PopupCallbackType::Denied, PopupCallbackType::Skip}));
}

} // namespace
