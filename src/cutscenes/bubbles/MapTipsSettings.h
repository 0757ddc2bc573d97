#pragma once

#include "core/Basics.h"
#include "engine/graphics/Sprite.h"

/// The picture that the town shows when a level opens a new tip of the map.
struct MapTipsItem {
    static void Describe(TypeBuilder<MapTipsItem>& type);

    MapTipsItem() = default;
    explicit MapTipsItem(int level) : Level(level) {}

    int Level = 0;
    Asset<engine::Sprite> IconSp;
};

/// The map tips, by the level that opens each.
class MapTipsSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<MapTipsSettings>& type);

    /// The first item of that level, or none.
    const MapTipsItem* GetMapTipsItem(int level) const;
    /// True, with its picture, when a tip opens at `level` and the player has not yet gone past it.
    bool IsNewMapTipsUnlocked(int level, Asset<engine::Sprite>& iconSp) const;

    std::vector<MapTipsItem> mapTipsItems;
};
