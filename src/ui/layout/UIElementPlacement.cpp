/*
 * Hands out places by index and activates them as it does so.
 */
#include "ui/layout/UIElementPlacement.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIElementPlacement, Component);

void UIElementPlacement::Describe(TypeBuilder<UIElementPlacement>& type)
{
    ENGINE_REQUIRED(type, positions);
}

Ref<SceneObject> UIElementPlacement::GetPosition(int i)
{
    // With three places, index 3 is logged as an error and gives an empty reference, which callers
    // must check for.
    if (i < 0 || i >= std::ssize(positions)) {
        engine::LogError("Wrong position index - {}.", i);
        return {};
    }
    positions[i]->SetActive(true);
    return positions[i];
}
