#pragma once

#include "match3/board/chips/ChipBehaviour.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

/// A garden gnome that lies hidden under the grass of a rectangle of cells.
class Gnome : public Collectible {
public:
    static void Describe(TypeBuilder<Gnome>& type);

    Ref<Chip> GetChip() const override { return {}; }
    void Initialize();
    /// Explodes its cells.
    void Crush(bool destroy);
    bool CellInObject(int x, int y) const { return x >= startX && x <= endX && y >= startY && y <= endY; }

    void OnCreate() override;
    void OnDestroy() override;

    /// Its cells, both ends included.
    int startX = 0, startY = 0, endX = 0, endY = 0;
    int id = 0;
    int size = 0;
    int type = 0;
    /// By size.
    std::vector<Asset<engine::Sprite>> sprites;
    Ref<engine::SpriteRenderer> sr;

private:
    void ClearGrid(bool explode) const;
};

} // namespace Match3Engine
