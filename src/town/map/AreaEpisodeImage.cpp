/*
 * Collects the area icons from the settings asset and shows the one for a given area on this
 * object's image, keeping the game controller's unlocked index in step.
 */
#include "town/map/AreaEpisodeImage.h"

#include "content/AssetBundlesLoader.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "town/map/AreaSettings.h"

ENGINE_TYPE(AreaEpisodeImage, Component);

void AreaEpisodeImage::Describe(TypeBuilder<AreaEpisodeImage>& type)
{
    ENGINE_FIELDS(type, BG, settings);
    ENGINE_METHODS(type, EnableClick, SwitchEpisodeImage);
}

void AreaEpisodeImage::OnCreate()
{
    settings = AssetBundlesLoader::GetAreaDataAsset("", "AreaSettings");
    if (!settings)
        return;
    for (const AreaSettings::AreaData& area : settings->AreaDatas)
        BG.push_back(area.icon);
}

int AreaEpisodeImage::EpisodeIndex()
{
    // The index counts from zero and the episode from one: index 0 is episode 1.
    return GameController::Instance()->AreaUnlockedIndex + 1;
}

void AreaEpisodeImage::EnableClick(bool enabled)
{
    GetComponent<engine::Button>()->interactable = enabled;
}

void AreaEpisodeImage::SwitchEpisodeImage(int index)
{
    // Stored before the range check, so the controller and EpisodeIndex follow the new index even
    // when no picture exists for it.
    GameController::Instance()->AreaUnlockedIndex = index;
    // A save from a town with more areas than this one keeps the picture it has.
    if (index < 0 || index >= std::ssize(BG)) {
        engine::LogWarning("AreaEpisodeImage: no picture for area {}", index);
        return;
    }
    GetComponent<engine::Image>()->SetSprite(BG[index]);
}
