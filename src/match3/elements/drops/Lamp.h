#pragma once

#include "match3/elements/ChipElement.h"

namespace engine {
class ClipPlayer;
class Sprite;
} // namespace engine

namespace Match3Engine {

/// A lamp or a milkshake: nothing harms it, and it is collected when it comes to rest on a collector.
class Lamp : public ChipElement {
public:
    static void Describe(TypeBuilder<Lamp>& type);

    /// Makes it the carried item of that `ChipType`.
    void SetKind(int kind);
    Routine CollectChipFunction();
    void DestroyChipFunction();
    Routine ShowBreathAnimationRoutine();
    void showBreathAni();
    void PlayDiveAnimation();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    float divingDelay = 0.3f;
    Ref<SceneObject> divingPS;
    Ref<engine::ClipPlayer> _animation;
    /// Of a lamp and a milkshake.
    std::vector<Asset<engine::Sprite>> sprites;
    bool _doubleCollectBlock = false;
};

} // namespace Match3Engine
