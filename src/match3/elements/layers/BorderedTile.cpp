/*
 * Draws a tile's corners so that neighbouring tiles join into one area. Outline records in Env
 * which neighbours lie outside the area, and UpdateState turns that into a sprite for each corner.
 * PrepareCorner lets a subclass adjust the renderer before the sprite is set.
 */
#include "match3/elements/layers/BorderedTile.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/items/Ground.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(BorderedTile, Component);

void BorderedTile::Describe(TypeBuilder<BorderedTile>& type)
{
    ENGINE_FIELDS(type, isWater, waterNoiseMat, tesselDefaultMat);
    ENGINE_REQUIRED(type, borders, body, ltBorderSprites, lbBorderSprites, rtBorderSprites, rbBorderSprites);
}

ENGINE_TYPE(BorderedTileWaterBottom, BorderedTile);

void BorderedTile::UpdateState()
{
    // This order of corners must match that of borders, body and the tables in Utils, since one
    // index serves them all.
    const std::array borderSprites{&ltBorderSprites, &lbBorderSprites, &rtBorderSprites, &rbBorderSprites};
    for (size_t corner = 0; corner < std::min(borders.size(), borderSprites.size()); ++corner) {
        if (!borders[corner])
            continue;
        int mask = 0;
        // Each neighbour's value is both its key in Env and its bit in the mask: 1 and 4 together
        // would make 5.
        for (const int neighbour : Utils::GroundBorderNears[corner])
            mask |= Env[neighbour] ? neighbour : 0;

        const auto& masks = Utils::GroundBorderMasks[corner];
        // The mask's position in the table is also the sprite's index, so both lists must keep the
        // same order. A mask that is not listed means an inner corner, drawn with the body sprite.
        const auto found = std::ranges::find(masks, mask);
        const bool inner = found == masks.end();
        PrepareCorner(*borders[corner], inner);
        borders[corner]->sprite = inner ? body.at(corner) : borderSprites[corner]->at(found - masks.begin());
    }
}

void BorderedTile::Outline(const Slot& slot, const std::function<bool(Position)>& sameArea)
{
    // True marks a neighbour outside the area, hence the negation.
    for (const auto& [neighbour, offset] : Utils::DirMap)
        Env[neighbour] = !sameArea(Position{slot.x, slot.y} + offset);
    UpdateState();
}

void BorderedTile::UpdateNearGround(Ref<Slot> groundSlot)
{
    for (const Position offset : CellKit::Ring) {
        const Ref<Slot> cell = CellKit::CellAt(*groundSlot, offset);
        // Cells without a chip, or whose chip has no Ground, are passed over.
        if (const Ref<Ground> ground = cell && cell->GetChip() ? cell->GetChip()->GetComponent<Ground>() : nullptr)
            ground->UpdateBorder();
    }
}

void BorderedTile::PrepareCorner(SpriteRenderer& corner, bool /*inner*/)
{
    corner.color = Color::White();
}

void BorderedTileWaterBottom::PrepareCorner(SpriteRenderer& corner, bool inner)
{
    // Only water swaps materials, with the noise kept for the outer corners.
    if (isWater)
        corner.SetMaterial(inner ? tesselDefaultMat : waterNoiseMat);
    if (inner)
        corner.SetSortingOrder(corner.SortingOrder() - 1);
    else
        corner.color = Color::White();
}

} // namespace Match3Engine
