#pragma once

#include "core/Basics.h"
#include "match3/level/Match3Type.h"

struct Price;

/// A counter of steps that the player earns by winning levels of one side track, or by paying for them. Businesses
/// have one for each level, and the trainings one each. The callbacks may be empty.
struct UpgradableItem {
    static void Describe(TypeBuilder<UpgradableItem>& type);

    virtual ~UpgradableItem() = default;

    /// While steps are missing, opens the task window of the track's next level and then calls `onPlay`.
    virtual void PlayLevel(const Action& onPlay);
    /// After a won level of that track: while steps are missing, counts one and calls `onLevel`.
    virtual void TryIncreaseProgressByLevelComplete(Match3Type type, const std::string& key, const Action& onLevel);
    /// While steps are missing, pays the price, without saving, then counts one, calls `onBuy` and moves the track's
    /// level on by one. Too little of the currency: nothing.
    virtual void TryIncreaseProgressByBuy(const Price& price, const Action& onBuy);

    /// Whether steps are missing.
    bool CanProgress() const { return currentProgress < progress; }

    /// Steps earned.
    int currentProgress = 0;
    /// Steps needed.
    int progress = 0;
    Match3Type match3Type = Match3Type::Default;
    std::string match3TypeKey;
};
