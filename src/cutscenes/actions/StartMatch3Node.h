#pragma once

#include "core/Pending.h"
#include "cutscenes/ActionNode.h"

/// The step of a cutscene that starts a match-3 level.
class StartMatch3Node : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<StartMatch3Node>& type);

    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const override
    {
        Pending();
        return nullptr;
    }

    /// The level to start.
    int Level = 0;
};
