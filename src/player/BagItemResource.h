#pragma once

#include "core/Basics.h"

namespace engine {
class Sprite;
}

/// The icons of the things in the player's bag.
class BagItemResource : public engine::Resource {
public:
    struct BagData {
        static void Describe(TypeBuilder<BagData>& type);

        int id = 0;
        Asset<engine::Sprite> icon;
    };

    static void Describe(TypeBuilder<BagItemResource>& type);

    Asset<engine::Sprite> GetSpriteByID(int id) const;

    std::vector<BagData> bagData;
};
