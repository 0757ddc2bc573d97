#pragma once

#include "analytics/AnalyticsConstants.h"
#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "match3/level/Match3Type.h"

#include <memory>

class IAPProduct;
class Match3Internal;
struct TrackBuyIAPData;
struct TrackLevelData;
struct TrackQuestData;
namespace Match3Engine {
class TaskDataBase;
}
namespace Backoffice {
class Analytics;
class EventParams;
namespace SessionData {
struct AdditionalParamsSessionData;
}
} // namespace Backoffice

/// Where the game tells a second back office of sessions, purchases, progress and the economy. That back office takes
/// none of it at present, so every operation returns at once; the callers report at their moments all the same, and
/// one instance lives for the whole run.
class AppBackofficeAnalyticsController : public MonoSingleton<AppBackofficeAnalyticsController> {
public:
    static void Describe(engine::TypeBuilder<AppBackofficeAnalyticsController>& type);

    // What happened to a product.
    static constexpr int Recovered = 1;
    static constexpr int Bought = 3;
    static constexpr int Used = 6;
    static constexpr int Rewarded = 8;
    // Where it happened, outside levels.
    static constexpr int InTown = 4;
    static constexpr int OnFacebook = 8;
    static constexpr int ByTimer = 12;

    static constexpr char DISCONNECT_TS_KEY[] = "VadorazUdiv.Disconnect.ts";

    static void ProductMovements(int /*productId*/, const std::string& /*productName*/, int /*movementSourceTypeId*/,
                                 int /*productActionId*/, int /*amount*/, int /*priceCoins*/,
                                 const std::string& /*offerId*/, const std::string& /*movementSourceId*/)
    {
    }
    /// A purchase begun in the store, with its price text, currency and the game's own transaction id.
    static void SendTransaction(const std::string& /*productKey*/, const std::string& /*price*/,
                                const std::string& /*currency*/, const std::string& /*internalTxnId*/)
    {
    }
    /// How a purchase ended: 1 confirmed, 2 refused, 3 cancelled, 4 delivered, 5 failed otherwise.
    static void TransactionResult(const std::string& /*productKey*/, const std::string& /*price*/,
                                  const std::string& /*currency*/, const std::string& /*internalTxnId*/, int /*status*/,
                                  const std::string& /*externalTxnId*/)
    {
    }
    /// A movement that belongs to no offer.
    static void ProductMovements(const AnalyticsConstants::Product& product, int sourceType, int action, int amount,
                                 int price, const std::string& source)
    {
        ProductMovements(product.id, product.name, sourceType, action, amount, price, "", source);
    }
    static void Purchase(const TrackBuyIAPData&) {}
    static void ProgressStart(int /*progressType*/, const TrackLevelData&) {}
    static void ProgressFinish(int /*progressType*/, const TrackLevelData&) {}
    static void ProgressQuestStart(const TrackQuestData&) {}
    static void ProgressQuestFinish(const TrackQuestData&) {}
    static void Connect() {}
    static void Login() {}
    static void Disconnect() {}
    static void Registration() {}
    static void UserProfile(const std::string& /*socialId*/, int /*socialTypeId*/) {}
    static void SendTransaction(const IAPProduct&, const std::string& /*metadata*/) {}
    static void TransactionResult(const IAPProduct&, const std::string& /*metadata*/, int /*status*/) {}
    static void SetLevel(Match3Type, const std::string& /*key*/, int /*level*/) {}
    static void ClearLevelInstance(Match3Type, const std::string& /*key*/, int /*level*/) {}
    static void SetBaseData(const Backoffice::EventParams&) {}
    static void SetResourceData(const Backoffice::SessionData::AdditionalParamsSessionData&) {}
    static void SendEvents() {}
    static int GetSecondaryLevel() { return 0; }
    static int DisconnectTS() { return 0; }

    static bool LogEnable() { return false; }
    /// Reaches the older session client when one is set.
    static void SetLogEnable(bool value);

    /// Never set: the back office behind them is not in use.
    std::shared_ptr<Backoffice::Analytics> analytics;
    std::shared_ptr<Match3Internal> match3Internal;
    Asset<Match3Engine::TaskDataBase> taskDatabase;
};
