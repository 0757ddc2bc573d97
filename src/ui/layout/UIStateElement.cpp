/*
 * Swaps one listed object for another while the optional canvas is switched off around the change.
 */
#include "ui/layout/UIStateElement.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"

ENGINE_TYPE(UIStateElement, Component);

void UIStateElement::Describe(TypeBuilder<UIStateElement>& type)
{
    ENGINE_FIELDS(type, elementCanvas, startState, states, m_currentState);
    ENGINE_METHODS(type, SetState);
}

void UIStateElement::OnApplyPrefab()
{
    // A list with no object set has nothing to show, so it is left alone.
    if (std::ranges::any_of(states, [](Ref<SceneObject> state) { return static_cast<bool>(state); }))
        SetState(startState);
}

void UIStateElement::SetState(int state)
{
    if (state < 0 || state >= std::ssize(states))
        return;
    if (elementCanvas)
        elementCanvas->SetEnabled(false);
    // The old state goes off first, so choosing the current state again still ends with it on.
    states.at(m_currentState)->SetActive(false);
    states[state]->SetActive(true);
    if (elementCanvas)
        elementCanvas->SetEnabled(true);
    m_currentState = state;
}
