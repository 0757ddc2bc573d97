#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

/// Reports a step of the town tutorial to analytics; a skipped step is reported too.
class ActionAnalyticsTutorial : public ActionBase {
public:
    void Start() override;
    void ForceFinish() override;
    void SendAnalytics();

    std::string TutorialStepID;
};

/// A stored `ActionAnalyticsTutorial`. It has no kind word of its own and does not pass `DoNotWaitForFinish` on.
class AnalyticsTutorialStepNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<AnalyticsTutorialStepNode>& type);

    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string TutorialStepID;
};
