#pragma once

#include "town/map/InteractableObject3D.h"

/// The press and hold on a town object that starts its customization, with an arrow on the map that fills while the
/// finger stays down. A finger that moves makes the press a drag, which opens nothing.
class CustomizeInteract : public InteractableObject3D {
public:
    static void Describe(TypeBuilder<CustomizeInteract>& type);

    void OnPress(const engine::PointerEvent& eventData, float pressDuration) override;
    void OnBreakPress(const engine::PointerEvent& eventData) override;
    /// What a long enough press opens.
    virtual void StartCustomize() {}

    /// Where the press arrow shows; without it, over the middle of the object's box.
    Ref<SceneObject> arrowIconAttachPoint;
    /// Whether the press became a drag or already opened the customization.
    bool dragging = false;

    /// Pixels that the finger may move in a frame before the press counts as a drag.
    static constexpr float DragDistance = 10;
    /// Seconds of holding after which the arrow shows, and the customization opens.
    static constexpr float ArrowDelay = 0.25f;
    static constexpr float CustomizeDelay = 1.15f;

private:
    void ShowArrow();
    void HideArrow();

    /// Where the finger was at the last frame of the press; empty before its first.
    std::optional<Vec2> _lastPointer;
};
