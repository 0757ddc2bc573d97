#include "engine/assets/Template.h"
#include "gametool/gallery/WindowSamples.h"
#include "quests/rewards/QuestAnimationManager.h"
#include "quests/rewards/UIMoveWindow.h"

namespace gametool {
namespace {

Ref<SceneObject> Flight(const std::string& name)
{
    return engine::LoadTemplate("quests/rewards/Flights#" + name);
}

void FlyInBox(UIMoveWindow&)
{
    StageTownScreen();
    QuestAnimationManager::ReWard(Flight("Box"), {Flight("Coin"), Flight("Star"), Flight("Coin")}, {0, -9, 0},
                                  {0, 0.5f, 0}, {0.6f, 9, 0});
}

/// A moment after the tap: the box has shrunk away and its rewards are on their way to the counters.
void StreamRewards(UIMoveWindow& window)
{
    StageTownScreen();
    QuestAnimationManager::ReWard(Flight("Coin"), {0, -9, 0}, {0, 0.5f, 0}, {0.6f, 9, 0});
    Wait(1.5);
    window.OnPointerClick({});
    Wait(1.35);
}

const Registered<GalleryEntry> entries{
    WindowSample<UIMoveWindow>(UIMoveWindow::NameId, FlyInBox, 1.5),
    WindowSample<UIMoveWindow>(std::string(UIMoveWindow::NameId) + "-stream", StreamRewards, 0),
};

} // namespace
} // namespace gametool
