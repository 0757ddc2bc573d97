#pragma once

#include "core/Basics.h"

struct BuildingSkinOption;
class UICustomizeBuildingElement;

namespace engine {
class Text;
}

/// The note over a look's button in the customization window: its name, and its price or that it is the player's.
class UICustomizeBuildingHint : public Component {
public:
    static void Describe(TypeBuilder<UICustomizeBuildingHint>& type);

    /// Over that button; nothing in a free choice.
    void ShowHint(const Ref<UICustomizeBuildingElement>& element, bool freeCustomization);
    void HideHint();

    bool useTitle = true;
    Ref<engine::Text> titleTextElement;
    Ref<engine::Text> priceTextElement;
    Ref<SceneObject> goAlreadyPurchased;
    Ref<SceneObject> goPrice;
};
