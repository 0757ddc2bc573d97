/*
 * Turns a named event and its parameter bag into a JSON record for the game server and a typed
 * event for the phone's analytics service. SendEvent applies the build's upload setting;
 * SendEventForce then builds both forms and either queues the event through AnalyticsController or
 * takes a ticket there and uploads. The server's answer reaches a callback that settles the
 * ticket. The calls for app opening, level start and end, purchases and the user's tag bypass the
 * server and the queue, and talk to the phone's services inside Guarded.
 */
#include "analytics/backoffice/KelpGamesBackOffice.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppTrackerController.h"
#include "analytics/backoffice/CustomParams.h"
#include "content/ResourceManager.h"
#include "core/InvokeHelper.h"
#include "engine/data/Json.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "game/settings/GeneralSettings.h"
#include "platform/CrashReporting.h"
#include "platform/Device.h"
#include "platform/MobileAnalytics.h"
#include "player/StorageController.h"
#include "server/GameServer.h"
#include "server/transport/BaseServerResponce.h"

#include <fmt/format.h>

using engine::Json;
using platform::MobileAnalytics;

namespace KelpGamesBackOfficeSDK {

namespace {

/// The level records reach the phone's service through the level operations instead.
bool IsLevelRecord(const std::string& eventName)
{
    // The match is on any part of the name, so "level_setup_2" would count as a level record as
    // well.
    return eventName.find("level_attempts") != std::string::npos || eventName.find("level_setup") != std::string::npos;
}

bool UploadsAnalytics()
{
    return ResourceManager::GetGeneralSettings()->EnableEditorAnalyticsUpload();
}

std::string Chn()
{
    return AppUtils::GetCHN();
}

int MajorBundleVersion()
{
    return ResourceManager::GetGeneralSettings()->MajorBundleVersionInt();
}

/// A map's pairs as key:value, joined by commas.
template <class Map, class Write>
std::string WireText(const Map& map, Write write)
{
    // Each pair is written with a comma after it and the last comma is then cut off: a=1 and b=2
    // give "a:1,b:2," and end as "a:1,b:2".
    std::string text;
    for (const auto& [key, value] : map)
        text += fmt::format("{}:{},", key, write(value));
    // An empty map has no comma to cut, and pop_back on an empty string is undefined behaviour, so
    // it must be skipped. The result is then an empty text.
    if (!text.empty())
        text.pop_back();
    return text;
}

void Requeue(const std::string& eventName, const std::shared_ptr<CustomParams>& paras, bool testServer)
{
    AnalyticsController::EnterOfflineData(eventName, paras, testServer);
}

/// Runs one call to the phone's service; its failure only reaches the log.
template <class Call>
void Guarded(const char* what, Call call)
{
    // The call runs before Guarded returns, so the lambdas passed in may capture their caller's
    // locals by reference. A standard exception abandons the rest of the call, while the steps
    // before it stay done.
    try {
        call();
    } catch (const std::exception& error) {
        engine::LogWarning("[KelpGamesBackOffice] {}: {}", what, error.what());
    }
}

} // namespace

void KelpGamesBackOffice::SendEvent(const std::string& eventName, std::shared_ptr<CustomParams> paras, bool testServer)
{
    // The test flag is looked at first, so a test event goes out even from a build whose upload
    // setting is off. An ordinary event in such a build is dropped here: it is neither sent nor
    // queued.
    if (testServer)
        SendEventForce(eventName, std::move(paras), true);
    else if (UploadsAnalytics())
        SendEventForce(eventName, std::move(paras), false);
}

// Flattens the three typed maps into one text each, so the server gets "level_id:12,level_ver:3"
// as a single string field rather than nested JSON. The bundle version and A/B variant are read
// when the record is built, not when the event happened, so an event that waited carries the
// values of its sending.
Json KelpGamesBackOffice::MakeRecord(const std::string& eventName, const CustomParams& paras)
{
    // A string parameter without a value keeps its key and is written with nothing after the
    // colon.
    const std::string strings =
        WireText(paras.StringMap(), [](const std::optional<std::string>& value) { return value.value_or(""); });
    const std::string integers = WireText(paras.LongMap(), [](std::int64_t value) { return value; });
    const std::string reals = WireText(paras.DoubleMap(), &CustomParams::FormatReal);
    // The variant lives in the save, which is not there before it has been read.
    const bool saveRead = StorageController::HasInstance() && StorageController::Instance()->isReady();
    // With no game controller or no save read yet, the record carries variant 0 instead of
    // failing.
    const int variant = GameController::HasInstance() && saveRead ? GameController::Instance()->GetABTestVariant() : 0;
    return Json::Object({{"eventname", eventName},
                         {"stringmap", strings},
                         {"longmap", integers},
                         {"doublemap", reals},
                         {"bundleversion", MajorBundleVersion()},
                         {"variant", variant}});
}

// The order matters: parameters and record are prepared first, then the event is either queued or
// given a ticket and uploaded, and the phone's service is told last. A standard exception on the
// way is logged and goes no further.
void KelpGamesBackOffice::SendEventForce(const std::string& eventName, std::shared_ptr<CustomParams> paras,
                                         bool testServer)
{
    try {
        // Without a bag there is no record to build, so the event takes no ticket and does not
        // depend on the game server being online.
        if (!paras) {
            MobileAnalytics::Current().LogEvent(eventName);
            return;
        }
        // The phone's service gets every value in its own type, unlike the server's record, which
        // holds them as text.
        std::vector<MobileAnalytics::Parameter> parameters;
        for (const auto& [key, value] : paras->DoubleMap())
            parameters.push_back({key, value});
        for (const auto& [key, value] : paras->LongMap())
            parameters.push_back({key, value});
        for (const auto& [key, value] : paras->StringMap())
            parameters.push_back({key, value.value_or("")});
        const Json record = MakeRecord(eventName, *paras);

        // The server client sends nothing while it is offline, and would never answer. A milestone goes once the save
        // holds its mark.
        if (!GameServer::Instance().IsOnline() || (!testServer && AppTrackerController::HoldsBack(eventName))) {
            // Leaving here also skips the phone's service, so an event that is put back is not
            // counted there by this attempt.
            Requeue(eventName, paras, testServer);
            return;
        }
        // The ticket is taken before the upload starts because the callbacks below need it to tell
        // AnalyticsController which event was answered. They capture the number by value and hold
        // nothing of this call's locals.
        const int ticket = AnalyticsController::Sending(eventName, paras, testServer);
        if (testServer) {
            GameServer::Instance().UploadAnalyticsTestData(record, [ticket](const BaseServerResponce& answer) {
                AnalyticsController::Sent(ticket, answer.IsOk());
            });
            // A test event stops here and does not reach the phone's service.
            return;
        }
        GameServer::Instance().UploadAnalytics(record, [ticket](const BaseServerResponce& answer) {
            if (answer.IsOk()) {
                AnalyticsController::Sent(ticket, true);
                return;
            }
            // The status is kept as text of its own, because the login callback below captures it
            // and runs after the answer it came from has been handled.
            const std::string status = engine::EnumName(answer.Status());
            engine::Log("analytics.upload 写离线数据 responce.Status = {}", status);
            // The failure is reported for every bad status, before any new login starts. The login
            // for an expired token only renews the session; its callback logs and does not send
            // this event again.
            AnalyticsController::Sent(ticket, false);
            if (answer.Status() == GameServerResponseStatus::TokenExpire)
                InvokeHelper::Invoke([] {}, GameServer::Instance().TryReLoginCorotine([status] {
                    engine::Log("TryReLoginCorotine callback analytics.upload 触发的 :: 自动登录，登录后无回调 "
                                "responce.Status = {}",
                                status);
                }));
        });
        // This runs once the upload has been handed over, without looking at its result, so a
        // refused upload does not stop the phone's service from counting the event.
        if (!IsLevelRecord(eventName)) {
            engine::Log("[KelpGamesBackOffice] {} goes to the phone's analytics service too", eventName);
            MobileAnalytics::Current().LogEvent(eventName, parameters);
        } else {
            engine::Log("[KelpGamesBackOffice] {} is a level record, which the phone's service does not count",
                        eventName);
        }
    } catch (const std::exception& error) {
        engine::LogWarning("[KelpGamesBackOffice] {} could not be sent: {}", eventName, error.what());
    }
}

void KelpGamesBackOffice::AppOpen(const std::optional<std::string>& appId, const std::optional<std::string>& gameUserId)
{
    if (!UploadsAnalytics())
        return;
    // An absent app or user id is sent as empty text, so the event has the same four parameters
    // each time.
    Guarded(MethodNames::AppOpen, [&] {
        const platform::DeviceInfo device = platform::Device::Current().Info();
        MobileAnalytics::Current().LogEvent(MethodNames::AppOpen,
                                            {{"appId", appId.value_or("")},
                                             {"gameUserId", gameUserId.value_or("")},
                                             {"text", device.graphicsVendor + " " + device.graphicsName},
                                             {"chn", Chn()}});
    });
}

void KelpGamesBackOffice::ServiceLevelStart(const std::optional<std::string>& levelId)
{
    if (!UploadsAnalytics())
        return;
    // A missing level id is reported as level "0". The version values are read now, so they
    // describe the running build.
    Guarded("LevelStarted", [&] {
        MobileAnalytics::Current().LogEvent("LevelStarted",
                                            {{"Level", levelId.value_or("0")},
                                             {"Usertag", AppUtils::GetUserTag()},
                                             {"GameVersion", AppUtils::GetGameVersion()},
                                             {"CHN", Chn()},
                                             {"AppVer", platform::Device::Current().App().version},
                                             {"MajorBundleVer", std::int64_t{MajorBundleVersion()}},
                                             {"BuildNum", ResourceManager::GetGeneralSettings()->androidVersionCode}});
    });
}

void KelpGamesBackOffice::ServiceLevelComplete(const std::optional<std::string>& levelId, const std::string& completion,
                                               const std::string& exit)
{
    if (!UploadsAnalytics())
        return;
    // The completion and exit values are passed through as the caller wrote them; LevelAttempts
    // gives "1" or "0" for the first and the exit number as text for the second.
    Guarded("LevelComplete", [&] {
        MobileAnalytics::Current().LogEvent("LevelComplete",
                                            {{"Level", levelId.value_or("0")},
                                             {"lvlcomplete", completion},
                                             {"lvlexit", exit},
                                             {"Usertag", AppUtils::GetUserTag()},
                                             {"CHN", Chn()},
                                             {"AppVer", platform::Device::Current().App().version},
                                             {"MajorBundleVer", std::int64_t{MajorBundleVersion()}},
                                             {"BuildNum", ResourceManager::GetGeneralSettings()->androidVersionCode}});
    });
}

void KelpGamesBackOffice::Purchase(double price, const std::optional<std::string>& currency,
                                   const std::optional<std::string>& productId)
{
    if (!UploadsAnalytics())
        return;
    // The price stays a number, while a missing currency or product id becomes empty text.
    Guarded(MethodNames::Purchase, [&] {
        MobileAnalytics::Current().LogEvent(MethodNames::Purchase, {{"price", price},
                                                                    {"currency", currency.value_or("")},
                                                                    {"productId", productId.value_or("")},
                                                                    {"chn", Chn()}});
    });
}

void KelpGamesBackOffice::GameUserTag(const std::optional<std::string>& userTag)
{
    // The upload setting is not consulted here, so the player is named in every build. The id is
    // set before the login event, so that the event follows the new identity. All three steps
    // share one guard: if an earlier one throws, the later ones are skipped.
    Guarded(MethodNames::SetGameUserId, [&] {
        MobileAnalytics::Current().SetUserId(userTag.value_or(""));
        // Crash reports belong to the same service, and name the same player.
        platform::CrashReporting::Current().SetUserId(userTag.value_or(""));
        MobileAnalytics::Current().LogEvent(MobileAnalytics::LoginEvent);
    });
}

} // namespace KelpGamesBackOfficeSDK
