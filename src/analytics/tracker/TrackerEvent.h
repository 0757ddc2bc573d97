#pragma once

#include "analytics/LevelCondition.h"
#include "cutscenes/Node.h"

#include <cstdint>
#include <memory>

namespace KelpGamesBackOfficeSDK {
class CustomParams;
}

namespace AppTracker {

using KelpGamesBackOfficeSDK::CustomParams;

/// Whether `value` stands to `threshold` as the comparer says; false for a comparer that is none of the five.
bool Compare(int value, ComparerType comparer, int threshold);

/// A milestone that designers put in the tracker's settings: a name, how it is reported, and a condition over the
/// tracker's counters or the game of the moment. The tracker evaluates the events of one kind at a time, its
/// derived kinds included.
class TrackerEvent : public Node {
public:
    static void Describe(engine::TypeBuilder<TrackerEvent>& type);

    virtual bool IsReady() const = 0;
    /// The event's parameters for the back office: the reason, name and token, then the kind's own.
    virtual std::shared_ptr<CustomParams> GetCustomParams() const;

    static void AddParam(CustomParams& cep, const std::string& key, int value);
    static void AddParam(CustomParams& cep, const std::string& key, std::int64_t value);
    static void AddParam(CustomParams& cep, const std::string& key, double value);
    static void AddParam(CustomParams& cep, const std::string& key, const std::string& value);

