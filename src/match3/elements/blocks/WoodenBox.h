#pragma once

#include "match3/blockers/Block.h"

namespace engine {
class Sprite;
} // namespace engine

namespace Match3Engine {

/// A crate of up to four levels. A painted one yields only to explosions and to matches of its colour.
class WoodenBox : public Block {
public:
    static void Describe(TypeBuilder<WoodenBox>& type);

    void Initialize() override;
    bool ProcessMatchNear(int nearId) override;
    void BombExplodeInForceTryCrush() override;
    void TryCrush() override;

private:
    void WoodenBoxCrush();
    void showBoxCrushPaticle() const;

    /// Four for each colour.
    std::vector<Asset<engine::Sprite>> colorBoxSprites;
    std::vector<Asset<engine::Sprite>> spritesShare;
};

} // namespace Match3Engine
