#pragma once

#include "core/Basics.h"
#include "engine/base/Enum.h"
#include "player/gifts/GiftBoxSize.h"

class GiftsInBoxPack;

/// The view of a gift box.
class UIDailyBonusGiftBox : public Component {
public:
    ENGINE_NESTED_ENUM(GiftBoxTitle, DailyBonus, DailyQuest, MapReward, RndLevelReward, RndWatchAdReward, StarReward,
                       StarTourReward, ClanReward, ClanTourReward, Area);

    /// Describes any gift box of the game.
    struct GiftBoxConfigure {
        int Day = 0;
        Asset<GiftsInBoxPack> GiftsPack;
        bool isOpened = false;
        GiftBoxTitle boxTitle{};
    };
};
