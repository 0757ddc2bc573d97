/*
 * Shows or hides one part of a building's look when the look changes, through five components that
 * share the entry points ForceSetSkin and SetSkin. The fade, playable and child-list parts store
 * the wanted value, and their OnComplete applies it to the owner's active flag. A fading part
 * reaches OnComplete from a tween callback, while the playable part calls it straight away. The
 * location part recolours and switches its owner without waiting, and the child-list part passes
 * SetSkin on to its listed parts.
 */
#include "town/buildings/skins/BuildingSkinEffects.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "town/map/GeneratedMesh.h"

using engine::SpriteRenderer;

ENGINE_TYPE(BuildingLocationComponent, BuildingSkinComponent);
ENGINE_TYPE(BuildingSkinFadeComponent, BuildingSkinComponent);
ENGINE_TYPE(BuildingSkinMeshMaterialComponent, BuildingSkinComponent);
ENGINE_TYPE(BuildingSkinPlayableComponent, BuildingSkinComponent);
ENGINE_TYPE(BuildingSkinWithChildsComponent, BuildingSkinComponent);

namespace {

/// What a faded part ends as.
constexpr Color Faded{1, 1, 1, 0};

} // namespace

void BuildingLocationComponent::Describe(TypeBuilder<BuildingLocationComponent>& type)
{
    ENGINE_FIELDS(type, renderers, fromColor, toColor, meshes, fromMeshColor, toMeshColor, duration, delayDuration,
                  ease);
}

// The colour is kept apart from the sprites, so CurrentColor has an answer even when the list is
// empty. Null references are passed over.
void BuildingLocationComponent::SetCurrentColor(Color color)
{
    _currentColor = color;
    for (const Ref<SpriteRenderer>& renderer : renderers)
        if (renderer)
            renderer->color = color;
}

void BuildingLocationComponent::SetCurrentMeshColor(Color color)
{
    _currentMeshColor = color;
    for (const Ref<GeneratedMesh>& mesh : meshes)
        if (mesh)
            mesh->SetColor(color);
}

void BuildingLocationComponent::Apply(bool toEnd)
{
    SetCurrentColor(toEnd ? toColor : fromColor);
    SetCurrentMeshColor(toEnd ? toMeshColor : fromMeshColor);
}

void BuildingLocationComponent::ForceSetSkin(bool value)
{
    BuildingSkinComponent::ForceSetSkin(value);
    // The flag is inverted here: true gives fromColor, by default the grey {0.4, 0.4, 0.4, 1},
    // where SetSkin(true) gives toColor, by default white. A part hidden by force is left with the
    // "to" colours.
    Apply(!value);
    Owner()->SetActive(value);
}

void BuildingLocationComponent::SetSkin(bool value, BuildingTransitionType type)
{
    BuildingSkinComponent::SetSkin(value, type);
    Apply(value);
    Owner()->SetActive(value);
}

void BuildingSkinFadeComponent::Describe(TypeBuilder<BuildingSkinFadeComponent>& type)
{
    ENGINE_FIELDS(type, renderers, duration, ease);
}

void BuildingSkinFadeComponent::ForceSetSkin(bool value)
{
    _value = value;
    BuildingSkinComponent::ForceSetSkin(value);
}

// A show takes effect at once. A hide starts one tween for each sprite renderer it finds and
// leaves the owner active until the first of them completes. The transition type plays no part.
void BuildingSkinFadeComponent::SetSkin(bool value, BuildingTransitionType /*type*/)
{
    _value = value;
    if (value) {
        RestoreColors();
        OnComplete();
        return;
    }
    bool first = true;
    for (const Ref<SceneObject>& object : renderers) {
        const auto renderer = object ? object->GetComponent<SpriteRenderer>() : nullptr;
        if (!renderer)
            continue;
        // Colours are recorded only on the first hide since the last restore. If a second hide
        // came while a sprite had faded from alpha 1 to 0.5, recording again would add 0.5 as a
        // colour for RestoreColors to bring back.
        if (!_faded)
            _shownColors.emplace_back(renderer, renderer->color);
        auto tween = engine::Tweens::Tint(renderer, Faded, duration).SetEase(ease);
        // The tweens share one duration and ease, so the callback of the first can stand for the
        // whole group.
        if (first) {
            // The part goes when its first sprite is gone.
            tween.OnComplete([self = Ref<BuildingSkinFadeComponent>(this)] {
                if (self)
                    self->OnComplete();
            });
            first = false;
        }
    }
    // Set after the loop, because setting it inside would leave only the first sprite's colour
    // recorded.
    _faded = true;
}

