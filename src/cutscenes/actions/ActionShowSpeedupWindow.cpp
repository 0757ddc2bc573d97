/*
 * Offers to speed up the parent quest's timer and lets the cutscene go on without waiting for an
 * answer. Normal and forced ends share `ShowWindow`, and the forced one calls it only for a step
 * that had not started.
 */
#include "cutscenes/actions/ActionShowSpeedupWindow.h"

#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "quests/Quest.h"
#include "town/buildings/UISpeedUpPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(ShowSpeedupWindowNode, ActionNode);
static const NodeGroupAttribute group =
    NodeGroupAttribute::File<ShowSpeedupWindowNode>(NodeGroupAttribute::GroupConstants::QUESTS);

void ShowSpeedupWindowNode::Describe(engine::TypeBuilder<ShowSpeedupWindowNode>& /*type*/) {}

void ActionShowSpeedupWindow::Start()
{
    ActionBase::Start();
    ShowWindow();
    Finish();
}

void ActionShowSpeedupWindow::ForceFinish()
{
    if (ForceFinishWasWaiting())
        ShowWindow();
}

void ActionShowSpeedupWindow::ShowWindow()
{
    const std::shared_ptr<Quest> quest = ParentQuest();
    // A `Duration` of 0 means there is no time to shorten, so no offer is made.
    if (!quest || quest->Duration == 0)
        return;
    // The callback is empty because nothing here waits for the popup's result.
    if (const auto popup = UIMainController::Instance()->GetWindow<UISpeedUpPopup>(UIConstants::POPUP_SPEED_UP))
        popup->OpenPopup([](PopupCallbackParameters) {}, quest);
}
