#pragma once

#include "core/Basics.h"

namespace engine {
class Image;
}

/// Draws a clan's badge text into its three stacked images, with the sprites of the social controller.
namespace ClanBadgeView {

struct Parts {
    int camp = 0;
    int background = 0;
    int icon = 0;
};

/// The badge text's numbers; one that has no sprite reads as 1, as does an unreadable one.
Parts Read(const std::string& badge);
/// "camp_background_icon".
std::string Write(const Parts& parts);
void Draw(const Parts& parts, Ref<engine::Image> camp, Ref<engine::Image> background, Ref<engine::Image> icon);
void Draw(const std::string& badge, Ref<engine::Image> camp, Ref<engine::Image> background, Ref<engine::Image> icon);
/// Each number drawn from 1 to the last entry of its list.
Parts Random();

} // namespace ClanBadgeView
