#pragma once

#include "town/map/InteractableObject3D.h"

class MainCharacterAI;

/// Lets the player tap a town character, which then plays one of its tap scenes.
class CharacterInteract : public InteractableObject3D {
public:
    static void Describe(TypeBuilder<CharacterInteract>& type);

    void OnClick(const engine::PointerEvent& eventData) override;

    Ref<MainCharacterAI> targetCharacter;
};
