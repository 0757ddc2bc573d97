// The three kinds of lesson, each at its first step, and the town's tutorials over the screens that they lead through.
#include "engine/scene/Scenes.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "gametool/board/Board.h"
#include "gametool/gallery/Gallery.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Script.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "player/ProgressData.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

namespace gametool {
namespace {

// The level is captured by value because the entry runs long after this function has returned. The
// variant carries its own hyphen: "-booster" gives "windows/Match3FUE-booster", and an empty one
// the plain name.
GalleryEntry Lesson(const std::string& variant, int level)
{
    return {"windows/Match3FUE" + variant, [level] {
                OpenLesson(level);
                Wait(2.8);
            }};
}

// Needs a UIMainController that already has its windows, so InTown calls it only after loading the
// map scene. The window is opened before the tutorial is loaded into it.
void ShowTutorial(const std::string& name)
{
    const auto tutorial = UIMainController::Instance()->GetWindow<UIGameFUEWindow>(UIConstants::WINDOW_GAME_FUE);
    tutorial->OpenWindow();
    tutorial->LoadFUE(name);
    Wait(1.5);
}

/// A tutorial over the town screen, at its first stage or, after the taps on its parts, at a later one.
GalleryEntry InTown(const std::string& name, bool overTaskWindow = false, std::vector<std::string> taps = {})
{
    // The number is the stage reached: without taps there is no suffix, and two taps on open_shop
    // lead from the first stage to the third, so its picture is "town/Tutorial-open_shop-3". This
    // also keeps the two open_shop entries apart.
    const std::string picture = "town/Tutorial-" + name + (taps.empty() ? "" : "-" + std::to_string(taps.size() + 1));
    return {picture, [name, overTaskWindow, taps] {
                CreatePersistentManagers();
                engine::Scenes::Load(UIConstants::WINDOW_SCENE_MAP);
                Wait(1.5);
                // Both levels are set before any window opens, so the task window and the tutorial
                // start from the same progress.
                GameController::GetProgress().Match3Level = GameController::GetProgress().MaxMatch3Level = 9;
                // Opened and settled before the tutorial, which is then shown over it.
                if (overTaskWindow) {
                    const auto window =
                        UIMainController::Instance()->GetWindow<UIMatch3TaskWindow>(UIConstants::WINDOW_MATCH3TASK);
                    window->SetData(false, false, false);
                    window->OpenWindow();
                    Wait(1);
                }
                ShowTutorial(name);
                // Each tap is a short script of its own, such as "tap
                // GameFUE/Steps/open_shop/Stage0/Hole/Tap" and then a wait. The wait lets the next
                // stage appear before its part is looked up.
                for (const std::string& part : taps)
                    Play("tap GameFUE/Steps/" + name + "/" + part + "\nwait 1.5");
            }};
}

// The paths in the taps are relative to the tutorial's own steps, and their order matters, since
// Stage1 is tapped only after Stage0.
const Registered<GalleryEntry> entries{Lesson("", 1),
                                       Lesson("-booster", 7),
                                       Lesson("-items", 12),
                                       InTown("open_clan"),
                                       InTown("open_dailyrewards"),
                                       InTown("Recustomization"),
                                       InTown("open_taskwindow_bomb_unlock", true),
                                       InTown("open_chefgift", true),
                                       InTown("HistoryPhotos"),
                                       InTown("journal"),
                                       InTown("open_shop"),
                                       InTown("open_shop", false, {"Stage0/Hole/Tap", "Stage1/Hole/Tap"}),
                                       InTown("open_training"),
                                       InTown("open_training", false, {"Stage0/Hole/Tap", "Stage1/Hole/Tap"})};

} // namespace
} // namespace gametool
