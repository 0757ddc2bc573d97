#include "ui/layout/UIChangeCanvasRendererMode.h"

#include "engine/graphics/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIChangeCanvasRendererMode, Component);

void UIChangeCanvasRendererMode::Describe(TypeBuilder<UIChangeCanvasRendererMode>& type)
{
    ENGINE_REQUIRED(type, canvasCamera);
    ENGINE_FIELDS(type, sortingLayerName, layer);
}

void UIChangeCanvasRendererMode::RestHudcontrollerCanvasCamera()
{
    if (!UIMainController::HasInstance())
        return;
    const Ref<Canvas> canvas = UIMainController::Instance()->GetComponent<Canvas>();
    canvas->SetWorldCamera(canvasCamera);
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetSorting(sortingLayerName, layer);
}
