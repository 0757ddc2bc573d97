#pragma once

#include "match3/blockers/Block.h"
#include "match3/board/Position.h"
#include "match3/board/Side.h"

namespace engine {
class ClipPlayer;
}

namespace Match3Engine {

/// A cart at the end of a bar of ice that covers a line of cells. Each hit frees the farthest of them.
class IceCrusher : public Block {
public:
    static void Describe(TypeBuilder<IceCrusher>& type);

    void Initialize() override;
    bool ProcessMatchNear(int nearId) override;
    void BombExplodeInForceTryCrush() override;
    void TryCrush() override;
    int GetArea() const { return std::max(width, height); }

    /// Sends it off, once, across all that lies in its direction.
    void Activate();
    void StartBodyGlow() const;

    void OnDestroy() override;

    int width = 1;
    int height = 1;
    MoveDirection direction = MoveDirection::Down;
    float speed = 1;
    bool isDestroying = false;

private:
    bool IsVertical() const { return direction == MoveDirection::Down || direction == MoveDirection::Up; }
    int Length() const { return IsVertical() ? height : width; }
    /// The cell that many steps from the anchor.
    Ref<Slot> CellAt(int steps) const;
    void SetInitBlockArea();
    void SetLevelArea(int levelValue);
    void ResetBlockArea() { SetLevelArea(0); }
    void ShowLength(int cells) const;
    void Crush();
    void destroynow();
    void CollectIceCrusher();
    Routine DestroyLine();

    Ref<SceneObject> body;
    /// The bar.
    Ref<engine::SpriteRenderer> sprender;
    Ref<SceneObject> BottleGlowObj;
    Ref<engine::ClipPlayer> _animation;
    std::string CarAnimStartString = "CarOpen_h";
    bool _activated = false;
};

} // namespace Match3Engine