    /// -1 keeps it from the back office.
    int reason = 0;
    /// Also the name under which it is remembered as reported.
    std::string eventName;
    std::string eventValue;
    /// The attribution service's token; empty for none.
    std::string AdjustEventID;
    /// Reported once, or every time it is ready.
    bool shouldBeSaved = true;

protected:
    virtual void AddOwnParams(CustomParams&) const {}
};

/// Whether now lies from `minDay` to `minDay + regDay` days after the first entry, both ends included.
bool InRegistrationDays(int minDay, int regDay);

// The kinds that compare one counter with a threshold. Each registration-day kind derives from its plain kind.

#define APP_TRACKER_COUNTER_EVENT(Kind, thresholdField)                                                                \
    class Kind : public TrackerEvent {                                                                                 \
    public:                                                                                                            \
        static void Describe(engine::TypeBuilder<Kind>& type);                                                         \
        bool IsReady() const override;                                                                                 \
        int thresholdField = 0;                                                                                        \
        ComparerType comparer = ComparerType::Equal;                                                                   \
                                                                                                                       \
    protected:                                                                                                         \
        void AddOwnParams(CustomParams& cep) const override;                                                           \
    }

#define APP_TRACKER_REG_DAY_EVENT(Kind, Base)                                                                          \
    class Kind : public Base {                                                                                         \
    public:                                                                                                            \
        static void Describe(engine::TypeBuilder<Kind>& type);                                                         \
        bool IsReady() const override                                                                                  \
        {                                                                                                              \
            return Base::IsReady() && InRegistrationDays(minDay, regDay);                                              \
        }                                                                                                              \
        int minDay = 0;                                                                                                \
        int regDay = 0;                                                                                                \
    }

/// Whole days since the first entry.
APP_TRACKER_COUNTER_EVENT(TrackerDayEvent, days);
APP_TRACKER_COUNTER_EVENT(TrackerSessionEvent, sessions);
APP_TRACKER_REG_DAY_EVENT(TrackerSessionOnRegDayEvent, TrackerSessionEvent);
APP_TRACKER_COUNTER_EVENT(TrackerPurchaseEvent, purchases);
APP_TRACKER_COUNTER_EVENT(TrackerCoinSpentEvent, coinMileStone);
APP_TRACKER_REG_DAY_EVENT(TrackerCoinSpentRegDayEvent, TrackerCoinSpentEvent);
/// Lives gained without coins.
APP_TRACKER_COUNTER_EVENT(TrackerUseFreeLivesEvent, freeLivesMileStone);
APP_TRACKER_REG_DAY_EVENT(TrackerUseFreeLivesRegDayEvent, TrackerUseFreeLivesEvent);
/// Lives bought with coins.
APP_TRACKER_COUNTER_EVENT(TrackerUseCoinLivesEvent, coinLivesMileStone);
/// Minutes online; never ready without the storage controller.
APP_TRACKER_COUNTER_EVENT(TrackerOnlineTimeEvent, onlineTime);
APP_TRACKER_REG_DAY_EVENT(TrackerOnlineTimeRegDayEvent, TrackerOnlineTimeEvent);
/// Uses of the line, square and rainbow bombs; the flying fish is not counted.
APP_TRACKER_COUNTER_EVENT(TrackerUseBombEvent, bombMileStone);
/// Uses of the spoon, the mitten and the pastry bag; the cake spade is not counted.
APP_TRACKER_COUNTER_EVENT(TrackerUseBoosterEvent, boosterMileStone);
/// Extra-move deals bought with coins.
APP_TRACKER_COUNTER_EVENT(TrackerAddFiveMovesEvent, addMoves);
/// Out-of-moves moments of the level just finished.
APP_TRACKER_COUNTER_EVENT(TrackerContinuePlayAfterLostEvent, failsMileStone);

// The kinds whose counter must equal the threshold.

class TrackerAdsEvent : public TrackerEvent {
public:
    static void Describe(engine::TypeBuilder<TrackerAdsEvent>& type);
    bool IsReady() const override;
    int ads = 0;

protected:
    void AddOwnParams(CustomParams& cep) const override;
};
APP_TRACKER_REG_DAY_EVENT(TrackerAdsOnRegDayEvent, TrackerAdsEvent);

class TrackerFacebookLoginEvent : public TrackerEvent {
public:
    static void Describe(engine::TypeBuilder<TrackerFacebookLoginEvent>& type);
    bool IsReady() const override;
    int logins = 0;

protected:
    void AddOwnParams(CustomParams& cep) const override;
};

// The kinds that are ready whenever their moment comes.

#define APP_TRACKER_MOMENT_EVENT(Kind)                                                                                 \
    class Kind : public TrackerEvent {                                                                                 \
    public:                                                                                                            \
        static void Describe(engine::TypeBuilder<Kind>& type);                                                         \
        bool IsReady() const override                                                                                  \
        {                                                                                                              \
            return true;                                                                                               \
        }                                                                                                              \
    }

APP_TRACKER_MOMENT_EVENT(TrackerUseBoosterWoodenSpoonEvent);
APP_TRACKER_MOMENT_EVENT(TrackerUseBoosterOvenMittenEvent);
APP_TRACKER_MOMENT_EVENT(TrackerUseBoosterPastryBagEvent);
APP_TRACKER_MOMENT_EVENT(TrackerUseBoosterCakeSpadeEvent);
APP_TRACKER_MOMENT_EVENT(TrackerAddFiveMovesInChainEvent);
APP_TRACKER_MOMENT_EVENT(TrackerRegistrationEvent);
APP_TRACKER_MOMENT_EVENT(TrackWindowShoppingEvent);

#undef APP_TRACKER_COUNTER_EVENT
#undef APP_TRACKER_MOMENT_EVENT

/// A tutorial that the save lists as completed.
class TrackerTutorialCompletedEvent : public TrackerEvent {
public:
    static void Describe(engine::TypeBuilder<TrackerTutorialCompletedEvent>& type);
    bool IsReady() const override;
    std::string tutorialKey;

protected:
    void AddOwnParams(CustomParams& cep) const override;
};

/// The level just finished, as the level analytics knows it.
class TrackerLevelEvent : public TrackerEvent {
public:
    static void Describe(engine::TypeBuilder<TrackerLevelEvent>& type);
    bool IsReady() const override;
    LevelCondition levelCondition;

protected:
    void AddOwnParams(CustomParams& cep) const override;
};
APP_TRACKER_REG_DAY_EVENT(TrackerLevelOnRegDayEvent, TrackerLevelEvent);

#undef APP_TRACKER_REG_DAY_EVENT

/// A town business, by name, whose action is being used.
class TrackerUseBusinessEvent : public TrackerEvent {
public:
    static void Describe(engine::TypeBuilder<TrackerUseBusinessEvent>& type);
    bool IsReady() const override;
    std::string businessName;

protected:
    void AddOwnParams(CustomParams& cep) const override;
};

/// The tracker's days compared with a day; nothing holds one at present.
struct DaysRetentionCondition {
    static void Describe(engine::TypeBuilder<DaysRetentionCondition>& type);

    bool IsReady(ComparerType comparerType) const;
    bool IsEqual(ComparerType, int value) const;
    bool IsGreaterEqual(ComparerType, int value) const;
    bool IsLessEqual(ComparerType, int value) const;
    bool IsGreater(ComparerType, int value) const;
    bool IsLess(ComparerType, int value) const;

    int day = 0;
};

} // namespace AppTracker
