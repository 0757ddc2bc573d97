/*
 * Keeps a list of sheets for each mower part and hands out the piece that fits a direction and,
 * for coloured parts, a colour. The sprite getters differ only in the list that they pass to Pick,
 * so the lookup rules live in one place. A new coloured part needs a list, a getter and an entry
 * in Describe.
 */
#pragma once

#include "match3/board/Side.h"
#include "match3/elements/chips/ChipArtResources.h"

namespace engine {
class Material;
class Sprite;
} // namespace engine

namespace Match3Engine {

/// The art of lawnmowers, by direction and colour. A direction without a sheet gives null.
class LawnmowerResources : public engine::Resource {
public:
    using Art = Asset<engine::Sprite>;

    static void Describe(TypeBuilder<LawnmowerResources>& type);

    /// Right shares the art of left.
    static SpriteDirection ToSpriteDirection(MoveDirection direction);

    Art GetBody(MoveDirection direction, int color) const { return Pick(body, direction, color); }
    Art GetFork(MoveDirection direction, int color) const { return Pick(fork, direction, color); }
    Art GetForkLink(MoveDirection direction, int color) const { return Pick(forklink, direction, color); }
    Art GetForkLink2(MoveDirection direction, int color) const { return Pick(forklink2, direction, color); }
    Art GetWheel(MoveDirection direction, int color) const { return Pick(wheel, direction, color); }
    Art GetLiquid(MoveDirection direction, int color) const { return Pick(liquid, direction, color); }
    Art GetLiquidBot(MoveDirection direction, int color) const { return Pick(liquidBot, direction, color); }
    Art GetLiquidGlass(MoveDirection direction, int color) const { return Pick(glass, direction, color); }
    // Not a call to Pick, since that returns sprites and this returns a material.
    Asset<engine::Material> GetLiquidMat(MoveDirection direction, int color) const;
    // Shadows look the same for all colours, so the three getters for them use the overload
    // without one.
    Art GetShadowFork(MoveDirection direction) const { return Pick(shadow_fork, direction); }
    Art GetShadowForkLink(MoveDirection direction) const { return Pick(shadow_forklink, direction); }
    Art GetShadowBody(MoveDirection direction) const { return Pick(shadow_body, direction); }

private:
    static Art Pick(const std::vector<SpriteResourceSheet>& sheets, MoveDirection direction, int color);
    static Art Pick(const std::vector<SpriteResource>& sheets, MoveDirection direction);

    // Sheets are found by their direction member, not by position, so their order is free unless
    // two share a direction.
    std::vector<SpriteResourceSheet> body, fork, forklink, forklink2, wheel, liquid, liquidBot, glass;
    std::vector<MaterialResourceSheet> liquidMat;
    std::vector<SpriteResource> shadow_fork, shadow_forklink, shadow_body;
};

} // namespace Match3Engine
