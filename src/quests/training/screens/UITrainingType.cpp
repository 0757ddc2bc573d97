/*
 * Draws a species tab from three flags: locked, selected and plain. Each state setter writes all
 * three through SetFlags and then applies its own look, which does nothing unless its flag is set.
 * Taps go to the parent container, which also resets the other tabs.
 */
#include "quests/training/screens/UITrainingType.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "quests/training/screens/UITraingTypeContainer.h"

ENGINE_TYPE(UITrainingType, Component);

void UITrainingType::Describe(TypeBuilder<UITrainingType>& type)
{
    ENGINE_REQUIRED(type, panelImage, text, button, lockedSprite, selectedSprite, defaultSprite);
    ENGINE_FIELDS(type, parentContainer, lockedState, selectedState, defaultState);
    ENGINE_METHODS(type, OnChoise);
}

void UITrainingType::OnChoise()
{
    // The container sets this link after it has made the tab; until then a tap does nothing.
    if (parentContainer)
        parentContainer->OnChoise(_origin.animalType, Ref(this));
}

void UITrainingType::OnLanguageSwitch()
{
    text->SetText(_origin.LocalizedAnimalTypeName());
}

void UITrainingType::SetLocked()
{
    if (!lockedState)
        return;
    panelImage->SetSprite(lockedSprite);
    button->interactable = false;
}

void UITrainingType::SetSelected()
{
    // Only the picture changes: the button stays as SetLocked or SetDefault last left it.
    if (selectedState)
        panelImage->SetSprite(selectedSprite);
}

void UITrainingType::SetDefault()
{
    if (!defaultState)
        return;
    panelImage->SetSprite(defaultSprite);
    button->interactable = true;
}

void UITrainingType::SetFlags(bool locked, bool selected, bool plain)
{
    lockedState = locked;
    selectedState = selected;
    defaultState = plain;
}

void UITrainingType::SetLockedState(bool value)
{
    // With false, the other two flags both become true, yet the picture stays, because SetLocked
    // returns at once.
    SetFlags(value, !value, !value);
    SetLocked();
}

void UITrainingType::SetSelectedState(bool value)
{
    SetFlags(!value, value, !value);
    SetSelected();
}

void UITrainingType::SetDefaultState(bool value)
{
    SetFlags(!value, !value, value);
    SetDefault();
}
