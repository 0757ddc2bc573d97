#pragma once

#include "match3/board/chips/Chip.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace Match3Engine {

struct CellData;

/// A carried item that wraps itself in ice when it is hit, and cannot be collected until that is broken.
class IceMushroom : public Chip {
public:
    static void Describe(TypeBuilder<IceMushroom>& type);

    void Initialize(const CellData&) {}
    void Freeze();

    bool DoExplode() override;
    bool DoMatchNear(int) override { return DoExplode(); }
    void DoFocused() override { _selfFreeze = false; }

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    Routine FreezeRoutine();
    Routine CollectRoutine();

    Ref<engine::ParticleSystem> _processParticles;
    bool _selfFreeze = false;
    bool _processing = false;
    bool _collecting = false;
};

} // namespace Match3Engine
