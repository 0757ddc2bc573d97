/*
 * Looks up the social controller and the town screen afresh on each call, so a caller has to test
 * for a missing one every time.
 */
#include "events/tournaments/TournamentWindows.h"

#include "game/screens/UIGameWindow.h"
#include "social/KelpSocialController.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

namespace TournamentWindows {

KelpSocialController* Social()
{
    return KelpSocialController::HasInstance() ? KelpSocialController::Instance().Get() : nullptr;
}

Ref<UIGameWindow> Town()
{
    return UIMainController::Instance()->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
}

} // namespace TournamentWindows
