#pragma once

#include "match3/board/support/Pool.h"

namespace engine {
class ParticleSystem;
}

namespace Match3Engine {

/// An effect that is hidden while it lies in its pool, and is placed by a memento when it comes out.
class PooledEffect : public Component, public Core::ObjectPool::IPoolObject {
public:
    struct Memento : Match3Engine::Memento::IMemento {
        Memento(Vec3 position = Vec3(0), Quat rotation = {1, 0, 0, 0}) : position(position), rotation(rotation) {}
        void Restore(Match3Engine::Memento::IOriginator& originator) const override;

        Vec3 position;
        Quat rotation;
    };

    static void Describe(TypeBuilder<PooledEffect>& type);

    std::shared_ptr<Match3Engine::Memento::IMemento> GetState() override;
    void SetState(const Match3Engine::Memento::IMemento& state) override { state.Restore(*this); }
    void OnPoolEnter() override { Owner()->SetActive(false); }
    void OnPoolExit() override { Owner()->SetActive(true); }
    void Destroy() override { engine::Destroy(Owner()); }

    void OnCreate() override;

    /// By default the first system on or below its object.
    Ref<engine::ParticleSystem> particles;
};

} // namespace Match3Engine
