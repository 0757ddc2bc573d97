#include "quests/fue/steps/UIFUEObjectOpenClan.h"

#include "engine/reflect/Describe.h"
#include "game/screens/UIGameWindow.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "social/clans/TabRecommendedClan.h"
#include "social/clans/UIMyClanPopup.h"
#include "social/clans/UISearchClanItem.h"
#include "ui/layout/UIBottomSlideMenu.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr char ClanPopup[] = "MyClanPopup";
/// The clan button is the second of the bottom menu.
constexpr int ClanIcon = 1;
/// Lets the recommended rows settle in before the hole goes onto the first.
constexpr float RowsSettle = 0.2f;

} // namespace

ENGINE_TYPE(UIFUEObjectOpenClan, UIFUEObject);

void UIFUEObjectOpenClan::Describe(TypeBuilder<UIFUEObjectOpenClan>& type)
{
    ENGINE_FIELDS(type, npcBookClickTrigger, FueShowTime, clanListwaitTim);
    ENGINE_METHODS(type, OnOpenClanButtonClick, OnJoinClanButtonClick, OnClickCloseButton);
}

void UIFUEObjectOpenClan::OnOpen(Ref<UIGameFUEWindow> fueWindow)
{
    const Ref<UIMainController> windows = UIMainController::Instance();
    uiGameWindow = windows->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
    uOpenMyClanPopup = windows->GetWindow<UIMyClanPopup>(ClanPopup);
    if (uiGameWindow && uiGameWindow->uIBottomSlideMenu) {
        const auto& icons = uiGameWindow->uIBottomSlideMenu->layoutElementIcon;
        if (std::ssize(icons) > ClanIcon)
            clanButton = icons[ClanIcon];
        PlaceHole(0, clanButton);
    }
    _fueWindow = fueWindow;
    SwitchStage(0);
    GuardWindow(uiGameWindow, true);
    GuardWindow(uOpenMyClanPopup, true);
}

void UIFUEObjectOpenClan::LateUpdate()
{
    // The bottom menu may still be sliding in when the tutorial opens; the hole stays on the clan button.
    if (clanButton && !stages.empty() && stages[0].stageElements && stages[0].stageElements->IsActive())
        PlaceHole(0, clanButton);
}

bool UIFUEObjectOpenClan::ClanPopupOpening() const
{
    return uOpenMyClanPopup && uOpenMyClanPopup->CurrentState == WindowState::OpenAnimation;
}

void UIFUEObjectOpenClan::OnOpenClanButtonClick()
{
    Log("fue OnOpenClanButtonClick");
    if (!stages.empty())
        stages[0].Hide();
    if (uiGameWindow)
        uiGameWindow->OnClickMyClan();
    time = While([self = Ref(this)] { return self && self->ClanPopupOpening(); });
    Log("fue OnOpenClanButtonClick time = {}", "while the clan screen opens");
    StartRoutine(SwitchToFirstStage());
}

Routine UIFUEObjectOpenClan::SwitchToFirstStage()
{
    Log("fue OnOpenClanButtonClick SwitchToFirstStage ");
    co_await time;
    // The clan screen stays shut without a profile from the server, or where there are no clans; then there is
    // nothing left to show, and the town must not wait for a tap that cannot come.
    if (!uOpenMyClanPopup || !uOpenMyClanPopup->IsWindowCompletelyOpen()) {
        OnClickCloseButton();
        co_return;
    }
    co_await NextFrame();
    co_await Seconds(RowsSettle);
    const Ref<TabRecommendedClan> tab = uOpenMyClanPopup->tabRecommendedClan;
    const Ref<SceneObject> rows = tab ? tab->clanItemRootRecommended : nullptr;
    if (!rows || rows->ChildCount() == 0) {
        OnClickCloseButton();
        uOpenMyClanPopup->OnClickCreateClan();
        co_return;
    }
    const Ref<UISearchClanItem> first = rows->Child(0)->GetComponent<UISearchClanItem>();
    if (!first) {
        OnClickCloseButton();
        co_return;
    }
    PlaceHole(1, first->joinButton);
    SwitchStage(1);
}

void UIFUEObjectOpenClan::OnJoinClanButtonClick()
{
    Log("fue OnOpenClanButtonClick");
    if (stages.size() > 1)
        stages[1].Hide();
    OnClickCloseButton();
}

void UIFUEObjectOpenClan::OnClickCloseButton()
{
    Log("fue onButtonCloseClick");
    if (!CompleteWhileVisible())
        return;
    GuardWindow(uiGameWindow, false);
    GuardWindow(uOpenMyClanPopup, false);
}
