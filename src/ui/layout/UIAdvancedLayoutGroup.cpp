/*
 * Forces a fresh layout by switching the object off and on again.
 */
#include "ui/layout/UIAdvancedLayoutGroup.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIAdvancedLayoutGroup, Component);

void UIAdvancedLayoutGroup::Describe(TypeBuilder<UIAdvancedLayoutGroup>& type)
{
    ENGINE_METHODS(type, RebuildLayout);
}

void UIAdvancedLayoutGroup::RebuildLayout()
{
    Owner()->SetActive(false);
    // An object that was inactive before the call is active after it.
    Owner()->SetActive(true);
}
