#pragma once

#include "core/Basics.h"

namespace engine {
class Sprite;
}

/// The pictures by which quests and hints show chips and bombs.
class QuestTargetIconConfigure : public engine::Resource {
public:
    using Picture = Asset<engine::Sprite>;

    static void Describe(TypeBuilder<QuestTargetIconConfigure>& type);

    /// By colour.
    std::vector<Picture> imgsimplechip;
    Picture imgbombstrippedV, imgbombstripped, imgbombfish, imgbombsquare, imgbombrainbow, imgbombsplash;
    /// Templates of bombs of any colour.
    Ref<SceneObject> anyStripped, anyFish, anySquare;
    /// By colour; 8 is the square bomb's and 9 the rainbow's.
    std::vector<Picture> collectItemSpritesBG;
    /// The digit of each difficulty level.
    std::vector<Picture> digitSprites;
};
