#pragma once

#include "town/shop/ShopType.h"
#include "town/shop/screens/UIShopTypeObject.h"
#include "ui/containers/UIContainerWithPool.h"

class UIScrollRectShop;
class UIShopItemContainer;

/// The decoration shop in the journal: a tab for each pack type of the shop, the strip of the chosen type's cards
/// and a line that describes the type, or the card last tapped.
class UIShopTypeContainer : public UIContainerWithPool<UIShopTypeObject, ShopType> {
public:
    static void Describe(TypeBuilder<UIShopTypeContainer>& type);

    std::string GetKey(const ShopType& origin) const override { return origin.Key(); }

    /// Makes the pool of tabs and readies the strip.
    void Init() override;
    /// Brings the tabs up to the shop's pack types and chooses the first tab, or the one chosen before.
    void UpdateContainer();
    /// Fills the strip with that type's items, after the shop's unlock check.
    void OnChoiseShopType(ShopPackType type, Ref<UIShopTypeObject> tab);

    void OnEnable() override;
    void OnDisable() override;

    Ref<UIShopItemContainer> itemContainer;
    Ref<UIScrollRectShop> shopItemsPanel;
    Ref<SceneObject> description;
    Ref<engine::Text> descriptionText;
    Ref<SceneObject> dots;
    /// The chosen pack type; -1 until one is chosen.
    int lastChosen = -1;
    Ref<UIShopTypeObject> last;
};
