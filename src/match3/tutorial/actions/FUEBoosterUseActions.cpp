#include "match3/tutorial/actions/FUEBoosterUseActions.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "match3/board/cells/Slot.h"
#include "match3/input/ControlAssistant.h"
#include "match3/input/boosters/BoosterButton.h"
#include "match3/input/boosters/CakeSpadeBoosterHandlerVisitor.h"
#include "match3/input/boosters/OvenMittenBoosterHandlerVisitor.h"
#include "match3/input/boosters/PastryBagBoosterHandlerVisitor.h"
#include "match3/input/boosters/WoodenSpoonBoosterHandlerVisitor.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/tutorial/FUEController.h"
#include "match3/tutorial/window/UIMatch3FUEWindow.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(FUE_RakeuseAction, FUEMatchSlotsAction);
ENGINE_TYPE(FUE_OvenMittenUseAction, FUEMatchSlotsAction);
ENGINE_TYPE(FUE_PastryBagUseAction, FUEMatchSlotsAction);
ENGINE_TYPE(FUE_CakeSpadeUseAction, FUEMatchSlotsAction);
ENGINE_TYPE(FUEUseRakeAction, FUEAction);

FUEArmedBoosterAction::Handler FUEArmedBoosterAction::GetHandler() const
{
    const auto tapped = [](TapBoosterHandler& handler) { return Handler{handler, handler.OnSlotClick}; };
    switch (booster) {
    case BoosterType::WoodenSpoon: return tapped(WoodenSpoonBoosterHandlerVisitor::GetInstance());
    case BoosterType::PastryBag: return tapped(PastryBagBoosterHandlerVisitor::GetInstance());
    case BoosterType::CakeSpade: return tapped(CakeSpadeBoosterHandlerVisitor::GetInstance());
    default: auto& mitten = OvenMittenBoosterHandlerVisitor::GetInstance(); return {mitten, mitten.OnSwapFinished};
    }
}

Routine FUEArmedBoosterAction::PlayAction()
{
    InitSlots();
    if (LeaveBoardFree())
        co_return;
    co_await LockAndPoint();
    ControlAssistant::main->SetVisitor(GetHandler().visitor);
    SetAvailColliders(true);
    GameController::Instance()->SelectBooster(booster);
    HUDController::Instance()
        ->boosterButtons.at(static_cast<int>(booster) - static_cast<int>(BoosterType::WoodenSpoon))
        ->HightlightMatch3Slots(true);
    GetHandler().hook = std::bind_front(&FUEArmedBoosterAction::OnUsed, this);
}

bool FUEArmedBoosterAction::Accepts(const Slot& target) const
{
    if (availSlots.empty())
        return false;
    const Slot& taught = *availSlots.front().slot;
    const bool columnCounts = booster != BoosterType::CakeSpade;
    const bool rowCounts = booster == BoosterType::CakeSpade || booster == BoosterType::WoodenSpoon;
    return (!columnCounts || target.x == taught.x) && (!rowCounts || target.y == taught.y);
}

void FUEArmedBoosterAction::OnUsed(Ref<Slot> target)
{
    constexpr float MittenSeconds = 1.56f;
    if (!target || !Accepts(*target))
        return;
    GetHandler().hook = {};
    ControlAssistant::UnlockInput();
    if (booster == BoosterType::OvenMitten) {
        // Unlocking has retired the mitten's handler, but its swap is still to come.
        AnimationAssistant::main->forceSwap = true;
        InvokeOnBoard([] { AnimationAssistant::main->forceSwap = false; }, MittenSeconds);
    }
    SetAvailColliders(true);
    // The lesson is learnt. Its step still waits for a move, which a booster does not spend: a retry, or a game
    // closed before the player's next move, must not teach it again and give another booster.
    FUEController::fueInProgress->SaveTutorNow();
    Window().SkipFUE();
}

void FUEArmedBoosterAction::Abandon()
{
    FUEMatchSlotsAction::Abandon();
    GetHandler().hook = {};
}

Routine FUEUseRakeAction::PlayAction()
{
    InitSlots();
    if (LeaveBoardFree())
        co_return;
    SetAllColliders(false);
    HUDController::DisableButtons(true);
    PointAtCenter();
    SetAvailColliders(true);
    co_return;
}

} // namespace Match3Engine
