#pragma once

#include "quests/fue/UIFUEObject.h"

namespace engine {
class RectTransform;
}

/// Leads through the building customization window: choosing a look, then accepting it.
class UIFUEObjectCustomization : public UIFUEObject {
public:
    static void Describe(TypeBuilder<UIFUEObjectCustomization>& type);

    void OnCustomizeButtonClick(int index);
    void OnAcceptCustomizationButtonClick();

private:
    // Kept with the template; the stages say what shows.
    Ref<SceneObject> stage1Elements;
    Ref<SceneObject> stage2Elements;
    Ref<engine::RectTransform> stage1TextPanelPosition;
    Ref<engine::RectTransform> stage2TextPanelPosition;
};
