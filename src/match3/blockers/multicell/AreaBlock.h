#pragma once

#include "match3/blockers/Block.h"
#include "match3/blockers/shared/ChipDefData.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
} // namespace engine

namespace Match3Engine {

/// A block over a rectangle of cells, from its anchor to the right and down, that is hurt as a whole. Honey on any
/// of the cells shields it.
class AreaBlock : public Block {
public:
    static void Describe(TypeBuilder<AreaBlock>& type);

    void Initialize() override;
    bool ProcessMatchIn() override { return !IsFourSlotsAllCoveredByHoney(); }
    bool ProcessExplodeIn() override;

    int GetArea() const { return width * height; }
    /// True as soon as one cell is.
    bool IsFourSlotsAllCoveredByHoney() const;

    int width = 2;
    int height = 2;
    Ref<engine::ClipPlayer> _animation;

protected:
    void SetBlockArea();
    void SetLevelArea(int levelValue);
    void ResetBlockArea();
    void Shake() const;
    void PlayGlow() const;
    /// Hides the first pieces, so that no more are left than its level.
    void HideLostPieces(const std::vector<Ref<SceneObject>>& pieces) const;
    /// Draws the plate over the effects for its last frame.
    static void RaisePlate(Ref<engine::SpriteRenderer> plate);

private:
    Ref<engine::ParticleSystem> glow;
    std::vector<ChipDefData> _defData;
};

} // namespace Match3Engine
