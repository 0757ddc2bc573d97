#pragma once

#include "ui/layout/UIStateElement.h"

/// A numbered step of a progress line, whose number takes the colour of its state.
class UIEventStateElement : public UIStateElement {
public:
    static void Describe(TypeBuilder<UIEventStateElement>& type);

    using UIStateElement::SetState;
    void SetState(int state, int number);

private:
    Ref<engine::Text> numberText;
    std::vector<Color> textColors;
};
