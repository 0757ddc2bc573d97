#pragma once

#include "core/Basics.h"
#include "engine/data/Json.h"
#include "engine/data/OrderedMap.h"

/// The kinds that the web analytics service tells apart.
struct AnalyticsEnums {
    ENGINE_NESTED_ENUM(SNTypeEnum, UNDEFINED = -1, MOBILE_ANDROID = 1, MOBILE_IPHONE = 2, FACEBOOK = 3, VK = 4);
    ENGINE_NESTED_ENUM(ClientType, UNDEFINED = -1, WEB = 1, IPHONE = 2, ANDROID = 3);
    ENGINE_NESTED_ENUM(SnType, UNDEFINED = -1, YOUTUBE = 1, INSTAGRAM = 2, FACEBOOK = 3, VK = 4, TW = 5);
    ENGINE_NESTED_ENUM(PnType, UNDEFINED = -1, GCM = 1, IPHONE = 2);
    ENGINE_NESTED_ENUM(BonusType, UNDEFINED = -1, SOFT = 1, HARD = 2, OTHER = 3);
};

/// A small client of a web analytics service. It makes the player an account there, and posts named events with
/// their parameters as JSON; until it has logged in it keeps the events in the key-value store and sends them after
/// the login. Nothing in the game uses it yet, and with the shipped settings' empty address it sends nothing.
class AnalyticsWeb : public engine::Component {
public:
    using Parameters = engine::OrderedMap<std::string, engine::Json>;
    using Answer = std::function<void(const std::string& body, const std::optional<std::string>& error)>;

    static constexpr char EVENTS_CACHE_KEY[] = "AnalyticsCache";
    static constexpr char LAST_EVENT_IN_CACHE_KEY[] = "EventsInCache";

    static void Describe(engine::TypeBuilder<AnalyticsWeb>& type);

    /// The one client, made on the first call with these values; later calls return it unchanged.
    static Ref<AnalyticsWeb> Init(AnalyticsEnums::SNTypeEnum snType, AnalyticsEnums::ClientType clientType,
                                  int clientVersion, int gameId);
    /// The service's address, from the analytics settings.
    static std::string URL();

    bool IsLogin() const { return !_internalToken.empty(); }
    /// Makes the account of the player with that id on the social network; tells whether it worked.
    void Login(const std::string& snUserId, std::function<void(bool)> callback);
    void TrackEvent(const std::string& eventName) { TrackEvent(eventName, {}); }
    void TrackEvent(const std::string& eventName, const Parameters& parameters);

    /// Appends "?key=value&key=value"; nothing is escaped.
    static void AddParametrsToUrl(const engine::OrderedMap<std::string, std::string>& parameters, std::string& url);

    int UserId() const { return _userId; }

private:
    static inline AnalyticsEnums::SNTypeEnum _snType = AnalyticsEnums::SNTypeEnum::UNDEFINED;
    static inline AnalyticsEnums::ClientType _clientType = AnalyticsEnums::ClientType::UNDEFINED;
    static inline int _gameId = 0;
    static inline int _clientVersion = 0;
    static inline Ref<AnalyticsWeb> _instance;

    Routine Request(std::string path, engine::Json body, Answer callback);
    void CacheEvent(const std::string& eventName, const Parameters& parameters);
    void SendCache();

    std::string _internalToken;
    int _userId = -1;
};
