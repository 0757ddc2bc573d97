/*
 * Steps through the building customization window in two taps: the first selects a skin and moves
 * to the second stage, the second accepts it and ends the tutorial. The window is looked up afresh
 * at each tap, and if it is not found the tutorial still moves on.
 */
#include "quests/fue/steps/UIFUEObjectCustomization.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "town/buildings/UICustomizeBuildingWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIFUEObjectCustomization, UIFUEObject);

namespace {

Ref<UICustomizeBuildingWindow> CustomizeWindow()
{
    return UIMainController::Instance()->GetWindow<UICustomizeBuildingWindow>(UIConstants::WINDOW_CUSTOMIZE_BUILDING);
}

} // namespace

void UIFUEObjectCustomization::Describe(TypeBuilder<UIFUEObjectCustomization>& type)
{
    ENGINE_FIELDS(type, stage1Elements, stage2Elements, stage1TextPanelPosition, stage2TextPanelPosition);
    ENGINE_METHODS(type, OnCustomizeButtonClick, OnAcceptCustomizationButtonClick);
}

void UIFUEObjectCustomization::OnCustomizeButtonClick(int index)
{
    SwitchStage(1);
    if (const auto window = CustomizeWindow())
        window->SelectBuildingSkin(index);
}

void UIFUEObjectCustomization::OnAcceptCustomizationButtonClick()
{
    // The tutorial ends before the accept is passed on to the window.
    Complete();
    if (const auto window = CustomizeWindow())
        window->OnAcceptButtonClick();
}
