/*
 * Registers the pictures of the windows that end or interrupt a level, plus a ranking and a keys
 * window. OverLevel makes most entries: it opens the sample level, fetches the window by its name,
 * lets a fill function set its data and only then opens it. The ranking and the keys window go
 * through WindowSample with functions that do their own preparing and opening. The fill functions
 * also write to the shared GameController, so what they set there is not limited to the window.
 */
#include "game/GameController.h"
#include "gametool/board/Board.h"
#include "gametool/gallery/WindowSamples.h"
#include "match3/screens/UINotEnoughKeysWindow.h"
#include "match3/screens/endings/UILevelCompleteWindow.h"
#include "match3/screens/endings/UILizardRunAwayWindow.h"
#include "match3/screens/endings/UIOutOfMovesBombCountdownWindow.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "match3/screens/endings/UIOutOfMovesWindowSmall.h"
#include "match3/screens/endings/UIPlayerLevelRankPopup.h"
#include "match3/screens/endings/UIQuitMatch3Window.h"
#include "match3/screens/endings/UITimeUpWindow.h"
#include "match3/screens/endings/UITryLevelAgainWindow.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "player/ProgressData.h"

namespace gametool {
namespace {

constexpr int SampleLevel = 3;

/// The window over a running level, whose goals it is given.
template <class T>
GalleryEntry OverLevel(const std::string& name, std::function<void(T&, const LevelEnding::Goals&)> fill,
                       double seconds = 2)
{
    // Copies name and fill into the entry, because it runs long after OverLevel has returned.
    return {"windows/" + name, [=] {
                OpenLevel(SampleLevel);
                // Cuts the name at the first dash, so a variant such as "TimeUp-late" would still
                // find the window "TimeUp". Without a dash, find gives npos and substr keeps the
                // whole name.
                const Ref<T> window = UIMainController::Instance()->GetWindow<T>(name.substr(0, name.find('-')));
                // The goals come from the logic of the level just opened, so OpenLevel has to run
                // first.
                fill(*window, Match3Engine::CollectLevelLogic::Current()->GetMainTaskList());
                window->OpenWindow();
                Wait(seconds);
            }};
}

void FillWin(UILevelCompleteWindow& window, const LevelEnding::Goals&)
{
    window.SetData({{SoftCurrencyType::Coins, 86}}, false, "", Match3Type::Default, SampleLevel, 0, false);
}

void FillTryAgain(UITryLevelAgainWindow& window, const LevelEnding::Goals&)
{
    const auto game = GameController::Instance();
    // Lifts the player's progress one level past the configured one: with a setting of 20 the
    // highest level becomes 21. This and the booster calls precede SetData, so the window is
    // filled from the changed state.
    GameController::GetProgress().MaxMatch3Level = game->GameSettings()->ChefsGiftOpenLevel + 1;
    game->AddBooster(BoosterType::Bomb_H, 3);
    game->UseInfinityTimedRainbow(1800);
    window.SetData(SampleLevel, false);
}

void OpenRanking(UIPlayerLevelRankPopup& popup)
{
    auto& cache = GameController::Instance()->fbPlayerDataListFromLocal;
    // Replaces the cached list instead of adding to it, so a second run again holds eight players
    // and not sixteen. The cache is a reference, so the controller's own pointer changes.
    cache = std::make_shared<FBPlayerLevelScoreLocalData>();
    for (const char* name : {"Mara", "Tobias", "Wilhelmina", "Ines", "Kofi", "Yuki", "Pavel", "Noor"})
        cache->fbPlayerData.push_back({name, ""});
    popup.SetData(12400, SampleLevel, 3, {}, true, true);
    popup.OpenWindow();
}

void OpenNotEnoughKeys(UINotEnoughKeysWindow& window)
{
    StageTownScreen();
    window.OpenWindow();
}

const Registered<GalleryEntry> entries{
    OverLevel<UILevelCompleteWindow>("LevelComplete", FillWin),
    OverLevel<UIQuitMatch3Window>("QuitMatch3PopUp", &UIQuitMatch3Window::SetData),
    OverLevel<UIOutOfMovesWindow>("OutOfMoves", [](auto& window, auto& goals) { window.SetData(goals, 4); }),
    OverLevel<UIOutOfMovesWindowSmall>("OutOfMovesSmall", [](auto& window, auto& goals) { window.SetData(goals, 1); }),
    OverLevel<UIOutOfMovesBombCountdownWindow>("OutOfMovesBombCountdown",
                                               [](auto& window, auto& goals) { window.SetData(goals, 1, nullptr); }),
    OverLevel<UITimeUpWindow>("TimeUp", [](auto& window, auto& goals) { window.SetData(goals, 3); }),
    OverLevel<UILizardRunAwayWindow>("LizardRunAway", [](auto& window, auto& goals) { window.SetData(goals, 0); }),
    OverLevel<UITryLevelAgainWindow>("TryLevelAgain", FillTryAgain),
    WindowSample<UIPlayerLevelRankPopup>("PlayerLevelRank", OpenRanking, 5),
    WindowSample<UINotEnoughKeysWindow>("NotEnoughKeys", OpenNotEnoughKeys),
    WindowSample("MaxMatch3LevelPopup"),
};

} // namespace
} // namespace gametool
