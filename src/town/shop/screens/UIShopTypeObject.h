#pragma once

#include "content/localization/ILocalize.h"
#include "town/shop/ShopType.h"
#include "ui/UiFwd.h"
#include "ui/containers/UIObject.h"

class UIShopTypeContainer;

/// A tab of the shop, named after its pack type in the player's language.
class UIShopTypeObject : public UIObject<ShopType>, public ILocalize {
public:
    static void Describe(TypeBuilder<UIShopTypeObject>& type);

    /// The tab's button: chooses its type.
    void OnChoise();
    /// The chosen tab stands out from the others.
    void SetChosen(bool chosen);
    void OnLanguageSwitch() override;

    Ref<UIShopTypeContainer> parentContainer;
    Ref<engine::Image> panelImage;
    Ref<engine::Text> text;
    Ref<engine::Button> button;

protected:
    void OnOriginSet() override { OnLanguageSwitch(); }
};
