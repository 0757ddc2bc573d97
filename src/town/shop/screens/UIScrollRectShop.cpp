/*
 * Lays the shop's items out as pages with dots, both taken from pools. CreateContainers is the
 * main path: it makes sure the pools exist, gives back what the last filling used, takes pages and
 * dots for the new items, and then lets the container fill in the cards. The page count drives the
 * scrolling, and a tap on a dot moves the strip to its page.
 */
#include "town/shop/screens/UIScrollRectShop.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "town/shop/ShopItem.h"
#include "town/shop/screens/UIShopItemContainer.h"
#include "ui/layout/UIScrollRectPageDot.h"

#include <ranges>

ENGINE_TYPE(UIScrollRectShop, UIScrollRect);

void UIScrollRectShop::Describe(TypeBuilder<UIScrollRectShop>& type)
{
    ENGINE_REQUIRED(type, container, templateDot, dotHolder);
    ENGINE_FIELDS(type, pageSize, layout, canvas);
}

void UIScrollRectShop::Init()
{
    // Init runs again with each filling; the flag keeps the pools, and the objects waiting in
    // them, from being replaced.
    if (!std::exchange(pooled, true)) {
        pagesPool = ObjectsPool<engine::RectTransform>(emptyPage, content->Owner());
        dotsPool = ObjectsPool<UIScrollRectPageDot>(templateDot, dotHolder);
    }
    container->pageSize = pageSize;
    size = PageCount();
    // Keeps the current page within the pages there are: with 3 pages, 5 becomes 2; with none, it
    // becomes 0.
    SetCurrent(std::min(current, std::max(size - 1, 0)));
}

void UIScrollRectShop::CreateContainers(const std::vector<Asset<ShopItem>>& items)
{
    // Has to come first: Pop below needs the pools, and the container needs the page size to
    // number its cards.
    Init();
    ClearContainers();
    // A page size below 1 counts as 1, which avoids a division by zero; the container applies the
    // same limit.
    const int perPage = std::max(pageSize, 1);
    // Rounds up: 7 items at 3 to a page give (7 + 2) / 3 = 3 pages, and no items give 0.
    const int count = (static_cast<int>(items.size()) + perPage - 1) / perPage;
    for (int i = 0; i < count; ++i) {
        const Ref<engine::RectTransform> page = pagesPool.Pop();
        page->Owner()->SetParent(content->Owner(), engine::Keep::Local);
        page->Owner()->SetActive(true);
        page->Owner()->SetAsLastSibling();
        pages.push_back(page);
        // A single page gets no dot, as there is nowhere to scroll to.
        if (count < 2)
            continue;
        const Ref<UIScrollRectPageDot> dot = dotsPool.Pop();
        dot->Owner()->SetParent(dotHolder, engine::Keep::Local);
        dot->SetActive(true);
        dot->Owner()->SetAsLastSibling();
        // A dot from the pool may still carry the handler of an earlier filling, which would
        // scroll to that filling's page.
        dot->button->onClick.Clear();
        dot->button->onClick.Add(this, [strip = Ref(this), i] { strip->SetCurrent(i); });
        dots.push_back(dot);
    }
    size = count;
    SetCurrentImmediately(0);
    container->UpdateContainer(items);
    if (layout) {
        // Switching the band off and on lays its cards out afresh.
        layout->SetActive(false);
        layout->SetActive(true);
    }
    if (canvas) {
        canvas->SetEnabled(false);
        canvas->SetEnabled(true);
    }
}

void UIScrollRectShop::ClearContainers()
{
    for (const Ref<engine::RectTransform>& page : std::views::reverse(pages)) {
        page->Owner()->SetActive(false);
        pagesPool.Push(page);
    }
    for (const Ref<UIScrollRectPageDot>& dot : std::views::reverse(dots)) {
        dot->SetActive(false);
        dotsPool.Push(dot);
    }
    pages.clear();
    dots.clear();
    // Nothing is left to scroll, so the count and position go back to zero together with the
    // lists.
    size = 0;
    current = 0;
}
