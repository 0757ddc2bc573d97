#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionStage.h"

#include <memory>
#include <string>
#include <vector>

/// An action for tests: it lasts a number of updates (0: it ends inside `Start`) and writes what happens to it into
/// a shared log, as "name:call".
class ProbeAction : public ActionBase {
public:
    using Log = std::shared_ptr<std::vector<std::string>>;

    ProbeAction(std::string name, int updates, Log log, bool detached = false)
        : name(std::move(name)), updates(updates), log(std::move(log))
    {
        DoNotWaitForFinish = detached;
    }

    void Start() override
    {
        ActionBase::Start();
        Note("start");
        if (updates == 0)
            Finish();
    }
    void Update() override
    {
        Note("update");
        if (--updates <= 0)
            Finish();
    }
    void Finish() override
    {
        Note("finish");
        ActionBase::Finish();
    }
    void ForceFinish() override
    {
        Note("force");
        ActionBase::ForceFinish();
    }

    std::string name;
    int updates;

private:
    void Note(const char* call) { log->push_back(name + ":" + call); }

    Log log;
};

/// A stage of probes, each given as (name, updates).
inline std::shared_ptr<ActionStage> ProbeStage(const ProbeAction::Log& log,
                                               const std::vector<std::pair<std::string, int>>& actions)
{
    auto stage = std::make_shared<ActionStage>();
    for (const auto& [name, updates] : actions)
        stage->Add(std::make_shared<ProbeAction>(name, updates, log));
    return stage;
}
