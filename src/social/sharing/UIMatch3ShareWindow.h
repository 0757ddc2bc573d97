#pragma once

#include "social/sharing/UIShareWindow.h"

/// The picture of a level with its share buttons; closing leads back to the level-complete window.
class UIMatch3ShareWindow : public UIShareWindow {
public:
    static void Describe(TypeBuilder<UIMatch3ShareWindow>& type);

    void OnOpenWindow() override;
    void OnCloseWindow() override;

private:
    Ref<engine::Text> titleText;
    Ref<SceneObject> sharingButton;
    Ref<SceneObject> sharingToFacebookButton;
};
