#pragma once

#include <memory>
#include <string>
#include <vector>

class ActionStage;

/// An asset that yields runtime stages: a cutscene (`QuestObject`) or an idle behaviour (`IdleObject`). Each call
/// makes new stages with new actions.
class IStagesContainer {
public:
    virtual ~IStagesContainer() = default;

    /// Appends its stages to `stages`, in order.
    virtual void GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) const = 0;
    /// The first stored stage of that name as a new stage; throws `std::out_of_range` when none has it.
    virtual std::shared_ptr<ActionStage> GetStageByName(const std::string& stageName) const = 0;
};
