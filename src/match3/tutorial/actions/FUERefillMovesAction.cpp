#include "match3/tutorial/actions/FUERefillMovesAction.h"

#include "engine/reflect/Describe.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "match3/session/SessionAssistant.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(FUERefillMovesAction, FUEAction);

Routine FUERefillMovesAction::PlayAction()
{
    SetAllColliders(true);
    offer = UIMainController::Instance()->GetWindow<UIOutOfMovesWindow>("OutOfMoves");
    // The window fixes its price before it opens.
    offer->SetFUEMode(true);
    co_await Until([this] { return offer->IsWindowCompletelyOpen(); });
    ShowText();
    const float scale = data.GetScale();
    ShowMask(data.maskProperties, data.GetPosition(), 0, 1, scale, scale, MaskSeconds);
    co_await Until([this] { return SessionAssistant::MovesCount() > 0 || offer->IsWindowCompletelyClosed(); });
    // A player who declines with the back key must be able to reach the next window.
    HidePopup(0);
    co_await Until([] { return SessionAssistant::MovesCount() > 0; });
    offer->SetFUEMode(false);
}

void FUERefillMovesAction::Abandon()
{
    FUEAction::Abandon();
    if (offer)
        offer->SetFUEMode(false);
}

} // namespace Match3Engine
