#pragma once

#include "core/Basics.h"

namespace engine {
class Sprite;
}

/// The sprites of the three layers of a clan badge, which a badge text such as "1_3_7" picks by index: the camp's
/// frame, the background and the icon. Entry 0 of each list is the empty badge's.
class ClanBadgeSettings : public engine::Resource {
public:
    static constexpr char Path[] = "ClanBadgeSettings";

    static void Describe(TypeBuilder<ClanBadgeSettings>& type);

    std::vector<Asset<engine::Sprite>> campSprites, backgroundSprites, iconSprites;
};
