#pragma once

#include "town/buildings/Building.h"
#include "ui/containers/UIObject.h"

namespace engine {
class Button;
class Image;
} // namespace engine

/// A button of the customization window that shows one look of the building; a locked look cannot be tapped.
class UICustomizeBuildingElement : public Component, public IPoolableObject {
public:
    static void Describe(TypeBuilder<UICustomizeBuildingElement>& type);

    /// Shows the look's picture.
    void SetSkin(BuildingSkinOption* option);
    BuildingSkinOption* SkinOption() const { return _skinOption; }

    void Reset() override;
    void InitPool() override {}

    Ref<engine::Image> mainSprite;
    Ref<engine::Button> button;

private:
    /// Owned by the building, which outlives the window's use of it.
    BuildingSkinOption* _skinOption = nullptr;
};
