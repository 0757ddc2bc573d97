#pragma once

#include "core/Basics.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

/// The picture of a powerup on its way to the board.
class FreeBoosterObj : public Component {
public:
    enum Picture { LineBomb, SquareBomb, Rainbow, ThreeMoves, TwoMoves, FishFly };

    static void Describe(TypeBuilder<FreeBoosterObj>& type);

    /// `type` is a `Picture`.
    void SetData(int type);
    /// Of its effect.
    void SetScale(float scale) { fx->SetLocalScale(Vec3(scale)); }
    void PlayFx();

private:
    std::vector<Asset<engine::Sprite>> DiffSprite;
    Ref<engine::SpriteRenderer> DiffSr;
    Ref<SceneObject> fx;
};
