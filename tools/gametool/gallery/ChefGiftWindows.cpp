// The chef's gift: explained with two wins in a row ticked, grown on the level-complete window, run out on the
// try-again window and put at stake on the out-of-moves window.

#include "events/chefgift/GiftFail.h"
#include "events/chefgift/UIChefGiftIntroPopup.h"
#include "game/GameController.h"
#include "gametool/board/Board.h"
#include "gametool/gallery/WindowSamples.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/endings/UILevelCompleteWindow.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "match3/screens/endings/UITryLevelAgainWindow.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "player/ProgressData.h"

namespace gametool {
namespace {

constexpr int SampleLevel = 3;

/// The window over a running level, for a player with a streak of `streak` who has reached the chef's gift.
template <class T>
GalleryEntry WithGift(const std::string& name, int streak, std::function<void(T&)> open, double seconds = 2)
{
    return {"windows/" + name, [=] {
                OpenLevel(SampleLevel);
                const auto game = GameController::Instance();
                ProgressData& progress = GameController::GetProgress();
                progress.MaxMatch3Level = game->GameSettings()->ChefsGiftOpenLevel + 1;
                progress.WinningStreak = streak;
                GiftFail::LostGift(streak);
                open(*UIMainController::Instance()->GetWindow<T>(name.substr(0, name.find('-'))));
                Wait(seconds);
            }};
}

/// The introduction with `wins` ticked before the level `level`, whose difficulty it shows.
GalleryEntry Introduction(const std::string& variant, int level, int wins)
{
    return WindowSample<UIChefGiftIntroPopup>("ChefGiftIntroPopup" + variant, [=](UIChefGiftIntroPopup& popup) {
        GameController::GetProgress().Match3Level = GameController::GetProgress().MaxMatch3Level = level;
        Match3Engine::LevelLoadController::SetCurrentLevelNum(level);
        UIChefGiftIntroPopup::LevelTo(wins);
        popup.OpenPopup();
    });
}

const Registered<GalleryEntry> entries{
    Introduction("", 12, 2),
    Introduction("-hard", 39, 1),
    Introduction("-hardest", 59, 3),
    WithGift<UILevelCompleteWindow>("LevelComplete-gift", 2,
                                    [](auto& window) {
                                        window.SetData({{SoftCurrencyType::Coins, 86}}, false, "", Match3Type::Default,
                                                       SampleLevel, 0, false);
                                        window.OpenWindow();
                                    }),
    WithGift<UITryLevelAgainWindow>("TryLevelAgain-gift", 3,
                                    [](auto& window) {
                                        window.SetData(SampleLevel, false);
                                        window.OpenWindow();
                                    }),
    WithGift<UIOutOfMovesWindow>("OutOfMoves-gift", 2,
                                 [](auto& window) {
                                     window.SetData(Match3Engine::CollectLevelLogic::Current()->GetMainTaskList(), 4);
                                     window.OpenWindow();
                                     Wait(1);
                                     window.OnClickButtonClose();
                                 }),
};

} // namespace
} // namespace gametool
