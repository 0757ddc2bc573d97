/*
 * Moves one shared note over the tapped look's button and fills it from that button's look. The
 * text is set first, then the price or the purchased mark is switched on.
 */
#include "town/buildings/UICustomizeBuildingHint.h"

#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "town/buildings/Building.h"
#include "town/buildings/UICustomizeBuildingElement.h"

ENGINE_TYPE(UICustomizeBuildingHint, Component);

void UICustomizeBuildingHint::Describe(TypeBuilder<UICustomizeBuildingHint>& type)
{
    ENGINE_FIELDS(type, useTitle, titleTextElement);
    ENGINE_REQUIRED(type, priceTextElement, goAlreadyPurchased, goPrice);
}

void UICustomizeBuildingHint::ShowHint(const Ref<UICustomizeBuildingElement>& element, bool freeCustomization)
{
    // Returning here leaves the note as it is; it does not hide one that already shows.
    if (freeCustomization || !element || !element->SkinOption())
        return;
    const BuildingSkinOption& option = *element->SkinOption();
    Owner()->SetActive(true);
    // Over the button, at its own height.
    const Vec3 button = element->Owner()->WorldPosition();
    const Vec3 own = Owner()->WorldPosition();
    // Only the horizontal place follows the button.
    Owner()->SetWorldPosition({button.x, own.y, own.z});
    // The key joins both parts with a dot: building "Mill" and look "Red" give "Mill.Red".
    if (useTitle && titleTextElement)
        titleTextElement->SetText(Language::Get(option.BuildingId + "." + option.Name, "Buildings"));
    if (!option.Purchased)
        priceTextElement->SetText(
            engine::Format(Language::Get("Custmoization.PriceFmt", "Common"), NumberTexts::Amount(option.Price)));
    // Exactly one of the two shows. For a purchased look the price text keeps its old value,
    // unseen.
    goPrice->SetActive(!option.Purchased);
    goAlreadyPurchased->SetActive(option.Purchased);
}

void UICustomizeBuildingHint::HideHint()
{
    Owner()->SetActive(false);
}
