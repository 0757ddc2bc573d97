#pragma once

#include "match3/board/chips/Chip.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class IExplosionInstruction;
class Slot;

/// A coloured chip that takes off when it is hit, and explodes on a chip that the level still needs.
class DragonRocket : public Chip {
public:
    static void Describe(TypeBuilder<DragonRocket>& type);

    void Initialize(int color);
    void Activate();
    /// The ids of the unfinished goals.
    static std::vector<int> GetTargetList();
    static Ref<Slot> GetTargetSlot(const std::vector<int>& targets);

    bool DoMatch() override;
    bool DoExplode() override { return DoMatch(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine LaunchRoutine();

    Ref<engine::SpriteRenderer> _bodyRenderer;
    int explosionRadius = 1;
    bool _onProccess = false;
    std::shared_ptr<IExplosionInstruction> _explosion;
};

} // namespace Match3Engine
