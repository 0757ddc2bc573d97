#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/ProgressData.h"
#include "quests/areas/UIAreaPopup.h"
#include "quests/areas/UIAreaRewardPopup.h"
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

/// A player in the woods, seven levels on from their start.
void OpenEpisodes(UIAreaPopup& popup)
{
    StageTownScreen();
    //GameController::GetProgress().MaxMatch3Level = 38;
    popup.SetData();
    popup.AreasSetting(3);
    popup.OpenPopup();
}

/// The farm joins the journal with a reward of coins.
void OpenFarmReward(UIAreaRewardPopup& popup)
{
    StageTownScreen();
    popup.SetData("farm", 250, SoftCurrencyType::Coins);
    popup.OpenPopup();
}

const Registered<GalleryEntry> entries{
    WindowSample<UIAreaPopup>(UIAreaPopup::NameId, OpenEpisodes),
    WindowSample<UIAreaRewardPopup>(UIAreaRewardPopup::NameId, OpenFarmReward),
    WindowSample<UIEpisodePopup>(UIEpisodePopup::NameId, OpenHarbour),
    {"town/EpisodePicture", ShowWoodsPicture},
};

} // namespace
} // namespace gametool
