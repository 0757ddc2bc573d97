// The season pass at its fourth level, with the first level's free reward claimed, and while a win climbs to the next.

#include "engine/routines/Routine.h"
#include "events/pass/UIZephyPassPopup.h"
#include "events/pass/ZephyPassController.h"
#include "gametool/gallery/WindowSamples.h"

namespace gametool {
namespace {

// Makes a pass controller and sets it to a given level and collected count. The section is shared
// state, so every sample writes both values anew before it fills its popup.
Ref<ZephyPassController> PassAtLevel(int level, int collected)
{
    const auto pass = ZephyPassController::CreateInstance(true);
    pass->CheckZephyPassReset();
    // Written after the reset check, which could otherwise clear it, and before InitPassThisRound,
    // which starts the round from it.
    ZephyPassController::Section().PassToday.currentquestIndex = level;
    ZephyPassController::Section().PassToday.currentStepCollected = collected;
    pass->InitPassThisRound();
    ZephyPassController::freeclain()[0] = true;
    return pass;
}

const Registered<GalleryEntry> entries{
    WindowSample<UIZephyPassPopup>("ZephyPassPopup",
                                   [](auto& popup) {
                                       PassAtLevel(4, 2);
                                       popup.SetData();
                                       popup.OpenPopup();
                                   }),
    WindowSample<UIZephyPassPopup>(
        "ZephyPassPopup-climb",
        [](auto& popup) {
            PassAtLevel(4, 2);
            popup.SetData();
            popup.OpenPopup();
            Wait(0.5);
            // Started half a second after opening, so the popup is first seen at level 4 and the
            // climb then plays over the following frames.
            popup.StartRoutine(popup.UpDateZephyPassStats(5));
        },
        2.5),
};

} // namespace
} // namespace gametool
