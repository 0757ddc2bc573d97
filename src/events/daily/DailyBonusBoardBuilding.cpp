/*
 * Keeps the stickers on the town's board in step with the daily bonus circle. OnStart subscribes
 * Refresh to the bonus and soft reset events and draws once at once, since neither event need fire
 * soon. Refresh takes the number of entries in the bonus controller's `index` as the number of
 * earned stickers, and OnDestroy undoes the subscriptions.
 */
#include "events/daily/DailyBonusBoardBuilding.h"

#include "engine/reflect/Describe.h"
#include "events/daily/DailyBonusController.h"
#include "game/GameController.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"

ENGINE_TYPE(DailyBonusBoardBuilding, Component);

void DailyBonusBoardBuilding::Sticker::Describe(TypeBuilder<Sticker>& type)
{
    ENGINE_FIELDS(type, state0, state1);
}

void DailyBonusBoardBuilding::Describe(TypeBuilder<DailyBonusBoardBuilding>& type)
{
    ENGINE_FIELDS(type, stickers);
}

// Exactly one of the two objects is active afterwards, provided both are set; either may be null.
void DailyBonusBoardBuilding::Sticker::SetState(bool earned) const
{
    if (state0)
        state0->SetActive(!earned);
    if (state1)
        state1->SetActive(earned);
}

void DailyBonusBoardBuilding::Sticker::Disable() const
{
    if (state0)
        state0->SetActive(false);
    if (state1)
        state1->SetActive(false);
}

void DailyBonusBoardBuilding::OnStart()
{
    if (DailyBonusController::HasInstance())
        DailyBonusController::Instance()->onBonusReceived.Add(this, &DailyBonusBoardBuilding::Refresh);
    if (GameController::HasInstance())
        GameController::Instance()->OnSoftReset.Add(this, &DailyBonusBoardBuilding::Refresh);
    Refresh();
}

void DailyBonusBoardBuilding::OnDestroy()
{
    // The events belong to singletons that may already be gone at this point, and Instance() is
    // used only after that check.
    if (DailyBonusController::HasInstance())
        DailyBonusController::Instance()->onBonusReceived.Remove(this, &DailyBonusBoardBuilding::Refresh);
    if (GameController::HasInstance())
        GameController::Instance()->OnSoftReset.Remove(this, &DailyBonusBoardBuilding::Refresh);
}

void DailyBonusBoardBuilding::Refresh()
{
    if (!DailyBonusController::HasInstance())
        return;
    // Only the length of `index` counts here, not its values. With 3 entries, stickers 0, 1 and 2
    // show as earned and the rest as open.
    const int received = static_cast<int>(DailyBonusController::Instance()->index.size());
    std::shared_ptr<Building> board;
    if (GameController::HasInstance() && GameController::Instance()->Locations())
        board = GameController::Instance()->Locations()->GetBuildingByName(BUILDING_NAME);
    // A town without the board shows the stickers as on a built one.
    const bool unbuilt = board && board->IsDefaultState();
    for (size_t i = 0; i < stickers.size(); ++i) {
        if (unbuilt)
            stickers[i].Disable();
        else
            stickers[i].SetState(static_cast<int>(i) < received);
    }
}
