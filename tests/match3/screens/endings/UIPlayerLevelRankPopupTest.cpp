#include "match3/screens/endings/UIPlayerLevelRankPopup.h"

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
        cache->fbPlayerData.assign(count, {"Mara", ""});
    }

    void Open(int score, int stars, bool asked = true)
    {
        popup->SetData(score, ++level, stars, Recorder(), asked, true);
        popup->OpenWindow();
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
        EXPECT_TRUE(std::ranges::is_sorted(scores, std::greater(), [](const std::string& text) {
            return std::stoi(text);
        })) << score;
        EXPECT_EQ(std::ranges::count(Column("Nick"), "Mara"), 5);
        Play("tap PlayerLevelRank/Continue\ntap --anyway PlayerLevelRank/Continue\nwait-for closed PlayerLevelRank");
    }
    EXPECT_EQ(reports, std::vector(3, PopupCallbackType::Accepted));
}

TEST_F(RankingTest, LeavingInAHurriedClimbRestoresTheSpeed)
{
    CacheFriends(5);
    Open(12000, 3);
    Play("wait 0.9\ntap Hurry");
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
    EXPECT_EQ(reports, (std::vector{PopupCallbackType::Denied, PopupCallbackType::Skip}));
}

} // namespace
