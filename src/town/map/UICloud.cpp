/*
 * Switches the cloud's scene object on to show it and off to hide it.
 */
#include "town/map/UICloud.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UICloud, UIMapAttachedElement);

void UICloud::Describe(TypeBuilder<UICloud>& type)
{
    ENGINE_METHODS(type, Action);
}

void UICloud::ShowCloud()
{
    Owner()->SetActive(true);
}

void UICloud::HideCloud()
{
    Owner()->SetActive(false);
}
