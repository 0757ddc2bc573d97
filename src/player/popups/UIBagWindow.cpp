/*
 * Fills the bag from the player's progress each time it opens; the contents are not refreshed
 * while it stays open. Boosters in stock move to the front of their row and light the background
 * for their place, while the props only switch on as many children as the player holds. Closing
 * hands control to the callback first and to the base window second.
 */
#include "player/popups/UIBagWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "player/BoosterType.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "player/popups/UIBagItem.h"
#include "player/popups/UIDebrisItem.h"

using namespace engine;

namespace {

// The row is never laid out for fewer places than this, so a short list fills the view and does
// not scroll.
constexpr int PropsInView = 4;
constexpr float PropWidth = 260;
constexpr float GridPadding = 60;

} // namespace

ENGINE_TYPE(UIBagWindow, UIBaseWindow);

void UIBagWindow::Describe(TypeBuilder<UIBagWindow>& type)
{
    ENGINE_REQUIRED(type, hammer, rocket, rainbow, bombAndRainbow, prop, grid);
    ENGINE_FIELDS(type, debrisOne, debrisTwo, debrisThree);
    ENGINE_METHODS(type, BottonCloseAction);
}

void UIBagWindow::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    SetBooster();
    SetProp();
}

void UIBagWindow::CloseWindow()
{
    // Emptied before it runs, so it is called once even if it closes the window itself, and a
    // later opening does not inherit it.
    if (const Action onClosed = std::exchange(callback, nullptr))
        onClosed();
    UIBaseWindow::CloseWindow();
}

void UIBagWindow::BottonCloseAction()
{
    DimBackgrounds();
    CloseWindow();
}

void UIBagWindow::DimBackgrounds()
{
    for (const Ref<UIBagItem>& slot : {hammer, rocket, rainbow, bombAndRainbow})
        for (const Ref<SceneObject>& background : slot->shadow->Children())
            background->SetActive(false);
}

void UIBagWindow::SetBooster()
{
    // The back key leaves the last opening's backgrounds lit.
    DimBackgrounds();
    const std::pair<Ref<UIBagItem>, BoosterType> slots[] = {{hammer, BoosterType::WoodenSpoon},
                                                            {rocket, BoosterType::Bomb_V},
                                                            {rainbow, BoosterType::Bomb_Rainbow},
                                                            {bombAndRainbow, BoosterType::PastryBag}};
    int place = 0;
    // With only rocket and bombAndRainbow in stock, rocket gets place 0 and bombAndRainbow place
    // 1; the other two are hidden and moved to the end.
    for (const auto& [slot, booster] : slots) {
        const int stock = StorageController::Instance()->Progress().GetBooster(booster);
        slot->Owner()->SetActive(stock > 0);
        if (stock < 1) {
            slot->Owner()->SetAsLastSibling();
            continue;
        }
        slot->SetCount(booster, stock);
        slot->Owner()->SetSiblingIndex(place);
        // Each slot's shadow needs a child for every place, four in all, because any slot can land
        // on any place.
        slot->shadow->Child(place++)->SetActive(true);
    }
}

void UIBagWindow::SetProp()
{
    const ProgressData& progress = StorageController::Instance()->Progress();
    // Props beyond the number of children in the scene are not shown.
    for (int i = 0; i < prop->ChildCount(); ++i)
        prop->Child(i)->SetActive(i < progress.PropCount);
    const int places = std::max(progress.PropCount, PropsInView);
    // Seven props give a width of 7 * 260 + 60 = 1880 and an x of (4 - 7) * 260 = -780. Three
    // props count as four places: width 1100, x 0.
    grid->SetSizeDelta({places * PropWidth + GridPadding, grid->SizeDelta().y});
    grid->SetAnchoredX((PropsInView - places) * PropWidth);
}
