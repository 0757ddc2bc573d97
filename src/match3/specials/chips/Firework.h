#pragma once

#include "match3/board/chips/ChipBehaviour.h"
#include "match3/session/Busy.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

/// A coloured chip that fires three rockets when it is matched.
class Firework : public ChipBehaviour {
public:
    static void Describe(TypeBuilder<Firework>& type);

    /// Call it once `Id` and `colorId` are set. Lower rows are drawn over higher ones.
    void Initialize(int row);
    Routine DestroyChipFunction();
    /// Ends when the last rocket has hit.
    Routine TaskChipsDestroyRoutine(int rocketCount) const;
    Ref<Chip> GetChip() const override { return chip; }

    /// While true, the session waits for it. The chip's flag follows.
    bool matching() const { return _matching; }
    void SetMatching(bool value);

    void OnCreate() override;
    void OnDestroy() override;

    int Id = 0;
    int colorId = 0;

private:
    using Sprites = std::vector<Asset<engine::Sprite>>;

    Ref<Chip> chip;
    /// The three rockets of the bundle, and their fuses.
    std::vector<Ref<engine::SpriteRenderer>> SrBody, SrLead;
    Ref<engine::SpriteRenderer> SrBelt;
    /// By colour.
    Sprites spritesBody, spritesLead, spritesBelt;
    Ref<SceneObject> RocketStart;
    BusyFlag _matching{this, Busy::matching};
};

} // namespace Match3Engine
