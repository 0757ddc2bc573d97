/*
 * Opens the popup for the end of the levels over a loaded board and presses its buttons by script.
 * The outcome is read from where each button leaves it: the current level of the load controller,
 * the pages a fake device was told to open, the player's progress flags, or a counting callback.
 */
#include "match3/screens/UIMaxMatch3LevelPopup.h"

#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "game/settings/GameSettings.h"
#include "gametool/script/Script.h"
#include "match3/level/LevelLoadController.h"
#include "player/ProgressData.h"
#include "support/BoardTest.h"
#include "support/FakeDevice.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using gametool::Play;

namespace {

class MaxLevelPopupTest : public BoardTest {
protected:
    MaxLevelPopupTest() { Play("level \"gybg ppbp gbyg\""); }

    static Ref<UIMaxMatch3LevelPopup> Popup()
    {
        return UIMainController::Instance()->GetWindow<UIMaxMatch3LevelPopup>(UIConstants::POPUP_MAX_MATCH3_LEVEL);
    }

    /// Opens the popup for a main track that ends at `last`, presses the random-level button and returns the
    /// level it chose.
    static int RandomLevelBelow(int last)
    {
        GameSettings& settings = *GameController::Instance()->GameSettings();
        // Any main track already in the settings is dropped, so the one added next is the only one
        // that can set the limit. Tracks of other types stay.
        std::erase_if(settings.maxMatch3Levels, [](const auto& track) { return track.type == Match3Type::Default; });
        settings.AddMaxMatch3Level(Match3Type::Default, "", last);
        Popup()->OpenWindow();
        Play("wait-for window MaxMatch3LevelPopup\ntap MaxMatch3LevelPopup/Random");
        return Match3Engine::LevelLoadController::CurrentLevel;
    }
};

TEST_F(MaxLevelPopupTest, TheRandomLevelIsOneThatExists)
{
    // Past level 50 while there are more; a short track draws from all of its levels.
    for (const auto& [last, first] : {std::pair{60, 51}, {52, 51}, {30, 1}, {51, 1}}) {
        // A single draw could land in the range by luck, so each track is drawn from twenty times.
        for (int draw = 0; draw < 20; ++draw) {
            const int level = RandomLevelBelow(last);
            EXPECT_GE(level, first) << last;
            EXPECT_LT(level, last) << last;
        }
    }
}

TEST_F(MaxLevelPopupTest, RatingAndFollowingOpenTheirPagesAndAreRemembered)
{
    // The fake device records the addresses instead of opening them. The package name is set first
    // because it becomes part of the rating link.
    FakeDevice& device = platform::Device::Use<FakeDevice>();
    device.app.packageName = "com.example.game";
    Popup()->OpenWindow();
    Play("wait-for window MaxMatch3LevelPopup\nexpect text \"every level\"\ntap MaxMatch3LevelPopup/Accept\n"
         "tap MaxMatch3LevelPopup/Deny");
    ASSERT_EQ(device.opened.size(), 2);
    EXPECT_EQ(device.opened[0], "https://orvandel.example/rate/android?pkg=com.example.game&chn=" + AppUtils::GetCHN());
    EXPECT_EQ(device.opened[1], "https://orvandel.example/facebook");
    EXPECT_TRUE(GameController::GetProgress().EverRatedUs);
    EXPECT_TRUE(GameController::GetProgress().EverFollowUs);
}

TEST_F(MaxLevelPopupTest, ItsClosingActionRunsOnceAndIsForgotten)
{
    int runs = 0;
    // The block type picks the text: Quest speaks of tasks where the test above found levels.
    Popup()->blockType = UIMaxMatch3LevelPopup::BlockProgressType::Quest;
    Popup()->SetCallback([&runs] { ++runs; });
    Popup()->OpenWindow();
    Play("wait-for window MaxMatch3LevelPopup\nexpect text \"every task\"\ntap MaxMatch3LevelPopup/Close\n"
         "wait-for closed MaxMatch3LevelPopup");
    // Closing a popup that is already closed must not run the action a second time.
    Popup()->CloseWindow();
    EXPECT_EQ(runs, 1);

    // No callback is set for this opening, so a count that stays at 1 shows that the earlier one
    // was dropped after its run.
    Popup()->OpenWindow("UnlockMaterialMatch3");
    Play("wait-for window MaxMatch3LevelPopup\nexpect text \"more of the town\"\nback\nwait-for closed "
         "MaxMatch3LevelPopup");
    EXPECT_EQ(runs, 1);
}

} // namespace
