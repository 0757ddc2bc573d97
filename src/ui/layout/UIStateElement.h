#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Shows one of several objects, by number.
class UIStateElement : public Component {
public:
    static void Describe(TypeBuilder<UIStateElement>& type);

    /// For an editor that has just applied the template: goes to the start state.
    virtual void OnApplyPrefab();
    /// A state that doesn't exist is ignored.
    virtual void SetState(int state);
    int CurrentState() const { return m_currentState; }

protected:
    Ref<engine::Canvas> elementCanvas;
    int startState = 0;
    std::vector<Ref<SceneObject>> states;
    int m_currentState = 0;
};
