#pragma once

#include "core/Basics.h"

namespace engine {
class SpriteRenderer;
}

/// Keeps a town character's flat picture facing the camera while its walker turns the character about the vertical
/// axis, and mirrors it when the character looks to the left. It goes on the picture's object, a child of the
/// character's.
class CharacterSpriteFacing : public engine::Component {
public:
    static void Describe(TypeBuilder<CharacterSpriteFacing>& type);

    void OnCreate() override;
    void LateUpdate() override;

    /// The picture looks to the right when it is not mirrored.
    bool drawnFacingRight = true;

private:
    Ref<engine::SpriteRenderer> picture;
};
