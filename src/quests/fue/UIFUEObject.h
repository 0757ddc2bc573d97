#pragma once

#include "core/Basics.h"

#include <vector>

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

class UIBaseWindow;
class UIGameFUEWindow;

/// The root of a tutorial's template: walks through its stages, each showing its elements and, if it places one,
/// the guide's bubble. A step completes by closing the window.
class UIFUEObject : public Component {
public:
    struct FUEObjectStage {
        static void Describe(TypeBuilder<FUEObjectStage>& type);

        void Show(UIFUEObject& fueObject) const;
        void Hide() const;

        Ref<SceneObject> stageElements;
        Ref<engine::RectTransform> textPanelPosition;
        /// Only whether it is set counts: the guide shows where the bubble stands.
        Ref<engine::RectTransform> wizPanelPosition;
        /// In the text table "FUE".
        std::string localizationTextKey;
    };

    static void Describe(TypeBuilder<UIFUEObject>& type);

    virtual void OnOpen(Ref<UIGameFUEWindow> fueWindow);
    /// Hides the stage before it and shows that one; past the last stage nothing changes.
    void SwitchStage(int stageIndex);

    Ref<UIGameFUEWindow> Window() const { return _fueWindow; }

    std::vector<FUEObjectStage> stages;

protected:
    /// Closes the tutorial window, which records the tutorial as done.
    void Complete();
    /// Completes only while the tutorial window shows; whether it did.
    bool CompleteWhileVisible();
    /// Puts the hole of that stage's mask onto the target's place on the screen.
    void PlaceHole(int stageIndex, Ref<SceneObject> target);
    /// Turns the guide's bubble half round about its upright axis, or back.
    void TurnBubble(bool flip);
    /// Keeps the back key from closing the window, or lets it again; nothing for a window that is not there.
    static void GuardWindow(Ref<UIBaseWindow> window, bool guard);
    /// Whether a touch began in this frame on anything that the canvas shows.
    static bool TapCounts(Ref<engine::Canvas> raycaster, std::vector<Ref<SceneObject>>& hits);
    /// Whether anything that the canvas shows lies under that screen point.
    static bool CheckUIRaycast(Ref<engine::Canvas> raycaster, std::vector<Ref<SceneObject>>& hits, Vec2 screenPoint);
    /// What the window manager draws and finds touches on.
    static Ref<engine::Canvas> WindowsRaycaster();

    Ref<UIGameFUEWindow> _fueWindow;
};
