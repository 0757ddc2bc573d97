/*
 * Reads the episode number off the game controller and switches the taps of the Button beside it.
 */
#include "town/areas/AreaEpisodeImage.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"

ENGINE_TYPE(AreaEpisodeImage, Component);

int AreaEpisodeImage::EpisodeIndex()
{
    // An unlocked index of 0 gives episode 1.
    return GameController::Instance()->AreaUnlockedIndex + 1;
}

void AreaEpisodeImage::EnableClick(bool enabled)
{
    GetComponent<engine::Button>()->interactable = enabled;
}
