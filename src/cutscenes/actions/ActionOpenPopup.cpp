/*
 * Opens a popup chosen by name and ties the end of the step to the popup's closing. `ShowPopup`
 * keeps the window and gives it a callback; the step then ends through that callback or through
 * `Update`, which polls the window, whichever notices first.
 */
#include "cutscenes/actions/ActionOpenPopup.h"

#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "ui/windows/UIMainController.h"
#include "ui/windows/UIPopupWindow.h"

ENGINE_TYPE(OpenPopupNode, ActionNode);
static const NodeGroupAttribute group =
    NodeGroupAttribute::File<OpenPopupNode>(NodeGroupAttribute::GroupConstants::OTHER);

void OpenPopupNode::Describe(engine::TypeBuilder<OpenPopupNode>& type)
{
    ENGINE_FIELDS(type, NameId);
}

void ActionOpenPopup::Start()
{
    ActionBase::Start();
    ShowPopup();
}

void ActionOpenPopup::ForceFinish()
{
    if (ForceFinishWasWaiting())
        ShowPopup();
}

void ActionOpenPopup::ShowPopup()
{
    const auto popup = UIMainController::Instance()->GetWindow<UIPopupWindow>(NameId);
    if (!popup) {
        engine::LogWarning("ActionOpenPopup: no popup {}", NameId);
        Finish();
        return;
    }
    _popup = popup;
    // The callback may outlive the step, so it holds the action weakly and does nothing once the
    // action is gone.
    std::weak_ptr<ActionOpenPopup> self = std::static_pointer_cast<ActionOpenPopup>(shared_from_this());
    popup->OpenPopup(
        [self](PopupCallbackParameters) {
            if (const auto action = self.lock())
                action->OnClosePopupWindow();
        },
        false);
    if (DoNotWaitForFinish)
        Finish();
}

void ActionOpenPopup::Update()
{
    // A popup closed without a report, or one that did not open, would leave the cutscene waiting for ever.
    if (IsRunning() && (!_popup || _popup->IsWindowCompletelyClosed()))
        Finish();
}

// With `DoNotWaitForFinish` the step already ended in `ShowPopup`, so the late report must not
// finish it again.
void ActionOpenPopup::OnClosePopupWindow()
{
    if (!DoNotWaitForFinish)
        Finish();
}
