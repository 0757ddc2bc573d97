/*
 * Builds signed JSON requests and passes them to the game server object, which delivers the
 * answers to callbacks. Each request lists its parameters twice, as text for the signature and as
 * JSON members for the body; Body adds the nonce, the time and the signature, and Send or SendTest
 * picks the server call. A parameter changed in one list must change in the other, or the
 * signature no longer covers what is sent. Repeated logins share _loginRetries and isLogining: a
 * failed answer raises the count and starts the coroutine again until the limit is reached.
 */
#include "analytics/revenue/RavlenAPISystem.h"

#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "core/InvokeHelper.h"
#include "engine/data/Crypto.h"
#include "engine/data/Format.h"
#include "engine/data/Random.h"
#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"
#include "game/app/AppUtils.h"
#include "game/settings/GeneralSettings.h"
#include "player/StorageController.h"
#include "server/GameServer.h"
#include "server/transport/BaseServerResponce.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/iap/IAPHistory.h"

#include <algorithm>
#include <cctype>
#include <ctime>

ENGINE_TYPE(RavlenAPISystem, engine::Component);

using engine::Json;

namespace {

constexpr char NonceAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int ShortestNonce = 6, LongestNonce = 15;
/// The share of a purchase that the service values, after the store's cut.
constexpr float RevenueShare = 0.7f;
// The count of failures that ends the repeated logins: attempts run at counts 0 to 3, and 4 stops
// them.
constexpr int LastReLogin = 4;
constexpr int SampleAdType = 2008;

/// Form-style: letters, digits and "-_.*" stay, a space becomes "+", the rest "%XX".
std::string FormEncode(const std::string& text)
{
    std::string encoded;
    // The unsigned type keeps bytes above 0x7F valid for isalnum and two digits wide in the
    // format. "a b/c" becomes "a+b%2fc".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*')
            encoded += static_cast<char>(c);
        else if (c == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02x}", c);
    }
    return encoded;
}

std::string TimeZoneName()
{
    // tzset has to run first, as it fills tzname. Entry 0 is the standard-time abbreviation, so
    // the name does not change with daylight saving.
    tzset();
    return tzname[0];
}

std::string Now()
{
    return std::to_string(DateTimeUtils::GetCurrentTime());
}

} // namespace

void RavlenGetWorth::Describe(engine::TypeBuilder<RavlenGetWorth>& type)
{
    ENGINE_FIELDS(type, worth);
}

void RavlenPostBaseResponse::Describe(engine::TypeBuilder<RavlenPostBaseResponse>& type)
{
    ENGINE_FIELDS(type, info, status, data);
}

void RavlenAPISystem::Describe(engine::TypeBuilder<RavlenAPISystem>& type)
{
    // The retry state, isLogining and _loginRetries, is not among the described fields.
    ENGINE_FIELDS(type, postUrl, app_key, secret_key, bundle_id);
    ENGINE_METHODS(type, DebugPostLogin, DebugPostLoginTest, DebugPostGetAd, DebugPostGetAdTest);
}

std::string RavlenAPISystem::GetRavlenPostUrl()
{
    return HasInstance() ? Instance()->postUrl : std::string();
}

std::string RavlenAPISystem::GenerateNonce()
{
    // The upper bound is exclusive, so the added 1 lets the longest length come up.
    const int length = engine::Random::Range(ShortestNonce, LongestNonce + 1);
    std::string nonce;
    for (int i = 0; i < length; ++i)
        nonce += NonceAlphabet[engine::Random::Range(0, static_cast<int>(std::size(NonceAlphabet)) - 1)];
    return nonce;
}

