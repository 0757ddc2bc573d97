/*
 * Lists the reflected fields of the basic tutorial steps and works out how large a mask must be to
 * fit a cell on the current screen.
 */
#include "match3/tutorial/data/FUEStepData.h"

#include "engine/graphics/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasScaler.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/FieldCamera.h"
#include "match3/tutorial/window/AdditionalItem.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(FUEBaseStepData, void);
ENGINE_TYPE(FUESimpleStepData, FUEBaseStepData);
ENGINE_TYPE(FUEWithAdditionalItemsStepData, FUEBaseStepData);
ENGINE_TYPE(FUESimpleWithAdditionalItemsStepData, FUEWithAdditionalItemsStepData);
ENGINE_TYPE(FUESlotStepData, FUEWithAdditionalItemsStepData);

void FUEBaseStepData::Describe(TypeBuilder<FUEBaseStepData>& type)
{
    ENGINE_TEXT_KEYS(type, popupTextKey);
    ENGINE_FIELDS(type, popupShownPositions, popupHidePositions, bgAsButton, maskProperties);
}

void FUEWithAdditionalItemsStepData::Describe(TypeBuilder<FUEWithAdditionalItemsStepData>& type)
{
    ENGINE_FIELDS(type, additionalItems, additionalItemsOffset);
}

void FUESlotStepData::Describe(TypeBuilder<FUESlotStepData>& type)
{
    ENGINE_FIELDS(type, centerSlot, nearSlot, availSlots);
}

float FUEBaseStepData::GetScale() const
{
    constexpr float DesignAspect = 9.f / 16;
    // Subtracting two projected points cancels the camera's position and leaves a length in
    // pixels.
    const float diagonal = glm::distance(FieldCamera::WorldToScreenPoint(Vec3(FieldAssistant::main->slotOffset)),
                                         FieldCamera::WorldToScreenPoint(Vec3(0)));
    const Vec2 screen = Screen::Size();
    // Pixels become canvas units: a reference width of 1080 on a 540 pixel screen gives 2.
    const float unitsPerPixel = UIMainController::Instance()->canvasScaler->referenceResolution.x / screen.x;
    // A 3:4 screen gives 0.75 / 0.5625, about 1.33; screens narrower than the design stay at 1.
    const float widening = std::max(screen.x / screen.y / DesignAspect, 1.f);
    // At 540 by 960 with that reference, a diagonal of 67.5 pixels gives 67.5 * 2 * 1 / 135 = 1.
    return diagonal * unitsPerPixel * widening / SLOT_SIZE;
}

} // namespace Match3Engine
