#pragma once

#include "core/Basics.h"

namespace engine {
class Canvas;
class CanvasGroup;
} // namespace engine

/// Reveals the stars of a won level one by one, and can carry them off toward the town's star counter.
class starFxController : public Component {
public:
    static void Describe(TypeBuilder<starFxController>& type);

    static inline Ref<starFxController> myStarFxController;

    /// Also brings it back to its place in the level-complete window.
    void HideStars();
    /// Starts revealing `ea` stars.
    void Reset();
    /// Shows that many stars as won before.
    void enableStars(int enabled);
    // Both return the seconds that they take.
    float MoveStarsToMiddle();
    float MoveStarsToTop();

    void OnCreate() override;
    void Update() override;

    /// The stars to reveal.
    int ea = 0;

private:
    void ShowInPlace();
    void LeaveWindow();

    std::vector<Ref<SceneObject>> starFX, fxStar_updown;
    int currentEa = 0;
    int oldStars = 0;
    /// Between two stars.
    float delay = 0.5f;
    float currentDelay = 0;
    bool isEnd = false;
    Ref<SceneObject> levelcompleteStarContainer, gameUIStarContainer;
    Ref<engine::Canvas> canvas;
    Ref<engine::CanvasGroup> canvasGroup;
};
