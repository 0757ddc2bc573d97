// Times the town at its busiest: the story's characters of the chapter on the square, the passers-by coming and going,
// and the chapter's closing scene played over and over, the three walking to their places and talking, each line
// tapped on as a player would. Times are of the processor, as in `bench`.

#include <algorithm>

#include "engine/graphics/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Time.h"
#include "game/GameController.h"
#include "gametool/Failure.h"
#include "gametool/Subcommand.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Script.h"
#include "gametool/soak/Measuring.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MovementController.h"
#include "town/characters/waypoints/WaypointPathfinder.h"

namespace gametool {
namespace {

/// A first start: the first level with its lessons, then the town, whose tutorial shows the journal.
constexpr char FirstStart[] = R"(game
wait-for scene Match3Scene
wait-for window Match3FUE
play
wait-for text "in a column"
play
wait-for text "your goal"
play
wait-for closed Match3FUE
play-level --tries 3
wait-for window LevelComplete
wait 3
tap LevelComplete/Continue
wait-for closed LevelComplete
wait-for --seconds 40 scene MapScene
wait-for closed SceneLoadingScreen
wait-for --seconds 40 window GameFUE
tap GameFUE/Steps/journal/Stage0/OK
wait-for closed GameFUE
tap Journal/Panel/Shut
wait-for closed Journal
wait-for window UIMatch3TaskWindow
tap UIMatch3TaskWindow/Close
wait-for closed UIMatch3TaskWindow
)";

/// One playing of the scene, from the lanes where the three wait.
constexpr char Scene[] = R"(cutscene SquareAlive
wait-for window CharacterDialogue
wait 2.5
tap GameUI/CharacterDialogue
wait 2.5
tap GameUI/CharacterDialogue
wait 2.5
tap GameUI/CharacterDialogue
wait-for not cutscene
)";

/// The story's characters of the chapter, and the lane each walks in from.
constexpr std::pair<const char*, const char*> Cast[] = {
    {"Mayor", "WestLane"}, {"Baker", "EastLane"}, {"Helper", "SouthLane"}};
constexpr int TimedScenes = 6;
constexpr int DrawnScenes = 2;
constexpr int FramesPerPicture = 10;

/// Puts the three at their lanes, far from where the scene sends them, making them first where needed.
void SendToTheLanes()
{
    const Ref<GameController> game = GameController::Instance();
    for (const auto& [name, lane] : Cast) {
        Ref<BaseCharacter> character = game->GetCharacterByName(name);
        if (!character)
            character = game->CreateCharacterInScene(name, name, Vec3(0), Vec3(0), false);
        if (!character || !character->MovementController)
            throw Failure("the town has no walker {}", name);
        const Vec3 at = character->MovementController->pathfinder->GetNamedPoint(lane);
        game->CreateCharacterInScene(name, at, Vec3(0), false);
    }
}

void TownBench(Arguments&, Figures& figures)
{
    Play(FirstStart, "first start");
    const Ref<GameController> game = GameController::Instance();
    // Granny Wool comes out only once the fountain has been seen to.
    game->Locations()->GetBuildingByName("Fountain")->StepProgress("Fountain_Cleared");

    std::vector<float> times;
    WrapFrames([&](const std::function<void()>& frame) {
        const double before = ProcessorMilliseconds();
        frame();
        times.push_back(static_cast<float>(ProcessorMilliseconds() - before));
    });
    for (int scene = 0; scene < TimedScenes; ++scene) {
        SendToTheLanes();
        Play(Scene, "scene");
    }

    int drawCalls = 0;
    DrawEveryFrame(true);
    WrapFrames([&](const std::function<void()>& frame) {
        frame();
        if (engine::Time::FrameCount() % FramesPerPicture == 0)
            drawCalls = std::max(drawCalls, engine::Display::Compose().DrawCalls());
    });
    for (int scene = 0; scene < DrawnScenes; ++scene) {
        SendToTheLanes();
        Play(Scene, "scene");
    }
    WrapFrames({});
    DrawEveryFrame(false);

    std::ranges::sort(times);
    figures.Set("frames", times.size());
    figures.Set("update_p99_ms", fmt::format("{:.2f}", times.at(times.size() * 99 / 100)));
    figures.Set("update_max_ms", fmt::format("{:.2f}", times.back()));
    figures.Set("draw_calls_max", drawCalls);
}

const Registered<Subcommand> subcommand{
    {"town-bench", "",
     "Plays the chapter's closing scene over and over on the square, its characters walking in and talking while the "
     "passers-by come and go, and reports what its frames cost undrawn and how many draw calls a drawn one takes.",
     TownBench}};

} // namespace
} // namespace gametool
