#pragma once

#include "match3/board/ChipType.h"
#include "match3/board/Position.h"
#include "match3/board/chips/ChipBehaviour.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class Slot;

/// A map that lies hidden under the grass of a rectangle of cells.
class TreasureMap : public Collectible {
public:
    static void Describe(TypeBuilder<TreasureMap>& type);

    Ref<Chip> GetChip() const override { return {}; }
    void Initialize();
    /// Explodes its cells.
    void Crush(bool destroy);
    bool IsUnderGrass() const;

    void OnCreate() override;
    void OnDestroy() override;

    /// The lower left cell.
    Ref<Slot> slot;
    /// Its cells, both ends included.
    int startX = 0, startY = 0, endX = 0, endY = 0;
    int id = 0;
    int size = 0;
    /// The level's shape code.
    int type = 0;
    int debrisID = ChipType::TreasureMap;
    /// By size.
    std::vector<Asset<engine::Sprite>> sprites;
    Ref<engine::SpriteRenderer> sr;

private:
    /// Column by column.
    std::vector<Position> Cells() const;
    static void Unmark(Position cell);
};

} // namespace Match3Engine
