/*
 * Writes a step's number and picks its colour by state, then passes the state on to the base.
 */
#include "ui/widgets/UIEventStateElement.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"

ENGINE_TYPE(UIEventStateElement, UIStateElement);

void UIEventStateElement::Describe(TypeBuilder<UIEventStateElement>& type)
{
    ENGINE_FIELDS(type, numberText, textColors);
}

void UIEventStateElement::SetState(int state, int number)
{
    if (numberText) {
        numberText->SetNumber(number);
        // A state outside the list of colours leaves the text's colour as it is.
        if (state >= 0 && state < std::ssize(textColors))
            numberText->color = textColors[state];
    }
    SetState(state);
}