void BuildingSkinFadeComponent::RestoreColors()
{
    // A part that faded out would otherwise come back invisible.
    for (const auto& [renderer, color] : _shownColors)
        if (renderer) {
            // The tween is stopped before the colour is written; left running, it would go on
            // tinting the sprite towards transparent.
            engine::Tweens::Kill(renderer);
            renderer->color = color;
        }
    // Emptied so that the next hide records the colours the sprites have then.
    _shownColors.clear();
    _faded = false;
}

void BuildingSkinFadeComponent::OnComplete()
{
    // Reads the value stored last, not the one that held when a tween began.
    Owner()->SetActive(_value);
}

void BuildingSkinMeshMaterialComponent::Describe(TypeBuilder<BuildingSkinMeshMaterialComponent>& type)
{
    ENGINE_FIELDS(type, material, targetSkinnedMeshRenderer);
}

// The material is swapped only on a show. A hide leaves the current one on the mesh, so the look
// shown next has to bring its own.
void BuildingSkinMeshMaterialComponent::ForceSetSkin(bool value)
{
    if (value && targetSkinnedMeshRenderer)
        targetSkinnedMeshRenderer->SetMaterial(material);
    OnComplete();
}

void BuildingSkinMeshMaterialComponent::SetSkin(bool value, BuildingTransitionType type)
{
    if (value && targetSkinnedMeshRenderer)
        targetSkinnedMeshRenderer->SetMaterial(material);
    BuildingSkinComponent::SetSkin(value, type);
}

void BuildingSkinPlayableComponent::m_AnimationEvent::Describe(TypeBuilder<m_AnimationEvent>& type)
{
    ENGINE_FIELDS(type, name, m_event);
}

void BuildingSkinPlayableComponent::Describe(TypeBuilder<BuildingSkinPlayableComponent>& type)
{
    ENGINE_FIELDS(type, onlyActivate, m_Animator, events);
    ENGINE_METHODS(type, Event);
}

void BuildingSkinPlayableComponent::ForceSetSkin(bool value)
{
    m_Value = value;
    BuildingSkinComponent::ForceSetSkin(value);
}

void BuildingSkinPlayableComponent::SetSkin(bool value, BuildingTransitionType /*type*/)
{
    // With onlyActivate a hide ends here, before m_Value changes, so a later OnComplete still
    // applies the earlier value.
    if (onlyActivate && !value)
        return;
    m_Value = value;
    // A hide also passes through the active state: the owner is switched on here and off again in
    // OnComplete.
    Owner()->SetActive(true);
    OnComplete();
}

void BuildingSkinPlayableComponent::OnComplete()
{
    Owner()->SetActive(m_Value);
    if (m_Animator)
        m_Animator->SetEnabled(false);
}

// Names are compared exactly and in list order. An unknown name is ignored, and of two entries
// with the same name only the earlier is raised.
void BuildingSkinPlayableComponent::Event(std::string eventName)
{
    const auto found =
        std::ranges::find_if(events, [&](const m_AnimationEvent& entry) { return entry.name == eventName; });
    if (found != events.end())
        found->m_event.Raise();
}

void BuildingSkinWithChildsComponent::Describe(TypeBuilder<BuildingSkinWithChildsComponent>& type)
{
    ENGINE_FIELDS(type, onlyActivate, buildingSkinChildItems);
}

void BuildingSkinWithChildsComponent::ForceSetSkin(bool value)
{
    _value = value;
    BuildingSkinComponent::ForceSetSkin(value);
}

// Hands value and type on unchanged. The owner is switched on even for a hide, and the stored
// value reaches its active flag only through OnComplete.
void BuildingSkinWithChildsComponent::SetSkin(bool value, BuildingTransitionType type)
{
    if (onlyActivate && !value)
        return;
    _value = value;
    Owner()->SetActive(true);
    for (const Ref<BuildingSkinComponent>& child : buildingSkinChildItems)
        if (child)
            child->SetSkin(value, type);
}

void BuildingSkinWithChildsComponent::OnComplete()
{
    Owner()->SetActive(_value);
}
