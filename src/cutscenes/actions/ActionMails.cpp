/*
 * Two mail steps that never hold up the cutscene: one opens a letter in the mail popup, the other
 * adds a letter to the inbox. Both finish inside `Start`, and both act on a forced end only if
 * `ForceFinishWasWaiting` reports that they had not yet run.
 */
#include "cutscenes/actions/ActionMails.h"

#include "content/ResourceManager.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "social/mail/MailManager.h"
#include "social/mail/Mails.h"
#include "social/mail/UIMailPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(ShowMailNode, ActionNode);
ENGINE_TYPE(AddMailNode, ActionNode);
static const NodeGroupAttribute showGroup =
    NodeGroupAttribute::File<ShowMailNode>(NodeGroupAttribute::GroupConstants::MAIL);
static const NodeGroupAttribute addGroup =
    NodeGroupAttribute::File<AddMailNode>(NodeGroupAttribute::GroupConstants::MAIL);

void ShowMailNode::Describe(engine::TypeBuilder<ShowMailNode>& type)
{
    ENGINE_FIELDS(type, mailName);
}

void AddMailNode::Describe(engine::TypeBuilder<AddMailNode>& type)
{
    ENGINE_FIELDS(type, mailName);
}

void ActionShowMailPopup::Start()
{
    ActionBase::Start();
    ShowWindow();
    Finish();
}

void ActionShowMailPopup::ForceFinish()
{
    if (ForceFinishWasWaiting())
        ShowWindow();
}

void ActionShowMailPopup::ShowWindow()
{
    const auto popup = UIMainController::Instance()->GetWindow<UIMailPopup>(UIConstants::POPUP_MAIL);
    const auto mails = ResourceManager::GetAllMails();
    if (!popup || !mails)
        return;
    // The letter is set before the window opens, so the popup already has it when it shows.
    popup->origin = mails->GetMail(mailName);
    popup->OpenWindow();
}

void ActionAddMailNode::Start()
{
    ActionBase::Start();
    Finish();
}

// The letter is added here and not in `Start`, which reaches this through its own `Finish` call;
// adding it in both would deliver it twice.
void ActionAddMailNode::Finish()
{
    ActionBase::Finish();
    AddMail();
}

void ActionAddMailNode::ForceFinish()
{
    if (ForceFinishWasWaiting())
        AddMail();
}

void ActionAddMailNode::AddMail()
{
    MailManager::CreateInstance(true)->AddMail(mailName);
}
