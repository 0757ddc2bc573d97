#include "quests/areas/UIAnimalAreaContainer.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIAnimalAreaContainer, Component);

void UIAnimalAreaContainer::Describe(TypeBuilder<UIAnimalAreaContainer>& type)
{
    ENGINE_FIELDS(type, currentKey);
}
