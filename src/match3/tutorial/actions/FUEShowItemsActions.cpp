/*
 * Runs the steps that introduce board items while the HUD buttons and cells are off, and then
 * offers the background button. The base step asks its data for the positions and puts one pointer
 * on each; the derived steps differ mainly in the data type that does the search. The last one has
 * no pointers and only highlights.
 */
#include "match3/tutorial/actions/FUEShowItemsActions.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "match3/level/FieldCamera.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/tutorial/window/AdditionalItem.h"
#include "match3/tutorial/window/UIMatch3FUEWindow.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(FUEShowItemsBerriesBushesAction, FUEAction);
ENGINE_TYPE(FUEShowItemsChipsAction, FUEAction);
ENGINE_TYPE(FUEShowItemsImmovableAction, FUEAction);
ENGINE_TYPE(FUEShowItemsLawnmoversAction, FUEAction);
ENGINE_TYPE(FUEShowItemsPortalsAction, FUEAction);
ENGINE_TYPE(FUEShowItemsShellAction, FUEAction);
ENGINE_TYPE(FUEShowItemsStoneAction, FUEAction);
ENGINE_TYPE(FUEShowItemsWallsAction, FUEAction);
ENGINE_TYPE(FUEShowItemsWithoutAdditionalItemsAction, FUEAction);

Routine FUEShowItemsAction::PlayAction()
{
    HUDController::DisableButtons(true);
    SetAllColliders(false);
    ShowText();
    ShowAdditionalItems();
    OfferBackgroundButton();
    co_return;
}

void FUEShowItemsAction::ShowAdditionalItems()
{
    // The cast is to a reference, so it throws if a derived step carries data that is not a
    // FUESearchStepData.
    const auto& data = dynamic_cast<const FUESearchStepData&>(GetActionData());
    if (data.additionalItems.empty())
        return;
    for (const Vec2& point : data.GetPositions()) {
        // The first item serves as the pattern for all the pointers: five positions give five
        // copies of it, and further entries in the list are not used. No positions give no
        // pointers.
        const Ref<AdditionalItem> item = data.additionalItems.front()->CreateItem(Window().root);
        additionalItems.push_back(item);
        item->PlaceAt(Vec2(FieldCamera::WorldToScreenPoint(Vec3(point, 0))));
        item->Owner()->SetLocalEuler(data.arrowRotation);
        item->rectTransform().SetPivot(data.arrowPivot);
    }
}

void FUEShowItemsImmovableAction::SetSceneBeforAction()
{
    FUEAction::SetSceneBeforAction();
    Window().ClearFUEAdditionObj();
}

Routine FUEShowItemsWithoutAdditionalItemsAction::PlayAction()
{
    HUDController::DisableButtons(true);
    Highlight(Vec2(0));
    OfferBackgroundButton();
    co_return;
}

} // namespace Match3Engine
