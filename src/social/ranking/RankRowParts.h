#pragma once

// What the rows of the rankings share: the place as a medal or a number, the clan badge, and a reward gift.

#include "core/Basics.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace RankRowParts {

/// Writes when the row has that text.
void Write(const Ref<engine::Text>& text, const std::string& value);
/// Place `j + 1`: a medal for the first three and an empty number, else the number and no medal.
void ShowRank(int j, const Ref<engine::Image>& medal, const std::vector<Asset<engine::Sprite>>& medals,
              const Ref<engine::Text>& number);
/// The badge's three layers from the social controller's lists; a number without a sprite shows entry 1.
void ShowBadge(const std::string& badge, const Ref<engine::Image>& background, const Ref<engine::Image>& icon,
               const Ref<engine::Image>& camp);
/// The gift of `place` in that pack, as the last child of `root`, its amount after `prefix` unless it is coins.
void ShowRewardGift(const std::string& packName, int place, const std::string& prefix, const Ref<SceneObject>& root,
                    float size);
bool IsWebAddress(const std::string& address);
/// A downloaded picture's bottom-left square of `side` pixels, or all of a smaller one; null for what is no picture.
Asset<engine::Sprite> PictureCorner(std::string_view bytes, int side);

} // namespace RankRowParts