// The 16 bytes of the digest become 32 hexadecimal digits. Only this result is upper-case; the
// text that CreateSignature hashes is lower-case.
std::string RavlenAPISystem::GetStrMd5(const std::string& text)
{
    std::string hex = engine::ToHex(engine::Md5(text));
    std::ranges::transform(hex, hex.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return hex;
}

std::string RavlenAPISystem::EscapeJson(const std::string& text)
{
    std::string escaped;
    // Only the double quote gets a backslash, every other character is copied as it is: {"a":1}
    // becomes {\"a\":1}.
    for (const char c : text) {
        if (c == '"')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Gives the digest over "name=value" pairs joined by "&". For a login the order is af_id,
// bundle_id, idfa, nonce, timestamp, timezone, version, then app_key, with the secret key straight
// after it. Names go in as they are; values are form-encoded.
std::string RavlenAPISystem::CreateSignature(const std::string& nonce, const std::string& timestamp,
                                             const Parameters& parameters) const
{
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"bundle_id", bundle_id}, {"timestamp", timestamp}, {"nonce", nonce}};
    for (const auto& entry : parameters)
        pairs.push_back(entry);
    std::ranges::stable_sort(pairs, {}, &std::pair<std::string, std::string>::first);
    // Added after the sort on purpose: app_key stays last, although by name it would come near the
    // front.
    pairs.emplace_back("app_key", app_key);
    std::string text;
    for (const auto& [key, value] : pairs)
        text += (text.empty() ? "" : "&") + key + "=" + FormEncode(value);
    // The secret key follows without a separator and is not form-encoded. It is lowered together
    // with the rest below, so letter case in any value does not affect the signature.
    text += secret_key;
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return GetStrMd5(text);
}

Json RavlenAPISystem::Body(const Parameters& signedParameters, const std::vector<Json::Member>& members) const
{
    // Drawn once and used for both the body and the signature; a second draw would sign values
    // other than those sent.
    const std::string nonce = GenerateNonce(), timestamp = Now();
    Json body = Json::Object({{"bundle_id", bundle_id},
                              {"timestamp", timestamp},
                              {"nonce", nonce},
                              {"app_key", app_key},
                              {"signature", CreateSignature(nonce, timestamp, signedParameters)}});
    // These members are not signed themselves; the caller signs their text forms through
    // signedParameters.
    for (const Json::Member& member : members)
        body.Set(member.key, member.value);
    return body;
}

RavlenAPISystem::Parameters RavlenAPISystem::LoginParameters(const std::string& idfa) const
{
    return {{"af_id", AppUtils::GetAdjustAFAdid()},
            {"idfa", idfa},
            {"version", std::to_string(ResourceManager::GetGeneralSettings()->GetBuildNumber())},
            {"timezone", TimeZoneName()}};
}

Json RavlenAPISystem::LoginBody(const std::string& idfa) const
{
    // The id and the time zone in the body are taken from the signed map, so both places hold the
    // same values. The version is signed as decimal text but sent as a number.
    const Parameters parameters = LoginParameters(idfa);
    return Body(parameters, {{"af_id", parameters.at("af_id")},
                             {"idfa", idfa},
                             {"version", ResourceManager::GetGeneralSettings()->GetBuildNumber()},
                             {"timezone", parameters.at("timezone")}});
}

void RavlenAPISystem::Send(Path path, const Json& body, Answer callback)
{
    // The callback runs here, before Send returns, with the default status of -2. OnReLoginAnswer
    // therefore counts a missing address as a failed login.
    if (postUrl.empty()) {
        if (callback)
            callback(RavlenPostBaseResponse());
        return;
    }
    // The callback is captured by value because the answer may arrive after Send has returned. The
    // wrapper also lets callers pass no callback at all.
    const auto deliver = [callback](const RavlenPostBaseResponse& answer) {
        if (callback)
            callback(answer);
    };
    GameServer& server = GameServer::Instance();
    switch (path) {
    case Path::Login: server.RavlenPostLogin(body, deliver); break;
    case Path::PurchaseWorth: server.RavlenPostGetPurchaseWorth(body, deliver); break;
    case Path::AdWorth: server.RavlenPostGetAdWorth(body, deliver); break;
    }
}

// Unlike Send, this does not look at postUrl: the request is handed to the server object even when
// the address is empty.
void RavlenAPISystem::SendTest(Path path, const Json& body, TestAnswer callback)
{
    const auto deliver = [callback](const BaseServerResponce& answer) {
        if (callback)
            callback(answer);
    };
    GameServer& server = GameServer::Instance();
    switch (path) {
    case Path::Login: server.RavlenPostLoginTest(body, deliver); break;
    case Path::PurchaseWorth: server.RavlenPostGetPurchaseWorthTest(body, deliver); break;
    case Path::AdWorth: server.RavlenPostGetAdWorthTest(body, deliver); break;
    }
}

void RavlenAPISystem::PostLogin(Answer callback)
{
    engine::Log("PostLogin");
    Send(Path::Login, LoginBody(AppUtils::GetAdvertisingID()), std::move(callback));
}

void RavlenAPISystem::PostLoginTest(TestAnswer callback)
{
    engine::Log("RavlenAPISystem PostLoginTest");
    // The device id stands in the idfa member here, where PostLogin puts the advertising id.
    SendTest(Path::Login, LoginBody(AppUtils::GetDeviceId()), std::move(callback));
}

void RavlenAPISystem::PostGetPurchaseWorth(int type, float revenue, const std::string& purchase_id,
                                           const std::string& purchase_name, Answer callback)
{
    // The reduced amount goes into both the signature and the body: a price of 10 is reported as
    // about 7.
    const float reduced = revenue * RevenueShare;
    const std::string afId = AppUtils::GetAdjustAFAdid();
    // The first list is signed and therefore all text; the second is sent, with type and revenue
    // as numbers.
    const Json body = Body({{"af_id", afId},
                            {"type", std::to_string(type)},
                            {"revenue", engine::ToString(reduced)},
                            {"purchase_id", purchase_id},
                            {"purchase_name", purchase_name}},
                           {{"af_id", afId},
                            {"type", type},
                            {"revenue", reduced},
                            {"purchase_id", purchase_id},
                            {"purchase_name", purchase_name}});
    Send(Path::PurchaseWorth, body, std::move(callback));
}

void RavlenAPISystem::PostGetPurchaseWorthTest(int type, float revenue, const std::string& purchase_id,
                                               const std::string& purchase_name, TestAnswer callback)
{
    // The revenue is signed and sent as given, without the share that PostGetPurchaseWorth
    // applies.
    const std::string afId = AppUtils::GetAdjustAFAdid();
    const Json body = Body({{"af_id", afId},
                            {"type", std::to_string(type)},
                            {"revenue", engine::ToString(revenue)},
                            {"purchase_id", purchase_id},
                            {"purchase_name", purchase_name}},
                           {{"af_id", afId},
                            {"type", type},
                            {"revenue", revenue},
                            {"purchase_id", purchase_id},
                            {"purchase_name", purchase_name}});
    SendTest(Path::PurchaseWorth, body, std::move(callback));
}

void RavlenAPISystem::PostGetAdWorth(const std::string& impression_data, int type, Answer callback)
{
    // The signature covers the impression text as it was passed in, while the body carries it with
    // its double quotes escaped.
    const Json body = Body({{"af_id", AppUtils::GetAdjustAFAdid()},
                            {"impression_data", impression_data},
                            {"type", std::to_string(type)},
                            {"mediation", "ironsource"}},
                           {{"af_id", AppUtils::GetAdjustAFAdid()},
                            {"impression_data", EscapeJson(impression_data)},
                            {"type", type},
                            {"mediation", "ironsource"}});
    Send(Path::AdWorth, body, std::move(callback));
}

void RavlenAPISystem::PostGetAdWorthTest(const std::string& impression_data, int type, TestAnswer callback)
{
    const Json body = Body({{"af_id", AppUtils::GetAdjustAFAdid()},
                            {"impression_data", impression_data},
                            {"type", std::to_string(type)},
                            {"mediation", "ironsource"}},
                           {{"af_id", AppUtils::GetAdjustAFAdid()},
                            {"impression_data", EscapeJson(impression_data)},
                            {"type", type},
                            {"mediation", "ironsource"}});
    SendTest(Path::AdWorth, body, std::move(callback));
}

// Makes one login attempt per run. It does not loop itself: OnReLoginAnswer starts a new run after
// each failure, and the count kept in the object links the runs.
Routine RavlenAPISystem::TryReLoginCorotine(Action /*callback*/, Action responceCallback)
{
    if (isLogining) {
        engine::Log("is logging");
        co_return;
    }
    // The count is reset on giving up, so a later call starts a new series from the beginning.
    if (_loginRetries >= LastReLogin) {
        _loginRetries = 0;
        isLogining = false;
        engine::Log("_loginRetries > 3");
        co_return;
    }
    // The pause is the square of the count: 0, 1, 4 and 9 seconds before the four attempts.
    co_await engine::Seconds(static_cast<float>(_loginRetries * _loginRetries));
    // The answer can come after this component is gone, so the callback tests the reference before
    // using it.
    const Ref<RavlenAPISystem> self(this);
    PostLogin([self](const RavlenPostBaseResponse& answer) {
        if (self)
            self->OnReLoginAnswer(answer);
    });
    // Called once the login has been handed over, without waiting for its answer.
    if (responceCallback)
        responceCallback();
}

// Status 1 ends the series and clears the count; any other status, the -2 of an unanswered request
// included, leads to another run.
void RavlenAPISystem::OnReLoginAnswer(const RavlenPostBaseResponse& answer)
{
    engine::Log("PostLogin: status: {}", answer.status);
    if (answer.status == 1) {
        _loginRetries = 0;
        engine::Log("RavlenAPISystem logged in after {} retries", _loginRetries);
    } else {
        engine::Log("Login: x.Status {} 重试次数 {}", answer.status, _loginRetries);
        // Both fields must be set before the next run starts: it takes its pause and its limit
        // from the count, and returns at once while isLogining is true.
        ++_loginRetries;
        isLogining = false;
        InvokeHelper::Invoke(TryReLoginCorotine(
            {}, [] { engine::Log("RavlenAPISystem call TryReLoginCorotine 自动重新登录，登录后无回调"); }));
    }
    isLogining = false;
}

void RavlenAPISystem::OnLoginCheckSentEvent()
{
    // Until the storage is ready nothing is done, since the purchase history below is read through
    // it.
    if (!StorageController::HasInstance() || !StorageController::Instance()->isReady())
        return;
    [[maybe_unused]] const int days = StorageController::Instance()->IAPHistory().GetDaysFromFirstLaunch();
    if (const auto ads = AdvertisementManager::Instance())
        ads->TryResetWatchLimits();
}

// A fixed impression for the debug requests, dumped to text because PostGetAdWorth takes the
// impression as a string.
std::string RavlenAPISystem::SampleImpression() const
{
    return Json::Object({{"auctionId", "34d78a80-4b06-11eb-a153-8327e726f5e2_101123456"},
                         {"adUnit", "rewarded_video"},
                         {"country", "US"},
                         {"ab", "A"},
                         {"segmentName", "dk"},
                         {"placement", "DefaultRewardedVideo"},
                         {"adNetwork", "vundle"},
                         {"instanceName", "Vundle_video_xxxx"},
                         {"revenue", 0.23469},
                         {"instanceId", "PUSHEAMIL_VIDEO_XXX"},
                         {"precision", "RATE"},
                         {"lifetimeRevenue", 0.124},
                         {"encryptedCPM", "ENCRYPTED"}})
        .Dump();
}

void RavlenAPISystem::DebugPostLogin()
{
    engine::Log("DebugPostLogin");
    PostLogin();
}

void RavlenAPISystem::DebugPostLoginTest()
{
    engine::Log("DebugPostLoginTest");
    PostLoginTest();
}

void RavlenAPISystem::DebugPostGetAd()
{
    engine::Log("DebugPostGetAd");
    const std::string impression = SampleImpression();
    // Logs the escaped form, as the body will carry it, next to the plain form that is signed.
    engine::Log("Escape json string: {} {}", EscapeJson(impression), impression);
    PostGetAdWorth(impression, SampleAdType);
}

void RavlenAPISystem::DebugPostGetAdTest()
{
    engine::Log("DebugPostGetAdTest");
    const std::string impression = SampleImpression();
    engine::Log("Escape json string: {} {}", EscapeJson(impression), impression);
    PostGetAdWorthTest(impression, 1);
}
