#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

/// The closing action of a quest's start: it offers to speed up the quest's building timer. The runner makes it for
/// the quest's final stage.
class ActionShowSpeedupWindow : public ActionBase {
public:
    void Start() override;
    /// A skipped start still makes the offer.
    void ForceFinish() override;
    /// Opens "SpeedUpPopup" for the quest, when it has a building time.
    void ShowWindow();
};

/// A stored speed-up offer. It makes no action: the offer belongs to a quest's final stage alone.
class ShowSpeedupWindowNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<ShowSpeedupWindowNode>& type);
};
