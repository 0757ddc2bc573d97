/*
 * Holds the tracker's counters as plain saved values that start at zero or false, next to a
 * growing list of event keys. Update and Apply exchange part of the counters with the running
 * tracker.
 */
#pragma once

#include "player/save/BaseData.h"

/// The save's counters for install attribution, and the milestones that were reported.
class AdjustData : public BaseData {
public:
    struct SAdjust {
        static void Describe(engine::TypeBuilder<SAdjust>& type);

        bool isRegistrated = false;
        int adsWatched = 0;
        int invitedFriendsCount = 0;
        // 0 means not yet recorded.
        int firstEntryTime = 0;
        int level = 0;
        bool isTutorialEnded = false;
        int sessionsCountOnInstallDay = 0;
        bool isBecomeDepositor = false;
        bool isActiveDepositor = false;
        int days = 0;
        int sessionsCount = 0;
        int secondary_level = 0;
        int purchases = 0;
        int logins = 0;
        int coinsSpent = 0;
        int useFreeLives = 0;
        int useCoinLives = 0;
        int addFiveMoves = 0;
        std::vector<int> boosterTypeUsedCount;
    };

    static void Describe(engine::TypeBuilder<AdjustData>& type);

    void Update() override;
    void Apply() override;

    bool IsEventTracked(const std::string& key) const { return std::ranges::count(events, key) > 0; }
    // Does not look for the key first, so a caller that wants it listed once has to ask
    // IsEventTracked before.
    void AddEvent(const std::string& key) { events.push_back(key); }

    SAdjust adjustStats;
    std::vector<std::string> events;
};
