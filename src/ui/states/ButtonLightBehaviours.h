#pragma once

// State behaviours that swap the material of all shown images on and below a button.

#include "core/Basics.h"
#include "engine/animation/StateBehaviour.h"
#include "ui/UiFwd.h"

/// Gives them their plain look.
class SetButtonNormalLight : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&) override;
};

/// Gives them a flowing light.
class SetButtonNormalFlowLight : public engine::StateBehaviour {
public:
    static void Describe(TypeBuilder<SetButtonNormalFlowLight>& type);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&) override;

private:
    Asset<engine::Material> btnFlowlight_GameUIBtnMaterial;
};

/// Brightens them during its state, and leaves them plain.
class SetButtonPressHighLight : public engine::StateBehaviour {
public:
    static void Describe(TypeBuilder<SetButtonPressHighLight>& type);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo&) override;

private:
    Asset<engine::Material> btnHighLightMaterial;
    float lightValue = 1.15f;
};

/// Brightens them during its state, and leaves them with the flowing light.
class SetButtonPressFlowLight : public SetButtonPressHighLight {
public:
    static void Describe(TypeBuilder<SetButtonPressFlowLight>& type);

    void OnStateExit(engine::Animator& animator, const engine::StateInfo&) override;

private:
    Asset<engine::Material> btnFlowlight_GameUIBtnMaterial;
};
