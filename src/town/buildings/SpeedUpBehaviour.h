#pragma once

#include "engine/animation/StateBehaviour.h"

/// On a walking state of a character's animator: the walk plays at its own speed up to a movement speed of
/// `baseSpeed`, and proportionally faster above it.
class SpeedUpBehaviour : public engine::StateBehaviour {
public:
    static void Describe(TypeBuilder<SpeedUpBehaviour>& type);

    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

    float baseSpeed = 3;
    /// The animator's parameter of the movement speed.
    static constexpr char FORWARD[] = "forward";
};
