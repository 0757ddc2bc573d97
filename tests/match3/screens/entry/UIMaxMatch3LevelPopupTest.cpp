#include "match3/screens/UIMaxMatch3LevelPopup.h"

#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "gametool/script/Script.h"
#include "match3/level/LevelLoadController.h"
#include "support/BoardTest.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using gametool::Play;

namespace {

class MaxLevelPopupTest : public BoardTest {
protected:
    MaxLevelPopupTest() { Play("level \"gybg ppbp gbyg\""); }

    /// Opens the popup for a main track that ends at `last`, presses the random-level button and returns the
    /// level it chose.
    static int RandomLevelBelow(int last)
    {
        GameSettings& settings = *GameController::Instance()->GameSettings();
        std::erase_if(settings.maxMatch3Levels, [](const auto& track) { return track.type == Match3Type::Default; });
        settings.AddMaxMatch3Level(Match3Type::Default, "", last);
        UIMainController::Instance()
            ->GetWindow<UIMaxMatch3LevelPopup>(UIConstants::POPUP_MAX_MATCH3_LEVEL)
            ->OpenWindow();
        Play("wait-for window MaxMatch3LevelPopup\ntap MaxMatch3LevelPopup/Random");
        return Match3Engine::LevelLoadController::CurrentLevel;
    }
};

TEST_F(MaxLevelPopupTest, TheRandomLevelIsOneThatExists)
{
    // Past level 50 while there are more; a short track draws from all of its levels.
    for (const auto& [last, first] : {std::pair{60, 51}, {52, 51}, {30, 1}, {51, 1}}) {
        for (int draw = 0; draw < 20; ++draw) {
            const int level = RandomLevelBelow(last);
            EXPECT_GE(level, first) << last;
            EXPECT_LT(level, last) << last;
        }
    }
}

} // namespace
