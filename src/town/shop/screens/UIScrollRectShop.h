#pragma once

#include "core/pools/ObjectsPool.h"
#include "ui/layout/UIScrollRect.h"

class ShopItem;
class UIShopItemContainer;

/// The shop's strip of cards: as many pages as the items fill, three cards to a page, with a dot for each page when
/// there is more than one. Pages and dots come from pools and go back to them.
class UIScrollRectShop : public UIScrollRect {
public:
    static void Describe(TypeBuilder<UIScrollRectShop>& type);

    /// Makes the pools, once, and gives the page size to the cards.
    void Init() override;
    /// Empties the strip, then makes the pages and dots for the items and shows their cards on the first page.
    void CreateContainers(const std::vector<Asset<ShopItem>>& items);
    /// Gives every page and dot back, the last first.
    void ClearContainers();

    int PageCount() const { return static_cast<int>(pages.size()); }
    int DotCount() const { return static_cast<int>(dots.size()); }

    int pageSize = 3;
    Ref<UIShopItemContainer> container;
    Ref<UIScrollRectPageDot> templateDot;
    /// Rebuilt once the cards are in.
    Ref<SceneObject> layout;
    Ref<SceneObject> dotHolder;
    Ref<engine::Canvas> canvas;

private:
    ObjectsPool<engine::RectTransform> pagesPool;
    ObjectsPool<UIScrollRectPageDot> dotsPool;
    bool pooled = false;
};
