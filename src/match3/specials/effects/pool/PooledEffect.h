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
    void Destroy() override;

    void OnCreate() override;
    void OnDestroy() override { _destroyed = true; }

    /// By default the first system on or below its object.
    Ref<engine::ParticleSystem> particles;

private:
    bool _destroyed = false;
};

/// The place of a pooled effect of one kind; it cannot be applied to another kind.
template <class Kind>
struct KindMemento : PooledEffect::Memento {
    using PooledEffect::Memento::Memento;
    void Restore(Match3Engine::Memento::IOriginator& originator) const override
    {
        PooledEffect::Memento::Restore(dynamic_cast<Kind&>(originator));
    }
};

} // namespace Match3Engine
