/*
 * Posts named events as JSON once an account token is held, and stores them until then. Init makes
 * the shared client; Login posts CreateAccount, keeps the token and id from the answer and then
 * calls SendCache. TrackEvent looks at the token to choose between a direct post and CacheEvent,
 * which writes numbered entries to the key-value store. All posts go through Request, which adds
 * the credentials and calls back with a body or an error.
 */
#include "analytics/web/AnalyticsWeb.h"

#include "analytics/AnalyticsSettings.h"
#include "content/ResourceManager.h"
#include "engine/data/KeyValueStore.h"
#include "engine/net/HttpRequest.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"

ENGINE_TYPE(AnalyticsWeb, engine::Component);

using engine::Json;
using engine::KeyValueStore;

namespace {

constexpr char CreateAccount[] = "CreateAccount";

std::string CacheKey(int index)
{
    return AnalyticsWeb::EVENTS_CACHE_KEY + std::to_string(index);
}

} // namespace

void AnalyticsWeb::Describe(engine::TypeBuilder<AnalyticsWeb>& type)
{
    ENGINE_FIELDS(type, _userId);
}

Ref<AnalyticsWeb> AnalyticsWeb::Init(AnalyticsEnums::SNTypeEnum snType, AnalyticsEnums::ClientType clientType,
                                     int clientVersion, int gameId)
{
    if (_instance)
        return _instance;
    // These are static and set before the component is added, so whatever runs while it is created
    // already sees them.
    _snType = snType;
    _clientType = clientType;
    _clientVersion = clientVersion;
    _gameId = gameId;
    const Ref<SceneObject> owner = SceneObject::Create("WebAnalitics");
    engine::Scenes::KeepAcrossScenes(owner);
    _instance = owner->AddComponent<AnalyticsWeb>();
    return _instance;
}

std::string AnalyticsWeb::URL()
{
    const auto settings = ResourceManager::GetAnalyticsSettings();
    return settings ? settings->webAnalyticsUrl : std::string();
}

void AnalyticsWeb::AddParametrsToUrl(const engine::OrderedMap<std::string, std::string>& parameters, std::string& url)
{
    url += "?";
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (!first)
            url += "&";
        url += key + "=" + value;
        first = false;
    }
}

// Path and body are taken by value because the routine can outlive the call at its co_await;
// references to a caller's locals would dangle.
Routine AnalyticsWeb::Request(std::string path, Json body, Answer callback)
{
    // CreateAccount is the call that obtains the token, so it goes without one.
    if (path != CreateAccount) {
        body.Set("access_token", _internalToken);
        body.Set("userId", _userId);
    }
    const std::string base = URL();
    if (base.empty()) {
        // A build without the service's address sends nothing, but its callers still hear back.
        if (callback)
            callback("", "the web analytics service has no address");
        co_return;
    }
    std::string url = base + path;
    AddParametrsToUrl({{"game_id", std::to_string(_gameId)}}, url);
    const engine::HttpRequest request =
        engine::HttpRequest::Post(url, body.Dump()).SetHeader("Content-Type", "application/json");
    co_await request.Send();
    if (callback) {
        if (request.Failed())
            callback("", request.Error());
        else
            callback(request.Body(), std::nullopt);
    }
}

void AnalyticsWeb::Login(const std::string& snUserId, std::function<void(bool)> callback)
{
    const Json body = Json::Object({{"snType", static_cast<int>(_snType)},
                                    {"clientType", static_cast<int>(_clientType)},
                                    {"langCode", platform::Device::Current().Info().language},
                                    {"clientVersion", "1.0"},
                                    {"snUserId", snUserId}});
    const Ref<AnalyticsWeb> self(this);
    StartRoutine(Request(CreateAccount, body, [self, callback](const std::string& answer, const auto&) {
        // An answer that does not read, an empty one included, is no success.
        const Json parsed = Json::TryParse(answer).value_or(Json());
        const bool success = parsed.IsObject() && parsed["success"].AsBool();
        if (success && self) {
            const Json& token = parsed["response"]["token"];
            self->_userId = token["user_id"].AsInt(-1);
            // A token that is not empty makes IsLogin true. It must be in place before SendCache,
            // whose requests send it along.
            self->_internalToken = token["access_token"].AsString();
        }
        // The caller hears first, so an event that it tracks in here can start its post ahead of
        // the stored ones.
        if (callback)
            callback(success);
        if (success && self)
            self->SendCache();
    }));
}

void AnalyticsWeb::TrackEvent(const std::string& eventName, const Parameters& parameters)
{
    if (!IsLogin()) {
        CacheEvent(eventName, parameters);
        return;
    }
    Json body = Json::Object();
    for (const auto& [key, value] : parameters)
        body.Set(key, value);
    StartRoutine(Request(eventName, body, {}));
}

void AnalyticsWeb::CacheEvent(const std::string& eventName, const Parameters& parameters)
{
    std::vector<Json> data;
    for (const auto& [key, value] : parameters)
        data.push_back(Json::Object({{"name", key}, {"value", value}}));
    const Json cached = Json::Object({{"event", eventName}, {"data", Json::Array(std::move(data))}});
    // The count is also the next free index: with 2 entries stored, the new one goes to
    // AnalyticsCache2 and the count becomes 3.
    const int count = KeyValueStore::GetInt(LAST_EVENT_IN_CACHE_KEY, 0);
    KeyValueStore::SetString(CacheKey(count), cached.Dump());
    KeyValueStore::SetInt(LAST_EVENT_IN_CACHE_KEY, count + 1);
    KeyValueStore::Save();
}

void AnalyticsWeb::SendCache()
{
    const int count = KeyValueStore::GetInt(LAST_EVENT_IN_CACHE_KEY, 0);
    if (count < 1)
        return;
    // An entry goes only once the service has taken it; those it did not take stay for the next login, in order.
    auto pending = std::make_shared<int>(count);
    // The callbacks can run after this method has returned, so they share the counter and the list
    // through shared_ptr. An empty string in the list marks an entry that is done with.
    auto kept = std::make_shared<std::vector<std::string>>(count);
    // Removes the old keys first, then packs what is left from index 0. With A, B and C stored and
    // B taken, keys 0 to 2 go, A returns to 0, C moves to 1, and the count becomes 2.
    const auto finish = [kept] {
        int next = 0;
        for (int i = 0; i < static_cast<int>(kept->size()); ++i)
            KeyValueStore::DeleteKey(CacheKey(i));
        for (const std::string& entry : *kept)
            if (!entry.empty())
                KeyValueStore::SetString(CacheKey(next++), entry);
        KeyValueStore::SetInt(LAST_EVENT_IN_CACHE_KEY, next);
        KeyValueStore::Save();
    };
    for (int i = 0; i < count; ++i) {
        const std::string text = KeyValueStore::GetString(CacheKey(i));
        const Json cached = Json::TryParse(text).value_or(Json());
        Json body = Json::Object();
        if (cached["data"].IsArray())
            for (const Json& pair : cached["data"].Items())
                body.Set(pair["name"].AsString(), pair["value"]);
        (*kept)[i] = text;
        // The text is in the list before the request starts, as the callback may clear it. The
        // counter began at the full count, so answers that come during the loop cannot finish it
        // early.
        StartRoutine(Request(cached["event"].AsString(), body,
                             [i, pending, kept, finish](const std::string&, const std::optional<std::string>& error) {
                                 // No error means that the request went through; the answer's body
                                 // is not looked at.
                                 if (!error)
                                     (*kept)[i].clear();
                                 if (--*pending == 0)
                                     finish();
                             }));
    }
}
