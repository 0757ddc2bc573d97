#pragma once

#include "match3/blockers/shared/ChargedBlock.h"
#include "match3/blockers/shared/ChipDefData.h"

namespace engine {
class ClipPlayer;
class Renderer;
class WorldText;
} // namespace engine

namespace Match3Engine::LawnmowerBuilder {
class LawnmowerBottle;
}

namespace Match3Engine {

/// A curtain over a rectangle of cells, from its anchor to the right and down, that opens when it is charged.
class Curtain : public ChargedBlock {
public:
    static void Describe(TypeBuilder<Curtain>& type);

    void Initialize() override;
    bool ProcessMatchIn() override { return false; }
    bool ProcessExplodeIn() override { return false; }
    bool ProcessMatchNear(int) override { return false; }
    int GetArea() const { return width * height; }
    void StartBodyGlow() const;

    void OnDestroy() override;

    int width = 1;
    int height = 1;

private:
    void FitArt() const;
    void SetBlockArea();
    void ResetBlockArea();
    void UpdateBottle() override;
    Routine GoOff() override { return OpenCurtain(); }
    Routine OpenCurtain();
    void CollectCurtain();

    std::vector<ChipDefData> _defData;
    std::string CarAnimStartString = "CarOpen_h";
    Ref<SceneObject> body;
    Ref<engine::SpriteRenderer> bodyFork;
    Ref<LawnmowerBuilder::LawnmowerBottle> bottle;
    /// The cloth.
    Ref<engine::SpriteRenderer> meshrender;
    Ref<engine::WorldText> count_text;
    /// The chip that it wants.
    Ref<engine::SpriteRenderer> colorBadge;
    /// Both by colour.
    std::vector<Asset<engine::Sprite>> badgeSprites;
    std::vector<Ref<SceneObject>> BottleGlowObj;
    Ref<engine::ClipPlayer> _animation;
};

} // namespace Match3Engine
