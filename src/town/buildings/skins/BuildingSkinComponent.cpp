/*
 * Switches a part's object on or off at once and then calls the virtual OnComplete, where derived
 * parts settle their own end state.
 */
#include "town/buildings/skins/BuildingSkinComponent.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(BuildingSkinComponent, Component);

void BuildingSkinComponent::Describe(TypeBuilder<BuildingSkinComponent>& type)
{
    ENGINE_FIELDS(type, revert, transitionType);
}

void BuildingSkinComponent::ForceSetSkin(bool value)
{
    // With revert set, a value of false shows the object and true hides it.
    Owner()->SetActive(value != revert);
    OnComplete();
}

void BuildingSkinComponent::SetSkin(bool value, BuildingTransitionType /*type*/)
{
    // The qualified call skips any override of ForceSetSkin.
    BuildingSkinComponent::ForceSetSkin(value);
}
