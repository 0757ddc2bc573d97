#pragma once

#include "core/Basics.h"

/// Fixed places for elements, each shown once it is used.
class UIElementPlacement : public Component {
public:
    static void Describe(TypeBuilder<UIElementPlacement>& type);

    /// Empty for a place that doesn't exist.
    Ref<SceneObject> GetPosition(int i);

    std::vector<Ref<SceneObject>> positions;
};
