#pragma once

#include "core/Basics.h"
#include "engine/ui/Canvas.h"
#include "ui/UiFwd.h"

/// Has a scene's camera draw the UI root from the moment it is enabled; nothing is changed back.
class UIChangeCanvasRendererMode : public Component {
public:
    static void Describe(TypeBuilder<UIChangeCanvasRendererMode>& type);

    void RestHudcontrollerCanvasCamera();

    void OnEnable() override { RestHudcontrollerCanvasCamera(); }

    Ref<engine::Camera> canvasCamera;
    std::string sortingLayerName = "UI";
    /// The sorting order.
    int layer = 0;

private:
    /// The UI root's drawing as it was before the switch.
    Ref<engine::Canvas> m_Canvas;
    engine::CanvasMode m_Mode = engine::CanvasMode::Overlay;
    std::string m_SortingLayerName;
};
