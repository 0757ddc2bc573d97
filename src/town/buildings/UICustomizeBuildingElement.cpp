/*
 * Puts one look of a building on a pooled button and keeps a pointer to that look for the window
 * and the hint to read. SetSkin fills the button, and Reset clears it for its next use.
 */
#include "town/buildings/UICustomizeBuildingElement.h"

#include "content/AssetBundlesLoader.h"
#include "core/KelpConstants.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

ENGINE_TYPE(UICustomizeBuildingElement, Component);

namespace {

/// Where the pictures of the looks lie in the common resources.
constexpr char PicturesFolder[] = "Customization";

} // namespace

void UICustomizeBuildingElement::Describe(TypeBuilder<UICustomizeBuildingElement>& type)
{
    ENGINE_REQUIRED(type, mainSprite, button);
}

void UICustomizeBuildingElement::SetSkin(BuildingSkinOption* option)
{
    _skinOption = option;
    // Without a look, the picture and the tap state stay as they were.
    if (!option)
        return;
    button->interactable = option->status != Shop::Status::locked;
    if (const auto picture = AssetBundlesLoader::GetResourceAsset<engine::Sprite>(
            KelpConstants::COMMON_RESOURCES_BUNDLE_NAME, PicturesFolder, option->UISprite, "png"))
        mainSprite->SetSprite(picture);
    else
        engine::Log("Customization picture {} not found", option->UISprite);
}

void UICustomizeBuildingElement::Reset()
{
    _skinOption = nullptr;
    // The window adds a click handler each time it fills a button; a leftover one would run again
    // on reuse.
    button->onClick.Clear();
}
