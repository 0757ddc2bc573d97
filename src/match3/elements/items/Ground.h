#pragma once

#include "match3/elements/ChipElement.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class BorderedTile;

/// Soil that fills a cell. It may lie under stones, and may hide diamonds or a bomb.
class Ground : public ChipElement {
public:
    static void Describe(TypeBuilder<Ground>& type);

    void Initialize();
    void UpdateBorder();
    void DetectBorders() {}
    void SetStoneLockPower(int power);
    void SetDiamonds(int count);
    void SetBombs(int bombPower);
    Routine DestroyChipFunction();
    Routine DestroyChipNowRoutine();
    void RemoveGround();
    void OnPlayDiamondParticle(bool play);
    void testGroundCrack();

    void OnCreate() override;
    void Update() override;

    /// The layers of stone.
    int LockPower = 0;
    int Diamonds = 0;
    /// One more than the kind of the hidden bomb.
    int Bombs = -1;
    Ref<BorderedTile> border;
    /// The corners' drawing orders as the template gave them.
    std::vector<int> sortOrder;

private:
    using Sprites = std::vector<Asset<engine::Sprite>>;

    void ShowOverlay(Ref<engine::SpriteRenderer>& overlay, const char* name, int above, const Sprites& art, int count);

    Sprites stoneSprites, diamondSprites, bombSprites, sprites;
    Ref<engine::SpriteRenderer> midSr, topSr;
    bool _blockUpdate = false;
    int _prevChangesId = 0;
    bool _updateBorders = false;
    double _nextUpdateTime = 0;
    Ref<engine::ParticleSystem> _DiamondBreathParticles;
};

} // namespace Match3Engine
