/*
 * Decides whether a configured milestone is met and builds the parameters that describe it. An
 * event's IsReady reads live values from the tracker controller, the level analytics or the
 * player's save, and compares them with the thresholds set on the event. GetCustomParams writes
 * the common keys and then lets the concrete kind add its own through AddOwnParams. The events
 * only read those shared controllers and change nothing in them, so the outcome depends on when
 * IsReady is called. Two macros generate the repetitive kinds, and the irregular ones are written
 * out by hand.
 */
#include "analytics/tracker/TrackerEvent.h"

#include "analytics/AppTrackerController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "analytics/backoffice/CustomParams.h"
#include "core/DateTimeUtils.h"
#include "engine/reflect/Describe.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "town/business/BusinessItem.h"

namespace AppTracker {

ENGINE_TYPE(TrackerEvent, Node);

namespace {

// The pointer is borrowed, not owned. It can be null, so Counter, Uses and TrackerUseBusinessEvent
// test it before reading.
const AppTrackerController* Tracker()
{
    return AppTrackerController::HasInstance() ? AppTrackerController::Instance().Get() : nullptr;
}

/// A counter of the tracker, 0 without one.
template <class Field>
int Counter(Field field)
{
    const AppTrackerController* tracker = Tracker();
    // The field is a pointer to member, so one template serves every plain counter. The fallback 0
    // still goes through the comparison: without a tracker, Equal 0 or LessEqual 5 holds, while
    // GreaterEqual 1 does not.
    return tracker ? tracker->*field : 0;
}

// Adds up the use counts of several boosters, so counts of 2, 0 and 3 give 5. The enum value
// serves as the index into the tracker's array; the bounds test skips a booster that has no slot
// there, and a negative value turns into a huge size_t and is skipped too.
int Uses(std::initializer_list<BoosterType> boosters)
{
    const AppTrackerController* tracker = Tracker();
    int sum = 0;
    if (tracker)
        for (const BoosterType booster : boosters)
            if (const auto index = static_cast<size_t>(booster); index < tracker->boosterTypeUsedCount.size())
                sum += tracker->boosterTypeUsedCount[index];
    return sum;
}

// Must be true before the save's Data() is read here; TrackerOnlineTimeEvent and
// TrackerTutorialCompletedEvent both test it first and are not ready otherwise.
bool SaveRead()
{
    return StorageController::HasInstance() && StorageController::Instance()->isReady();
}

} // namespace

// The value stands on the left: with value 5 and threshold 3, Greater and GreaterEqual hold and
// Less does not.
bool Compare(int value, ComparerType comparer, int threshold)
{
    switch (comparer) {
    case ComparerType::Equal: return value == threshold;
    case ComparerType::GreaterEqual: return value >= threshold;
    case ComparerType::LessEqual: return value <= threshold;
    case ComparerType::Greater: return value > threshold;
    case ComparerType::Less: return value < threshold;
    }
    // Reached only when the comparer holds a number outside the five names, for example one cast
    // from bad data.
    return false;
}

bool InRegistrationDays(int minDay, int regDay)
{
    // The second argument is where the window starts and the third is its length, not its last
    // day: minDay 2 with regDay 3 is meant to cover days 2 to 5.
    return DateTimeUtils::IsTimeBetweenDays(Counter(&AppTrackerController::firstEntryTime), minDay, regDay);
}

void TrackerEvent::Describe(engine::TypeBuilder<TrackerEvent>& type)
{
    ENGINE_FIELDS(type, reason, eventName, eventValue, AdjustEventID, shouldBeSaved);
}

// Kinds extend the result by overriding AddOwnParams, not this method, so the three common keys
// stay the same for them. eventValue and shouldBeSaved are not put in. A new object is built on
// every call, so the caller may add to it without touching the event.
std::shared_ptr<CustomParams> TrackerEvent::GetCustomParams() const
{
    auto cep = std::make_shared<CustomParams>();
    cep->PutInt("reason", reason);
    cep->PutString("eventName", eventName);
    cep->PutString("AdjustEventID", AdjustEventID);
    AddOwnParams(*cep);
    return cep;
}

// The four overloads let the argument's type pick the Put call. A bool or short promotes to int
// and a float to double, but an unsigned int matches none better than the others and does not
// compile without a cast.
void TrackerEvent::AddParam(CustomParams& cep, const std::string& key, int value)
{
    cep.PutInt(key, value);
}

void TrackerEvent::AddParam(CustomParams& cep, const std::string& key, std::int64_t value)
{
    cep.PutLong(key, value);
}

void TrackerEvent::AddParam(CustomParams& cep, const std::string& key, double value)
{
    cep.PutDouble(key, value);
}

void TrackerEvent::AddParam(CustomParams& cep, const std::string& key, const std::string& value)
{
    cep.PutString(key, value);
}

// The counting kinds: each compares its value with its threshold, and reports the threshold under its key.

#define APP_TRACKER_COUNTER(Kind, thresholdField, key, value)                                                          \
    ENGINE_TYPE(Kind, TrackerEvent);                                                                                   \
    void Kind::Describe(engine::TypeBuilder<Kind>& type)                                                               \
    {                                                                                                                  \
        ENGINE_FIELDS(type, thresholdField, comparer);                                                                 \
    }                                                                                                                  \
    bool Kind::IsReady() const                                                                                         \
    {                                                                                                                  \
        return Compare(value, comparer, thresholdField);                                                               \
    }                                                                                                                  \
    void Kind::AddOwnParams(CustomParams& cep) const                                                                   \
    {                                                                                                                  \
        cep.PutInt(key, thresholdField);                                                                               \
    }

// Adds only the two window fields. IsReady is inline in the class and needs both the base
// condition and the window; AddOwnParams is inherited, so minDay and regDay do not appear in the
// reported parameters.
#define APP_TRACKER_REG_DAY(Kind, Base)                                                                                \
    ENGINE_TYPE(Kind, Base);                                                                                           \
    void Kind::Describe(engine::TypeBuilder<Kind>& type)                                                               \
    {                                                                                                                  \
        ENGINE_FIELDS(type, minDay, regDay);                                                                           \
    }

// The last macro argument is an expression pasted into IsReady, so it is evaluated afresh on each
// call. Commas inside it must sit within parentheses, as in Uses({...}), or the preprocessor would
// split it. With purchases 3, GreaterEqual and a counter of 4, the event is ready and reports 3,
// not 4.
APP_TRACKER_COUNTER(TrackerDayEvent, days, "days", Counter(&AppTrackerController::days))
APP_TRACKER_COUNTER(TrackerSessionEvent, sessions, "sessions", Counter(&AppTrackerController::sessions))
APP_TRACKER_REG_DAY(TrackerSessionOnRegDayEvent, TrackerSessionEvent)
APP_TRACKER_COUNTER(TrackerPurchaseEvent, purchases, "purchases", Counter(&AppTrackerController::purchases))
APP_TRACKER_COUNTER(TrackerCoinSpentEvent, coinMileStone, "coinSpent", Counter(&AppTrackerController::coinsSpent))
APP_TRACKER_REG_DAY(TrackerCoinSpentRegDayEvent, TrackerCoinSpentEvent)
APP_TRACKER_COUNTER(TrackerUseFreeLivesEvent, freeLivesMileStone, "freeLivesMileStone",
                    Counter(&AppTrackerController::useFreeLives))
APP_TRACKER_REG_DAY(TrackerUseFreeLivesRegDayEvent, TrackerUseFreeLivesEvent)
APP_TRACKER_COUNTER(TrackerUseCoinLivesEvent, coinLivesMileStone, "coinLivesMileStone",
                    Counter(&AppTrackerController::useCoinLives))
APP_TRACKER_COUNTER(TrackerUseBombEvent, bombMileStone, "bombMileStone",
                    Uses({BoosterType::Bomb_H, BoosterType::Bomb_Square, BoosterType::Bomb_Rainbow}))
APP_TRACKER_COUNTER(TrackerUseBoosterEvent, boosterMileStone, "boosterMileStone",
                    Uses({BoosterType::WoodenSpoon, BoosterType::OvenMitten, BoosterType::PastryBag}))
APP_TRACKER_COUNTER(TrackerAddFiveMovesEvent, addMoves, "addMoves", Counter(&AppTrackerController::addFiveMoves))
// The level just finished keeps its count in its last record, after the counters have been reset for the next.
APP_TRACKER_COUNTER(TrackerContinuePlayAfterLostEvent, failsMileStone, "failsMileStone",
                    Match3AnalyiticsController::HasInstance()
                        ? Match3AnalyiticsController::Instance()->trackData.outofmoves
                        : 0)

ENGINE_TYPE(TrackerOnlineTimeEvent, TrackerEvent);
void TrackerOnlineTimeEvent::Describe(engine::TypeBuilder<TrackerOnlineTimeEvent>& type)
{
    ENGINE_FIELDS(type, onlineTime, comparer);
}
bool TrackerOnlineTimeEvent::IsReady() const
{
    if (!SaveRead())
        return false;
    const auto seconds = static_cast<std::int32_t>(StorageController::Instance()->Data().userData.onlineTime);
    // Integer division drops the unfinished minute: 119 seconds count as 1, so Equal 1 holds from
    // 60 to 119 seconds.
    return Compare(seconds / 60, comparer, onlineTime);
}
void TrackerOnlineTimeEvent::AddOwnParams(CustomParams& cep) const
{
    // This is the threshold in minutes, although the save counts seconds.
    cep.PutInt("onlineTime", onlineTime);
}
APP_TRACKER_REG_DAY(TrackerOnlineTimeRegDayEvent, TrackerOnlineTimeEvent)

ENGINE_TYPE(TrackerAdsEvent, TrackerEvent);
void TrackerAdsEvent::Describe(engine::TypeBuilder<TrackerAdsEvent>& type)
{
    ENGINE_FIELDS(type, ads);
}
bool TrackerAdsEvent::IsReady() const
{
    // With no comparer, the event is ready only while the counter stands exactly at the threshold:
    // for ads 3 it holds at 3 and no longer at 4. It must therefore be evaluated between one
    // increase and the next.
    return Counter(&AppTrackerController::ads) == ads;
}
void TrackerAdsEvent::AddOwnParams(CustomParams& cep) const
{
    cep.PutInt("ads", ads);
}
APP_TRACKER_REG_DAY(TrackerAdsOnRegDayEvent, TrackerAdsEvent)

ENGINE_TYPE(TrackerFacebookLoginEvent, TrackerEvent);
void TrackerFacebookLoginEvent::Describe(engine::TypeBuilder<TrackerFacebookLoginEvent>& type)
{
    ENGINE_FIELDS(type, logins);
}
bool TrackerFacebookLoginEvent::IsReady() const
{
    // Exact match again, so logins 1 holds after the first login and stops holding at the second.
    return Counter(&AppTrackerController::logins) == logins;
}
void TrackerFacebookLoginEvent::AddOwnParams(CustomParams& cep) const
{
    cep.PutInt("logins", logins);
}

// These kinds have no fields or parameters of their own, so their reports carry just the common
// keys. Their IsReady is constantly true, which leaves the timing to whoever evaluates the kind:
// doing so at another moment would count as the milestone.
#define APP_TRACKER_MOMENT(Kind)                                                                                       \
    ENGINE_TYPE(Kind, TrackerEvent);                                                                                   \
    void Kind::Describe(engine::TypeBuilder<Kind>&) {}

APP_TRACKER_MOMENT(TrackerUseBoosterWoodenSpoonEvent)
APP_TRACKER_MOMENT(TrackerUseBoosterOvenMittenEvent)
APP_TRACKER_MOMENT(TrackerUseBoosterPastryBagEvent)
APP_TRACKER_MOMENT(TrackerUseBoosterCakeSpadeEvent)
APP_TRACKER_MOMENT(TrackerAddFiveMovesInChainEvent)
APP_TRACKER_MOMENT(TrackerRegistrationEvent)
APP_TRACKER_MOMENT(TrackWindowShoppingEvent)

ENGINE_TYPE(TrackerTutorialCompletedEvent, TrackerEvent);
void TrackerTutorialCompletedEvent::Describe(engine::TypeBuilder<TrackerTutorialCompletedEvent>& type)
{
    ENGINE_FIELDS(type, tutorialKey);
}
bool TrackerTutorialCompletedEvent::IsReady() const
{
    // The order matters: the short circuit keeps Data() from being read before the save is ready.
    return SaveRead() && StorageController::Instance()->Data().fueData.IsFueCompleted(tutorialKey);
}
void TrackerTutorialCompletedEvent::AddOwnParams(CustomParams& cep) const
{
    cep.PutString("tutorialKey", tutorialKey);
}

ENGINE_TYPE(TrackerLevelEvent, TrackerEvent);
void TrackerLevelEvent::Describe(engine::TypeBuilder<TrackerLevelEvent>& type)
{
    ENGINE_FIELDS(type, levelCondition);
}
bool TrackerLevelEvent::IsReady() const
{
    if (!Match3AnalyiticsController::HasInstance())
        return false;
    const Ref<Match3AnalyiticsController> level = Match3AnalyiticsController::Instance();
    // The condition is matched against the type, key and id that the level analytics holds at this
    // moment, so evaluate it before those move on to another level.
    return levelCondition.IsEqual(level->match3Type, level->match3Key, level->levelId);
}
void TrackerLevelEvent::AddOwnParams(CustomParams& cep) const
{
    // The type is sent as its enum name, not its number. The three values come from the configured
    // condition, not from the level played.
    cep.PutString("match3Type", engine::EnumName(levelCondition.match3Type));
    cep.PutString("match3TypeKey", levelCondition.match3TypeKey);
    cep.PutInt("match3Level", levelCondition.match3Level);
}
APP_TRACKER_REG_DAY(TrackerLevelOnRegDayEvent, TrackerLevelEvent)

ENGINE_TYPE(TrackerUseBusinessEvent, TrackerEvent);
void TrackerUseBusinessEvent::Describe(engine::TypeBuilder<TrackerUseBusinessEvent>& type)
{
    ENGINE_FIELDS(type, businessName);
}
bool TrackerUseBusinessEvent::IsReady() const
{
    const AppTrackerController* tracker = Tracker();
    // The tests run from left to right, so the name is read only once both the tracker and its
    // last item are known to exist. With no item used yet the event is not ready.
    return tracker && tracker->lastBusinessItem && tracker->lastBusinessItem->name == businessName;
}
void TrackerUseBusinessEvent::AddOwnParams(CustomParams& cep) const
{
    cep.PutString("businessName", businessName);
}

void DaysRetentionCondition::Describe(engine::TypeBuilder<DaysRetentionCondition>& type)
{
    ENGINE_FIELDS(type, day);
}

// Picks the comparison for the caller's comparer and hands it the configured day. With day 7 and a
// counter of 7, Equal, GreaterEqual and LessEqual hold, while Greater and Less do not.
bool DaysRetentionCondition::IsReady(ComparerType comparerType) const
{
    switch (comparerType) {
    case ComparerType::Equal: return IsEqual(comparerType, day);
    case ComparerType::GreaterEqual: return IsGreaterEqual(comparerType, day);
    case ComparerType::LessEqual: return IsLessEqual(comparerType, day);
    case ComparerType::Greater: return IsGreater(comparerType, day);
    case ComparerType::Less: return IsLess(comparerType, day);
    }
    return false;
}

// This helper and the four after it ignore their comparer argument; the method chosen fixes the
// comparison. They read the day counter live, and it counts as 0 without a tracker.
bool DaysRetentionCondition::IsEqual(ComparerType, int value) const
{
    return Counter(&AppTrackerController::days) == value;
}
bool DaysRetentionCondition::IsGreaterEqual(ComparerType, int value) const
{
    return Counter(&AppTrackerController::days) >= value;
}
bool DaysRetentionCondition::IsLessEqual(ComparerType, int value) const
{
    return Counter(&AppTrackerController::days) <= value;
}
bool DaysRetentionCondition::IsGreater(ComparerType, int value) const
{
    return Counter(&AppTrackerController::days) > value;
}
bool DaysRetentionCondition::IsLess(ComparerType, int value) const
{
    return Counter(&AppTrackerController::days) < value;
}

} // namespace AppTracker
