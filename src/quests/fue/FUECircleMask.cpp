/*
 * Recomputes the circle in screen pixels every frame, so that the hole follows a marker that moves
 * or changes size. The scale comes from the canvas found at start and counts as 1 when there is
 * none.
 */
#include "quests/fue/FUECircleMask.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(FUECircleMask, Component);

void FUECircleMask::Describe(TypeBuilder<FUECircleMask>& type)
{
    ENGINE_REQUIRED(type, targetImage, circleRect);
}

void FUECircleMask::OnStart()
{
    if (UIMainController::HasInstance())
        _cachedCanvas = UIMainController::Instance()->GetComponent<Canvas>();
}

void FUECircleMask::Update()
{
    // The canvas that shows the marker knows where it lands on the screen, in whatever mode it draws.
    const Canvas* canvas = Canvas::RootOf(*circleRect->Owner());
    const Vec2 center = canvas ? canvas->WorldToScreen(circleRect->Owner()->WorldPosition())
                               : Vec2(circleRect->Owner()->WorldPosition());
    const float scale = _cachedCanvas ? _cachedCanvas->ScaleFactor() : 1;
    Material& material = targetImage->OwnMaterial();
    material.SetFloat("_CircleCenterX", center.x);
    material.SetFloat("_CircleCenterY", center.y);
    // The rectangle's width is in canvas units, so it is scaled before it is halved: 200 wide at
    // scale 1.5 gives a radius of 150 pixels.
    material.SetFloat("_CircleRadius", circleRect->LocalRect().width * scale * 0.5f);
}
