/*
 * After the frame's updates the picture's inherited turn is undone, and the character's heading
 * survives only as a left or right mirroring.
 */
#include "town/characters/CharacterSpriteFacing.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(CharacterSpriteFacing, engine::Component);

void CharacterSpriteFacing::Describe(TypeBuilder<CharacterSpriteFacing>& type)
{
    ENGINE_FIELDS(type, drawnFacingRight);
}

void CharacterSpriteFacing::OnCreate()
{
    picture = GetComponent<engine::SpriteRenderer>();
}

void CharacterSpriteFacing::LateUpdate()
{
    const Ref<SceneObject> character = Owner()->Parent();
    if (!character)
        return;
    // The character's forward axis, turned about the vertical: its sideways part tells left from right.
    const Vec3 forward = character->WorldRotation() * Vec3(0, 0, 1);
    Owner()->SetWorldRotation(Quat(1, 0, 0, 0));
    // Close to zero the character looks almost straight towards or away from the camera, so the
    // last mirroring is kept instead of flickering. For a picture drawn facing right, -0.5 mirrors
    // it and 0.5 does not.
    if (picture && std::abs(forward.x) > 0.01f)
        picture->flipX = (forward.x < 0) == drawnFacingRight;
}
