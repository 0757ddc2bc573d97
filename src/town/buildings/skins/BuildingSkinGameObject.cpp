/*
 * Picks which of three scene objects of a look is active for a building's state, passing over
 * variants that are not set.
 */
#include "town/buildings/skins/BuildingSkinGameObject.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(BuildingSkinGameObject, Component);

void BuildingSkinGameObject::Describe(TypeBuilder<BuildingSkinGameObject>& type)
{
    ENGINE_FIELDS(type, goBuildingState, goWaitingForButtonState, goBuildState);
}

void BuildingSkinGameObject::UpdateByState(Building::State state) const
{
    const auto show = [](const Ref<SceneObject>& variant, bool shown) {
        if (variant)
            variant->SetActive(shown);
    };
    show(goBuildingState, state == Building::State::Building);
    show(goWaitingForButtonState, state == Building::State::WaitingForButton);
    // Written as the negation of the two tests above, so exactly one variant is chosen for a
    // state, and a state added later falls here.
    show(goBuildState, state != Building::State::Building && state != Building::State::WaitingForButton);
}
