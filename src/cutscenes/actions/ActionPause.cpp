/*
 * Holds the cutscene for a time or until a tap, as `WaitForAnyKey` chooses. `Start` either sets an
 * end time or puts the accept button on the dialogue window, and `Update` watches whichever was
 * set up. The two modes exclude each other: `Duration` is not looked at while waiting for a tap.
 */
#include "cutscenes/actions/ActionPause.h"

#include "cutscenes/ActionXmlReader.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "cutscenes/UICharacterDialogueWindow.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(PauseNode, ActionNode);
static const NodeGroupAttribute group =
    NodeGroupAttribute::File<PauseNode>(NodeGroupAttribute::GroupConstants::CUT_SCENE);

void PauseNode::Describe(engine::TypeBuilder<PauseNode>& type)
{
    ENGINE_FIELDS(type, Duration, WaitForAnyKey);
}

void ActionPause::Start()
{
    ActionBase::Start();
    if (!WaitForAnyKey) {
        // An end time is kept, not a countdown: started at 12.0 with a `Duration` of 2.5, the step
        // ends in the first `Update` whose time is past 14.5. The comparison is strict, so at
        // exactly 14.5 it still waits.
        _endTime = engine::Time::Now() + Duration;
        return;
    }
    // The window's callback holds the action only weakly: a skipped cutscene may have let it go.
    const auto dialogue =
        UIMainController::Instance()->GetWindow<UICharacterDialogueWindow>(UIConstants::WINDOW_CHARACTER_DIALOGUE);
    if (!dialogue) {
        engine::LogWarning("ActionPause: no dialogue window to wait for a tap on");
        Finish();
        return;
    }
    _dialogue = dialogue;
    std::weak_ptr<ActionPause> self = std::static_pointer_cast<ActionPause>(shared_from_this());
    dialogue->ShowAcceptButton([self] {
        if (const auto action = self.lock())
            action->OnAcceptButtonClick();
    });
}

void ActionPause::Update()
{
    if (!WaitForAnyKey) {
        if (_endTime < engine::Time::Now())
            Finish();
        return;
    }
    // A dialogue that is not on screen, never opened or closed by another window, can never be tapped.
    if (!_dialogue || !_dialogue->IsWindowVisible()) {
        // The button is taken back before the step ends, as its callback belongs to this step
        // alone.
        if (_dialogue)
            _dialogue->HideAcceptButton();
        Finish();
    }
}

void ActionPause::OnAcceptButtonClick()
{
    Finish();
}

bool ActionPause::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                          const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Field("pressanykey", WaitForAnyKey).Field("duration", Duration).LogUnknown();
    return ReadXmlFields(subtree, stage, reader, false);
}
