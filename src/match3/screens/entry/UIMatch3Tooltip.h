#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// A little looping scene that shows how a bomb is made, with chips of a random colour.
class UIMatch3Tooltip : public Component {
public:
    static void Describe(TypeBuilder<UIMatch3Tooltip>& type);

    static constexpr char PLAY_ANIMATION[] = "Play";

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<engine::Animator> animator;
    bool randomSprite = false;
    std::vector<Asset<engine::Sprite>> sprites;
    std::vector<Ref<engine::Image>> images;
    Asset<engine::Sprite> BombSprites;
    Ref<engine::Image> BombImage;
};
