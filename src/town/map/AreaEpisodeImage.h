#pragma once

#include "core/Basics.h"

class AreaSettings;

namespace engine {
class Sprite;
}

/// The town screen's button with the picture of the latest opened area.
class AreaEpisodeImage : public Component {
public:
    static void Describe(TypeBuilder<AreaEpisodeImage>& type);

    void OnCreate() override;

    /// The episode number that the player sees, counted from 1.
    static int EpisodeIndex();

    void EnableClick(bool enabled);
    /// Makes that area the latest opened one and shows its picture.
    void SwitchEpisodeImage(int index);

    /// One picture per area, in the order of the settings.
    std::vector<Asset<engine::Sprite>> BG;
    Asset<AreaSettings> settings;
};
