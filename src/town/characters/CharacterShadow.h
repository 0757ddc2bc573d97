#pragma once

#include "town/characters/CharactersShadowController.h"

/// The round shadow under one character, drawn by the town's shadow controller while this is enabled.
class CharacterShadow : public Component {
public:
    static void Describe(TypeBuilder<CharacterShadow>& type);

    /// Takes the object's place, world scale and, from a sprite renderer, its colour, and hides that sprite.
    void SetValues();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const CharactersShadowController::ParticleData& Data() const { return _data; }

    Ref<SceneObject> _transform;
    Vec3 _scale{1};
    Color _color = Color::White();

private:
    CharactersShadowController::ParticleData _data;
    Ref<CharactersShadowController> controller;
};
