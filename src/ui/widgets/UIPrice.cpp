/*
 * Keeps the latest price and shows it on the button, or hides the button and leaves the old icon
 * and number in place behind it.
 */
#include "ui/widgets/UIPrice.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

ENGINE_TYPE(UIPrice, Component);

void UIPrice::Describe(TypeBuilder<UIPrice>& type)
{
    ENGINE_REQUIRED(type, icon, priceText, button);
}

void UIPrice::Refresh(std::optional<Price> newPrice)
{
    price = newPrice;
    // An absent price and one whose value is NoPrice count alike.
    const bool hasPrice = price && price->value != Price::NoPrice;
    button->Owner()->SetActive(hasPrice);
    if (!hasPrice)
        return;
    icon->SetSprite(price->GetIcon());
    priceText->SetNumber(price->value);
}
