#pragma once

#include "ui/windows/UIPopupWindow.h"

/// Flies a reward's view to its place on the town screen. Flights that start together run side by side.
class UIFlyToolPopup : public UIPopupWindow {
public:
    using UIPopupWindow::OpenPopup;

    static constexpr char NameId[] = "FlyToolPopup";

    static void Describe(TypeBuilder<UIFlyToolPopup>& type);

    /// The popup takes `object` over and destroys it.
    void SetData(Ref<SceneObject> object, Ref<SceneObject> from, Ref<SceneObject> to, Action onLanded,
                 bool fadeOut = false);
    void OpenPopup() override;
    void CloseWindow() override;

private:
    Routine FadeRoutine(Ref<SceneObject> object);

    Ref<SceneObject> backgroud;
    Ref<SceneObject> root;
    Action callback;
    Ref<SceneObject> flyObject, fromObject, toObject;
    bool fade = false;
};
