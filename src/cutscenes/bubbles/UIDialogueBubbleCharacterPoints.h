#pragma once

#include "town/map/UIMapAttachedElement.h"

class BaseCharacter;

/// The trail of small spots that joins a speech bubble to the head of the character who speaks. It follows the same
/// point as its bubble, and the bubble switches the spots off while it is pushed away from that point.
class UIDialogueBubbleCharacterPoints : public UIMapAttachedElement {
public:
    static void Describe(TypeBuilder<UIDialogueBubbleCharacterPoints>& type);

    void Show(Ref<BaseCharacter> character);
    void Hide();
    void EnableSpots(bool value);
    /// A hook for trying the trail out by hand; it does nothing.
    void TestBubble() {}

    Ref<SceneObject> Spots;

private:
    Ref<SceneObject> _character;
};
