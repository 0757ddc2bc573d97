/*
 * Finds a level's tip by linear search in the stored list and decides whether it is still new to
 * the player.
 */
#include "cutscenes/bubbles/MapTipsSettings.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "player/ProgressData.h"

#include <algorithm>

ENGINE_TYPE_NAMED(MapTipsSettings, engine::Resource, "MapTipsSettings");

void MapTipsItem::Describe(TypeBuilder<MapTipsItem>& type)
{
    ENGINE_FIELDS(type, Level, IconSp);
}

void MapTipsSettings::Describe(TypeBuilder<MapTipsSettings>& type)
{
    ENGINE_FIELDS(type, mapTipsItems);
}

const MapTipsItem* MapTipsSettings::GetMapTipsItem(int level) const
{
    // The returned pointer leads into `mapTipsItems`, so it holds only until that list changes.
    const auto found = std::ranges::find(mapTipsItems, level, &MapTipsItem::Level);
    return found != mapTipsItems.end() ? &*found : nullptr;
}

bool MapTipsSettings::IsNewMapTipsUnlocked(int level, Asset<engine::Sprite>& iconSp) const
{
    // Cleared first, so that a false return never leaves the caller with an earlier picture.
    iconSp = nullptr;
    // A level equal to the maximum passes: with `MaxMatch3Level` 10, level 9 stops here and level
    // 10 is looked up.
    if (level < GameController::GetProgress().MaxMatch3Level)
        return false;
    const MapTipsItem* item = GetMapTipsItem(level);
    if (!item)
        return false;
    iconSp = item->IconSp;
    return true;
}
