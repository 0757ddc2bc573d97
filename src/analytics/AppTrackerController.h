#pragma once

#include "core/Pending.h"

#include <string>

enum class BoosterType;
class IAPProduct;
namespace Business {
class BusinessItem;
}

/// Tells the install-attribution service of the player's milestones.
class AppTrackerController {
public:
    /// Counts the whole days since the first start; the clock is read, the argument is not.
    static void TrackDayEvents(int /*currentTime*/) { Pending(); }
    /// Counts a start of the game.
    static void TrackSessionEvents() { Pending(); }
    static void TrackLevelCompleteOnRegDayEvents() { Pending(); }
    static void TrackTutorialCompletedEvents() { Pending(); }
    static void TrackFacebookLoginEvents() { Pending(); }
    static void TrackerAdd5Moves() { Pending(); }
    static void TrackRegistrate() { Pending(); }
    static void TrackerBoosterUseEvents(BoosterType) { Pending(); }
    static void TrackerBombUseEvents(BoosterType) { Pending(); }
    static void TrackerCoinSpentRegDayEvents(int /*coins*/) { Pending(); }
    static void TrackerUseFreeLivesRegDayEvents(int /*count*/) { Pending(); }
    static void TrackerUseCoinLivesEvents() { Pending(); }
    static void TrackerOnlineTimeRegDayEventEvents() { Pending(); }
    static void TrackUseBusiness(const Business::BusinessItem&) { Pending(); }
    /// A purchase that the game server accepted; test purchases go only to the sandbox.
    static void TrackPurchaseCompletedEvents(const std::string& /*transactionID*/, const IAPProduct&) { Pending(); }
};
