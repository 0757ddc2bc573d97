// The bank's deal rows bought for coins, as the daily deals' settings fill them.

#include "content/ResourceManager.h"
#include "engine/assets/Template.h"
#include "engine/ui/layout/Layout.h"
#include "gametool/Stage.h"
#include "gametool/gallery/WindowSamples.h"
#include "shop/bank/UIGemShopCoinItem.h"
#include "shop/deals/DailyDealsShopSettings.h"

namespace gametool {
namespace {

using namespace engine;

// Adds one row under the parent from the shared "Deal" template and returns its item component for
// the caller to fill. Only the local y differs between rows: 300, 50 and -200 put them 250 apart.
Ref<UIGemShopCoinItem> Row(Ref<SceneObject> parent, float y)
{
    const Ref<SceneObject> row = Instantiate(RequireTemplate("windows/shop/deals#Deal"), parent);
    row->SetLocalPosition({0, y, 0});
    return row->GetComponent<UIGemShopCoinItem>();
}

void ShowDeals()
{
    const Ref<SceneObject> root = StageWindows()->windowsRoot;
    const auto deals = ResourceManager::GetDailyDealsShopSettings();
    // An empty list must stop the sample here, because calling front() on an empty container
    // further down is undefined.
    if (!deals || deals->discountItem.empty() || deals->listItems.empty())
        throw Failure("the daily deals' settings lack a deal");
    const auto free = Row(root, 300);
    free->freeItem = deals->freeItem;
    free->SwitchBgStyle(false);
    free->SwitchNameStyle(UIGemShopCoinItem::ShopType::FreeDaily, deals->freeItem.name, deals->freeItem.name);
    free->HideFreeBoxTimeText();
    Row(root, 50)->UpdateDiscountProp(deals->discountItem.front());
    Row(root, -200)->UpdateNormalProp(deals->listItems.front());
    // Comes after all three rows are filled, so the layout is worked out with their final
    // contents.
    Layout::Flush();
    Wait(1);
}

const Registered<GalleryEntry> entries{{"shop/DailyDeals", ShowDeals}};

} // namespace
} // namespace gametool
