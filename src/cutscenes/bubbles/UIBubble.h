#pragma once

#include "town/map/UIMapAttachedElement.h"

class BaseCharacter;
class UIDialogueBubbleCharacterPoints;

/// A bubble over a town character's head. It follows the character as the camera moves; over the town's main
/// character it stays inside the screen, and over anyone else it shows whole once it reaches onto the screen; it steps
/// aside from the buttons of the screen, from the bubbles placed before it and from the faces of those who speak, and
/// its trail of spots shows only while it sits where it belongs.
class UIBubble : public UIMapAttachedElement {
public:
    static void Describe(TypeBuilder<UIBubble>& type);

    void Show(Ref<BaseCharacter> character, const std::string& text);
    /// Parks it off the map, ready for the next request of its kind.
    void Hide();
    virtual void SetData(const std::string& /*text*/) {}

    void LateUpdate() override;
    /// Whether to keep inside the screen is decided by `Show`, even on a bubble's first showing.
    void OnStart() override {}

    Ref<UIDialogueBubbleCharacterPoints> bubbleSpots;
    /// How far, in canvas units, the bubble may be pushed from the point over the character's head before its spots
    /// go.
    float distToSpots = 1;
    /// The parts of the screen whose active buttons, and bubbles with their speakers' faces, it keeps clear of. Its own
    /// speaker's face it keeps clear of in any case.
    std::vector<Ref<SceneObject>> keepClearOf;

protected:
    Ref<SceneObject> _characterTransform;

private:
    void KeepClear();

    /// The frame in which it last took its place, so that the bubbles placed later in the frame step aside from it.
    std::int64_t _placedFrame = -1;
};
