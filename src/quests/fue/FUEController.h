#pragma once

#include "player/BoosterType.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A town tutorial that may come due: when to put it on the list, and when to show it from there.
class SchedulableFUE {
public:
    using Condition = std::function<bool()>;

    SchedulableFUE(std::string fueName, Condition shouldScheduleCondition, Condition shouldLoadCondition);

    const std::string& Name() const { return name; }
    bool ShouldScheduleFUE() const { return _shouldSheduleCondition(); }
    bool ShouldShowFUE() const { return _shouldLoadCondition(); }

private:
    std::string name;
    Condition _shouldSheduleCondition;
    Condition _shouldLoadCondition;
};

/// Decides when the town's tutorials are shown. Tutorials are scheduled on the player's return to the town and
/// shown from the list afterwards; one that closes is recorded as done, and a done one is not shown again.
class FUEController {
public:
    /// Reads the game settings and the tutorial list once.
    FUEController();

    static std::string GetUnlockBoosterFUEKey(BoosterType type);
    static void ScheduleFUE(const std::string& fueName);
    static void ClearScheduledFUE(const std::string& fueName);
    static bool IsFUEScheduled(const std::string& fueName);

    /// Schedules the first tutorial that is due and not yet scheduled; true if there was one.
    bool TryScheduleNewFUE();
    /// Opens the first scheduled tutorial that may be shown; true if there was one.
    bool TryShowScheduledFUE();
    /// Whether TryShowScheduledFUE would open one.
    bool IsFueScheduled() const;
    /// Records the tutorial last opened from the list as done; nothing before one was opened.
    void SaveTutor();

    const std::vector<SchedulableFUE>& SchedulableFUEs() const { return _schedulableFUEs; }
    const std::optional<std::string>& CurrentFUE() const { return currentFUE; }

private:
    void InitSchedulableFUEs();
    const SchedulableFUE* FindShowable() const;

    std::vector<SchedulableFUE> _schedulableFUEs;
    std::optional<std::string> currentFUE;
};
