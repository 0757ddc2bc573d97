#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/gallery/WindowSamples.h"
#include "town/map/AreaEpisodeImage.h"
#include "town/map/UIEpisodePopup.h"

namespace gametool {
namespace {

/// The popup of the harbour, which the sixteenth level opens.
void OpenHarbour(UIEpisodePopup& popup)
{
    StageTownScreen();
    popup.IsNewEpisodeUnlocked(16);
    popup.OpenPopup();
}

/// The town screen of a player who has reached the woods.
void ShowWoodsPicture()
{
    const Ref<UIGameWindow> screen = StageTownScreen();
    screen->areaEpisodeImage->SwitchEpisodeImage(2);
    Wait(0.5);
}

const Registered<GalleryEntry> entries{
    WindowSample<UIEpisodePopup>(UIEpisodePopup::NameId, OpenHarbour),
    {"town/EpisodePicture", ShowWoodsPicture},
};

} // namespace
} // namespace gametool
