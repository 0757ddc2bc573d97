// The parts of a building's looks that change colour, fade, swap a material or play an animation.
#pragma once

#include "engine/tween/Ease.h"
#include "town/buildings/skins/BuildingSkinComponent.h"

class GeneratedMesh;

namespace engine {
class Animator;
class Material;
class MeshRenderer;
class SpriteRenderer;
} // namespace engine

/// A stretch of the town that is greyed while it is not the look shown: its sprites and its generated ground meshes
/// take one colour or the other.
class BuildingLocationComponent : public BuildingSkinComponent {
public:
    static void Describe(TypeBuilder<BuildingLocationComponent>& type);

    /// At once the shown part takes the "from" colours, as it stood before the change.
    void ForceSetSkin(bool value) override;
    /// The shown part takes the "to" colours.
    void SetSkin(bool value, BuildingTransitionType type) override;

    Color CurrentColor() const { return _currentColor; }
    void SetCurrentColor(Color color);
    Color CurrentMeshColor() const { return _currentMeshColor; }
    void SetCurrentMeshColor(Color color);

    std::vector<Ref<engine::SpriteRenderer>> renderers;
    Color fromColor{0.4f, 0.4f, 0.4f, 1};
    Color toColor = Color::White();
    std::vector<Ref<GeneratedMesh>> meshes;
    Color fromMeshColor{0, 0, 0, 0.667f};
    Color toMeshColor{0, 0, 0, 0};
    float duration = 1;
    float delayDuration = 1;
    engine::Ease ease = engine::Ease::Linear;

private:
    void Apply(bool toEnd);

    Color _currentColor = Color::White();
    Color _currentMeshColor = Color::Clear();
};

/// A part that fades its sprites out when another look is chosen, and is there at once, as it was, when it is chosen.
class BuildingSkinFadeComponent : public BuildingSkinComponent {
public:
    static void Describe(TypeBuilder<BuildingSkinFadeComponent>& type);

    void ForceSetSkin(bool value) override;
    void SetSkin(bool value, BuildingTransitionType type) override;
    void OnComplete() override;

    /// Objects with a sprite renderer.
    std::vector<Ref<SceneObject>> renderers;
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;

private:
    void RestoreColors();

    bool _value = false;
    /// Whether the sprites are fading or faded, and their colours from before.
    bool _faded = false;
    std::vector<std::pair<Ref<engine::SpriteRenderer>, Color>> _shownColors;
};

/// Gives a mesh another material for its look.
class BuildingSkinMeshMaterialComponent : public BuildingSkinComponent {
public:
    static void Describe(TypeBuilder<BuildingSkinMeshMaterialComponent>& type);

    /// Leaves the part's own activity alone.
    void ForceSetSkin(bool value) override;
    void SetSkin(bool value, BuildingTransitionType type) override;

    Asset<engine::Material> material;
    Ref<engine::MeshRenderer> targetSkinnedMeshRenderer;
};

/// A part with an animation, whose events the look's animation calls by name.
class BuildingSkinPlayableComponent : public BuildingSkinComponent {
public:
    /// A named event that the animation may call.
    struct m_AnimationEvent {
        static void Describe(TypeBuilder<m_AnimationEvent>& type);

        std::string name;
        Event<> m_event;
    };

    static void Describe(TypeBuilder<BuildingSkinPlayableComponent>& type);

    void ForceSetSkin(bool value) override;
    void SetSkin(bool value, BuildingTransitionType type) override;
    /// Shows or hides the part and stops its animator.
    void OnComplete() override;
    /// The hook of the animation's events: calls the first event of that name.
    void Event(std::string eventName);

    /// Only ever shown by a change of look, never hidden by one.
    bool onlyActivate = false;
    Ref<engine::Animator> m_Animator;
    std::vector<m_AnimationEvent> events;

private:
    bool m_Value = false;
};

/// A part that hands the change of look on to other parts.
class BuildingSkinWithChildsComponent : public BuildingSkinComponent {
public:
    static void Describe(TypeBuilder<BuildingSkinWithChildsComponent>& type);

    /// Leaves the listed parts alone.
    void ForceSetSkin(bool value) override;
    void SetSkin(bool value, BuildingTransitionType type) override;
    void OnComplete() override;

    bool onlyActivate = false;
    std::vector<Ref<BuildingSkinComponent>> buildingSkinChildItems;

private:
    bool _value = false;
};
