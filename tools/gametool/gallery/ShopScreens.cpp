// The decoration shop's tab with the looks of the shop settings: one bought, one still locked by the story, the others
// for sale.
#include "cutscenes/ConditionNode.h"
#include "gametool/Stage.h"
#include "gametool/gallery/WindowSamples.h"
#include "town/shop/ShopController.h"
#include "town/shop/screens/UIScrollRectShop.h"
#include "town/shop/screens/UIShopTypeContainer.h"

namespace gametool {
namespace {

Ref<UIShopTypeContainer> ShowShop()
{
    StageWindows();
    const auto shop = ShopController::Instance();
    shop->BuyShopItem("Bakery_Lemon");
    // A story condition that the gallery's town never meets.
    for (const auto& item : shop->shopItems)
        if (item->key == "Windmill_Painted")
            item->conditions = {std::make_shared<ConditionNode>()};
    const Ref<UIShopTypeContainer> tab = Instantiate(RequireTemplate("town/shop/ShopTab"), StageWindows()->windowsRoot)
                                             ->GetComponent<UIShopTypeContainer>();
    Step();
    tab->UpdateContainer();
    return tab;
}

void ShowFirstPage()
{
    ShowShop();
    Wait(1);
}

void ShowSecondPage()
{
    const Ref<UIShopTypeContainer> tab = ShowShop();
    Step();
    tab->shopItemsPanel->SetCurrentImmediately(1);
    Wait(1);
}

const Registered<GalleryEntry> entries{
    {"town/ShopTab", ShowFirstPage},
    {"town/ShopTab-Page2", ShowSecondPage},
};

} // namespace
} // namespace gametool
