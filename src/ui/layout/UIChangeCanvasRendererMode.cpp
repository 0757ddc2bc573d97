/*
 * Hands the UI root's canvas to a scene camera and puts it on the given sorting layer and order.
 */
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
    // Without a UI root there is no canvas to switch, and the fields keep their earlier values.
    if (!UIMainController::HasInstance())
        return;
    m_Canvas = UIMainController::Instance()->GetComponent<Canvas>();
    // The mode and the layer have to be read before the setters below overwrite them.
    m_Mode = m_Canvas->Mode();
    m_SortingLayerName = m_Canvas->SortingLayer();
    m_Canvas->SetWorldCamera(canvasCamera);
    m_Canvas->SetMode(CanvasMode::Camera);
    m_Canvas->SetSorting(sortingLayerName, layer);
}
