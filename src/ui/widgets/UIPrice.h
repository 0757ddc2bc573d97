#pragma once

#include "player/Price.h"

/// A price tag on a button, which is hidden while there is no price.
class UIPrice : public Component {
public:
    static void Describe(TypeBuilder<UIPrice>& type);

    void OnOriginSet(std::optional<Price> newPrice) { Refresh(newPrice); }
    void Refresh(std::optional<Price> newPrice);

    std::optional<Price> price;
    Ref<engine::Image> icon;
    Ref<engine::Text> priceText;
    Ref<engine::Button> button;
};
