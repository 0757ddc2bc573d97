/*
 * Sends one tutorial step id to analytics from a step that does not wait: the stored node copies
 * its id into a new action, whose `Start` reports it and finishes in the same call. A forced end
 * takes its own path to the same report.
 */
#include "cutscenes/actions/ActionAnalyticsTutorial.h"

#include "analytics/AnalyticsController.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(AnalyticsTutorialStepNode, ActionNode);
static const NodeGroupAttribute group =
    NodeGroupAttribute::File<AnalyticsTutorialStepNode>(NodeGroupAttribute::GroupConstants::ANALYTICS);

void AnalyticsTutorialStepNode::Describe(engine::TypeBuilder<AnalyticsTutorialStepNode>& type)
{
    ENGINE_FIELDS(type, TutorialStepID);
}

std::shared_ptr<ActionBase>
AnalyticsTutorialStepNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    const auto action = Make<ActionAnalyticsTutorial>(false);
    action->TutorialStepID = TutorialStepID;
    return action;
}

void ActionAnalyticsTutorial::Start()
{
    // The base is started first, so that `Finish` ends a step that has begun.
    ActionBase::Start();
    SendAnalytics();
    Finish();
}

void ActionAnalyticsTutorial::ForceFinish()
{
    ActionBase::ForceFinish();
    SendAnalytics();
}

void ActionAnalyticsTutorial::SendAnalytics()
{
    AnalyticsController::TutorialStep(TutorialStepID);
}
