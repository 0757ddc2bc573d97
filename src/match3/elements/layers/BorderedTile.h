#pragma once

#include "match3/board/Utils.h"

namespace engine {
class Material;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class Slot;

/// The picture of one cell of an area. Each corner picks its sprite by the three neighbours there, so that the whole
/// area shows one outline.
class BorderedTile : public Component {
public:
    static void Describe(TypeBuilder<BorderedTile>& type);

    /// Redraws the corners from `Env`.
    void UpdateState();
    /// Fills `Env` for the tile at that cell, and redraws.
    void Outline(const Slot& slot, const std::function<bool(Position)>& sameArea);
    void UpdateNearGround(Ref<Slot> groundSlot);

    bool isWater = false;
    bool isLevel2Mud = false;
    bool isJam = false;
    /// By neighbour bit: whether a border is drawn toward it.
    std::map<int, bool> Env;
    /// By `Utils::TileBorder`; any may be absent.
    std::vector<Ref<engine::SpriteRenderer>> borders;

protected:
    virtual void PrepareCorner(engine::SpriteRenderer& corner, bool inner);

    Asset<engine::Material> waterNoiseMat, tesselDefaultMat;

private:
    using Sprites = std::vector<Asset<engine::Sprite>>;

    Sprites body;
    Sprites ltBorderSprites, lbBorderSprites, rtBorderSprites, rbBorderSprites;
};

/// The bed under a water tile: its shore ripples, and its inner corners sink behind the others.
class BorderedTileWaterBottom : public BorderedTile {
protected:
    void PrepareCorner(engine::SpriteRenderer& corner, bool inner) override;
};

} // namespace Match3Engine
