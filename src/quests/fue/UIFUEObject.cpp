#include "quests/fue/UIFUEObject.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "quests/fue/UIGameFUEWindow.h"

using namespace engine;

ENGINE_TYPE(UIFUEObject, Component);

void UIFUEObject::FUEObjectStage::Describe(TypeBuilder<FUEObjectStage>& type)
{
    ENGINE_FIELDS(type, stageElements, textPanelPosition, wizPanelPosition, localizationTextKey);
}

void UIFUEObject::Describe(TypeBuilder<UIFUEObject>& type)
{
    ENGINE_FIELDS(type, stages);
}

void UIFUEObject::OnOpen(Ref<UIGameFUEWindow> fueWindow)
{
    _fueWindow = fueWindow;
    SwitchStage(0);
}

void UIFUEObject::SwitchStage(int stageIndex)
{
    if (stageIndex < 0 || stageIndex >= static_cast<int>(stages.size()))
        return;
    if (stageIndex > 0)
        stages[stageIndex - 1].Hide();
    stages[stageIndex].Show(*this);
}

void UIFUEObject::FUEObjectStage::Show(UIFUEObject& fueObject) const
{
    if (stageElements)
        stageElements->SetActive(true);
    if (!fueObject._fueWindow)
        return;
    if (textPanelPosition || wizPanelPosition)
        fueObject._fueWindow->ShowTextBox(localizationTextKey, textPanelPosition, wizPanelPosition);
    else
        fueObject._fueWindow->HideTextBox();
}

void UIFUEObject::FUEObjectStage::Hide() const
{
    if (stageElements)
        stageElements->SetActive(false);
}
