#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "player/BoosterType.h"

#include <set>

class IAPProduct;
namespace Business {
class BusinessItem;
}

namespace AppTracker {

class AppTrackerSettings;
class TrackerEvent;

/// Counts a few of the player's actions over the player's whole life and reports the configured milestones among
/// them: to the install-attribution service by token and to the back office by name, each once per save when it is
/// to be saved. The counters and the names of reported milestones travel in the save's attribution section. It also
/// reports eligible store purchases to the attribution service as revenue. It exists before the first save is read.
class AppTrackerController : public MonoSingleton<AppTrackerController> {
public:
    static constexpr int BoosterKinds = 11;

    static void Describe(engine::TypeBuilder<AppTrackerController>& type);

    void Init() override;

    /// Counts the whole days since the first entry; the clock is read, the argument is not.
    static void TrackDayEvents(int currentTime);
    /// Counts a start of the game.
    static void TrackSessionEvents();
    static void TrackerOnlineTimeRegDayEventEvents();
    static void TrackerCoinSpentRegDayEvents(int coin);
    static void TrackerUseFreeLivesRegDayEvents(int count);
    static void TrackerUseCoinLivesEvents();
    static void TrackerBombUseEvents(BoosterType bomb);
    static void TrackerBoosterUseEvents(BoosterType booster);
    static void TrackerAdd5Moves();
    static void TrackRegistrate();
    static void TrackLevelCompleteEvents();
    static void TrackLevelCompleteOnRegDayEvents();
    static void TrackWindowShoppingEvents();
    static void TrackPurchaseCompletedEvents(const std::string& transactionID, const IAPProduct& iapProduct);
    static void TrackAdsWatchedEvents();
    static void TrackTutorialCompletedEvents();
    static void TrackFacebookLoginEvents();
    static void TrackUseBusiness(const Business::BusinessItem& businessItem);
    /// Reports one event unless it has been reported for this save; the name is the event's own.
    static void TrackEvent(const std::string& eventName, const TrackerEvent& trackEvent);
    /// Whether the back-office event of that name, of the account that plays, must wait before it leaves: a milestone
    /// goes only once the save file holds its mark, so that a game ended at any moment reports it neither twice nor
    /// never. One that waits from a run ended before its mark is marked now.
    static bool HoldsBack(const std::string& eventName);
    /// The save file now holds every recorded milestone; those held back go.
    static void MarksWritten();

    /// Set only while the business events are evaluated.
    const Business::BusinessItem* lastBusinessItem = nullptr;
    int sessions = 0;
    int ads = 0;
    int days = 0;
    /// Unix seconds.
    int firstEntryTime = 0;
    int purchases = 0;
    int logins = 0;
    int coinsSpent = 0;
    int useFreeLives = 0;
    int useCoinLives = 0;
    int addFiveMoves = 0;
    /// By booster kind.
    std::vector<int> boosterTypeUsedCount = std::vector<int>(BoosterKinds);

private:
    /// Evaluates the events of that kind and of the kinds derived from it.
    template <class Kind>
    static void TrackEvents();
    static void TrackAdjustEvent(const TrackerEvent& trackEvent);
    static void TrackTrackerEvent(const TrackerEvent& trackEvent);
    static void TrackerCoinSpentEvents();
    static void TrackerBoosterWoodenSpoonUseEvents();
    static void TrackerBoosterOvenMittenUseEvents();
    static void TrackerBoosterPastryBagUseEvents();
    static void TrackerBoosterCakeSpadeUseEvents();
    static void TrackerAdd5MovesInChainWin();
    static void TrackerContinuePlayAfterLost();
    static void TrackPurchaseCompletedEvents();
    /// A milestone recorded as reported reaches the save file at the end of the frame, where the game may save; a
    /// game killed before the next save of its own would otherwise report it again.
    static void SaveReportedSoon();
    /// Writes the save now if a recorded milestone waits for it. `inLevel` allows it during a level.
    static void SaveReported(bool inLevel);

    /// Whether the event of that name is a milestone that the save remembers and the back office hears of.
    static bool IsSavedMilestone(const std::string& eventName);

    Asset<AppTrackerSettings> settings;
    bool reportedUnsaved = false;
    /// Milestones recorded since the save file was last written.
    std::set<std::string> unwrittenMarks;
    /// Whether a milestone's event was held back since.
    bool heldBack = false;
};

} // namespace AppTracker

using AppTracker::AppTrackerController;
