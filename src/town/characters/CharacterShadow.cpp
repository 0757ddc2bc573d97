/*
 * One character's shadow becomes a particle record that is lent to the shared controller while the
 * component is enabled. SetValues captures the object, scale and colour, and OnCreate builds the
 * record from them. The controller must exist by then, since OnCreate is where it is looked up.
 */
#include "town/characters/CharacterShadow.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"

#include <algorithm>
#include <cmath>

ENGINE_TYPE(CharacterShadow, Component);

namespace {

/// The shadow's colour as the particle system keeps it, eight bits a channel.
Color ToBytes(Color color)
{
    // Clamping comes before scaling, so 1.2 gives 255 and not 306; 0.5 gives 127.5, which rounds
    // to 128.
    const auto byte = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
    return Color::FromBytes(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

} // namespace

void CharacterShadow::Describe(TypeBuilder<CharacterShadow>& type)
{
    ENGINE_FIELDS(type, _transform, _scale, _color);
    ENGINE_METHODS(type, SetValues);
}

void CharacterShadow::SetValues()
{
    _transform = Owner();
    _scale = Owner()->WorldScale();
    if (const Ref<engine::SpriteRenderer> sprite = GetComponent<engine::SpriteRenderer>()) {
        _color = sprite->color;
        sprite->SetEnabled(false);
    }
}

void CharacterShadow::OnCreate()
{
    _data._transform = _transform;
    const Vec3 size = _scale * CharactersShadowController::SHADOW_SIZE;
    _data._particle.size = Vec2(size.x, size.y);
    _data._particle.color = ToBytes(_color);
    controller = CharactersShadowController::instance;
}

void CharacterShadow::OnEnable()
{
    if (controller)
        controller->AddParticle(_data);
}

void CharacterShadow::OnDisable()
{
    // The controller finds the record by its value, so `_data` must not change between enabling
    // and disabling.
    if (controller)
        controller->RemoveParticle(_data);
}
