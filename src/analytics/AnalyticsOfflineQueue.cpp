// The analytics facade's queue of back-office events that wait for a connection, and its file.

#include "analytics/AnalyticsController.h"
#include "analytics/AppTrackerController.h"
#include "analytics/backoffice/CustomParams.h"
#include "analytics/backoffice/KelpGamesBackofficeAnalyticsSystem.h"
#include "core/InvokeHelper.h"
#include "core/KelpConstants.h"
#include "engine/base/Folders.h"
#include "engine/data/FileWriter.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Random.h"
#include "game/settings/DeploymentSettings.h"
#include "player/save/StringCipher.h"
#include "server/GameServer.h"
#include "server/NetworkUtilities.h"

#include <ctime>

using engine::Json;
using KelpGamesBackOfficeSDK::CustomParams;
using KelpGamesBackOfficeSDK::KelpGamesBackofficeAnalyticsSystem;

namespace {

/// The least and one past the most seconds to the next upload while full batches are taken.
constexpr int QuickUploadMin = 3, QuickUploadEnd = 8;

/// The files of local data share one pass phrase.
const std::string& PassPhrase()
{
    return KelpConstants::Deployment().PPCake;
}

/// Its own generator, so that when uploads happen never changes what the game draws.
engine::RandomGenerator& UploadTimes()
{
    static engine::RandomGenerator generator(static_cast<int>(std::time(nullptr)));
    return generator;
}

Json ToJson(const AnalyticsController::OfflineInfo& info)
{
    const CustomParams* paras = info.InfoParas.get();
    return Json::Object({{"InfoEventName", info.InfoEventName},
                         {"TestServer", info.TestServer},
                         {"InfoParas", Json::Object({{"strMapDuble", paras ? paras->strMapDuble.value_or("") : ""},
                                                     {"strMapString", paras ? paras->strMapString.value_or("") : ""},
                                                     {"strMapLong", paras ? paras->strMapLong.value_or("") : ""}})},
                         {"Owner", info.owner}});
}

/// Gives a queued event its entry in the file.
void MakeFileEntry(AnalyticsController::OfflineInfo& info)
{
    info.fileEntry = std::make_shared<const std::string>(ToJson(info).Dump());
}

/// The file's record, from the entries of its events.
std::string FileRecord(const std::vector<std::shared_ptr<const std::string>>& entries)
{
    std::string text = R"({"i":0,"data":[)";
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            text += ',';
        text += *entries[i];
    }
    return text + "]}";
}

AnalyticsController::OfflineInfo FromJson(const Json& item)
{
    AnalyticsController::OfflineInfo info{item["InfoEventName"].AsString(), item["TestServer"].AsBool(), nullptr};
    // A file from before events knew their account: they go with the next session, as they always did.
    info.owner = item["Owner"].IsString() ? item["Owner"].AsString() : "";
    const Json& paras = item["InfoParas"];
    info.InfoParas = std::make_shared<CustomParams>();
    if (paras.IsObject()) {
        for (auto [key, field] : {std::pair{"strMapDuble", &CustomParams::strMapDuble},
                                  std::pair{"strMapString", &CustomParams::strMapString},
                                  std::pair{"strMapLong", &CustomParams::strMapLong}})
            if (paras[key].IsString())
                (*info.InfoParas).*field = paras[key].AsString();
    }
    return info;
}

} // namespace

std::string AnalyticsController::OfflineFilePath()
{
    return engine::DataFolder() + "/" + OfflineFileName;
}

const std::vector<AnalyticsController::OfflineInfo>& AnalyticsController::Waiting()
{
    static const std::vector<OfflineInfo> none;
    return HasInstance() ? Instance()->listOfflineEventInfo : none;
}

bool AnalyticsController::IsWaiting(const std::string& eventName)
{
    if (!HasInstance())
        return false;
    const Ref<AnalyticsController> self = Instance();
    if (!self->offlineRead)
        ReadOfflineData();
    // Only this account's: another's milestone is not this one's.
    const std::string owner = CurrentOwner();
    const auto same = [&](const OfflineInfo& info) { return info.InfoEventName == eventName && info.owner == owner; };
    return std::ranges::any_of(self->listOfflineEventInfo, same) ||
           std::ranges::any_of(self->sending, [&](const auto& sent) { return same(sent.second); });
}

void AnalyticsController::EnterOfflineData(const std::string& eventName, std::shared_ptr<CustomParams> paras,
                                           bool testServer)
{
    if (!HasInstance())
        return;
    OfflineInfo info{eventName, testServer, std::move(paras)};
    info.owner = CurrentOwner();
    Enqueue(std::move(info));
}

std::string AnalyticsController::CurrentOwner()
{
    return GameServer::Instance().GetUserTag();
}

void AnalyticsController::Enqueue(OfflineInfo info)
{
    const Ref<AnalyticsController> self = Instance();
    const std::shared_ptr<CustomParams>& paras = info.InfoParas;
    if (paras)
        paras->Serialize();
    engine::Log("AnalyticsController offline 进入离线存储统计数据 eventName = {}, testServer = {}, paras = {}|{}|{}",
                info.InfoEventName, info.TestServer, paras ? paras->strMapDuble.value_or("") : "",
                paras ? paras->strMapString.value_or("") : "", paras ? paras->strMapLong.value_or("") : "");
    MakeFileEntry(self->listOfflineEventInfo.emplace_back(std::move(info)));
    while (static_cast<int>(self->listOfflineEventInfo.size()) > maxlength) {
        engine::Log("AnalyticsController offline > this.maxlength ");
        self->listOfflineEventInfo.erase(self->listOfflineEventInfo.begin());
    }
    SaveSoon();
    if (!self->loginAskPlanned)
        PlanLoginAsk(0);
}

void AnalyticsController::PlanLoginAsk(float seconds)
{
    const Ref<AnalyticsController> self = Instance();
    self->loginAskPlanned = true;
    InvokeHelper::Invoke(
        [self] {
            if (self && HasInstance() && Instance() == self)
                AskForLogin();
        },
        seconds);
}

void AnalyticsController::AskForLogin()
{
    const Ref<AnalyticsController> self = Instance();
    self->loginAskPlanned = false;
    GameServer& server = GameServer::Instance();
    // Before the client's first session of the run, logging in is the start-up's own business.
    if (self->listOfflineEventInfo.empty() || server.IsOnline() || server.GetCurrentSessionId() == "UNAUTH")
        return;
    NetworkUtilities::CheckInternetConnection([&](bool network) {
        // A finished login uploads what waits.
        if (network)
            server.TryReLoginToRefreshToken({}, {});
    });
    PlanLoginAsk(LoginAskSeconds);
}

int AnalyticsController::Sending(const std::string& eventName, std::shared_ptr<CustomParams> paras, bool testServer)
{
    if (!HasInstance())
        return 0;
    const Ref<AnalyticsController> self = Instance();
    if (paras)
        paras->Serialize();
    OfflineInfo info{eventName, testServer, std::move(paras)};
    info.owner = CurrentOwner();
    MakeFileEntry(self->sending.emplace_back(++self->lastTicket, std::move(info)).second);
    SaveSoon();
    return self->lastTicket;
}

void AnalyticsController::Sent(int ticket, bool delivered)
{
    if (!HasInstance())
        return;
    auto& sending = Instance()->sending;
    const auto found = std::ranges::find(sending, ticket, &std::pair<int, OfflineInfo>::first);
    if (found == sending.end())
        return;
    OfflineInfo info = std::move(found->second);
    sending.erase(found);
    if (delivered)
        SaveSoon();
    else
        Enqueue(std::move(info));
}

void AnalyticsController::SaveSoon()
{
    const Ref<AnalyticsController> self = Instance();
    if (!self || self->saveDue)
        return;
    self->saveDue = true;
    InvokeHelper::Invoke(
        [] {
            if (HasInstance() && Instance()->saveDue)
                SaveOfflineData();
        },
        engine::EndOfFrame());
}

void AnalyticsController::SaveOfflineData()
{
    if (!HasInstance())
        return;
    const Ref<AnalyticsController> self = Instance();
    // Events queued before the facade started would otherwise replace the file's.
    if (!self->offlineRead)
        ReadOfflineData();
    self->saveDue = false;
    // Those under way are the older ones, and go back to the queue if the run ends before the answer.
    AnalyticsOffline offline;
    for (const auto& [ticket, info] : self->sending)
        offline.data.push_back(info);
    std::ranges::copy(self->listOfflineEventInfo, std::back_inserter(offline.data));
    // The queue stays in memory, and this save tries again.
    if (const auto failure = engine::FileWriter::TakeFailure(OfflineFilePath()))
        engine::LogWarning("The waiting analytics events could not be written: {}", *failure);
    WriteOfflineDataSaves(offline);
}

void AnalyticsController::SaveOfflineDataNow()
{
    if (!HasInstance())
        return;
    SaveOfflineData();
    engine::FileWriter::Flush();
}

void AnalyticsController::WriteOfflineDataSaves(const AnalyticsOffline& offline)
{
    // Thousands of events take a while to encipher: the game's thread only gathers what is to be written.
    std::vector<std::shared_ptr<const std::string>> entries;
    entries.reserve(offline.data.size());
    for (const OfflineInfo& info : offline.data) {
        if (info.fileEntry) {
            entries.push_back(info.fileEntry);
        } else {
            OfflineInfo made = info;
            MakeFileEntry(made);
            entries.push_back(made.fileEntry);
        }
    }
    engine::FileWriter::Write(OfflineFilePath(),
                              [entries = std::move(entries), key = StringCipher::KeyFor(PassPhrase())] {
                                  return StringCipher::EncryptWith(FileRecord(entries), key);
                              });
}

void AnalyticsController::WriteLocalSaves(std::string_view bytes, const std::string& fileName)
{
    if (bytes.empty())
        return;
    // The write replaces the file whole, so a kill midway leaves the old queue rather than half of the new one.
    engine::Files::Write(engine::DataFolder() + "/" + fileName, bytes).OrThrow();
}

void AnalyticsController::ReadOfflineData()
{
    if (!HasInstance())
        return;
    const Ref<AnalyticsController> self = Instance();
    // Until the file has been read once, the queue holds only what came since the facade was made, which the file
    // cannot hold yet; from then on, what is written holds the whole queue.
    const bool first = !std::exchange(self->offlineRead, true);
    // What an earlier facade handed to the writer is there first.
    engine::FileWriter::Flush();
    const std::optional<std::string> bytes = engine::Files::Read(OfflineFilePath());
    if (!bytes)
        return;
    std::vector<OfflineInfo> queue;
    try {
        const Json record = Json::Parse(StringCipher::Decrypt(*bytes, PassPhrase()), OfflineFileName);
        if (!record["data"].IsArray())
            throw std::runtime_error("no data");
        for (const Json& item : record["data"].Items())
            queue.push_back(FromJson(item));
    } catch (const std::exception&) {
        engine::Log("Cant decrypt saves!");
        return;
    }
    for (OfflineInfo& info : queue) {
        try {
            info.InfoParas->DeSerialize();
        } catch (const std::exception&) {
            // The event keeps what could be read.
        }
        MakeFileEntry(info);
    }
    // The file's events are the older ones.
    if (first)
        std::ranges::move(self->listOfflineEventInfo, std::back_inserter(queue));
    self->listOfflineEventInfo = std::move(queue);
    while (static_cast<int>(self->listOfflineEventInfo.size()) > maxlength) {
        engine::Log("AnalyticsController offline > this.maxlength ");
        self->listOfflineEventInfo.erase(self->listOfflineEventInfo.begin());
    }
}

int AnalyticsController::TakeBatch(const char* before, bool numbered)
{
    int taken = -1;
    NetworkUtilities::CheckInternetConnection([&](bool network) {
        if (!network) {
            SaveOfflineData();
            return;
        }
        if (!GameServer::Instance().IsOnline()) {
            SaveOfflineData();
            InvokeHelper::Invoke([] {}, GameServer::Instance().TryReLoginCorotine([] {
                engine::Log(
                    "TryReLoginCorotine callback UploadEventInfo.有网但是没登陆 触发的 :: 自动登录，登录后无回调 ");
            }));
            return;
        }
        // Another account's events wait for its own session: this one's would count them as its own. A milestone
        // waits until the save holds its mark.
        auto& queue = Instance()->listOfflineEventInfo;
        const std::string owner = CurrentOwner();
        std::vector<OfflineInfo> batch;
        for (auto event = queue.begin(); event != queue.end() && std::ssize(batch) < UploadBatch;) {
            if ((event->owner.empty() || event->owner == owner) &&
                !AppTrackerController::HoldsBack(event->InfoEventName)) {
                batch.push_back(std::move(*event));
                event = queue.erase(event);
            } else {
                ++event;
            }
        }
        const int count = static_cast<int>(batch.size());
        if (numbered)
            engine::Log("UploadEventInfo - maxLogs = {}", count);
        taken = count;
        for (int i = 0; i < count; ++i) {
            if (numbered)
                engine::Log("{} i = {}", before, i);
            else
                engine::Log("{}", before);
            OfflineInfo& info = batch[i];
            if (const auto system = KelpGamesBackofficeAnalyticsSystem::Instance())
                system->CustomEvent(info.InfoEventName, info.InfoParas, info.TestServer);
            else
                Enqueue(std::move(info));
        }
        // Written once the batch is under way or back in the queue, so that no write in between leaves it out.
        SaveOfflineData();
    });
    return taken;
}

void AnalyticsController::UploadEventInfo()
{
    if (!HasInstance())
        return;
    engine::Log("UploadEventInfo :: 上传离线数据 心跳包模式");
    const int taken = TakeBatch("UploadEventInfo - 队列模式 上传离线数据 心跳包模式", true);
    ScheduleUpload(taken == UploadBatch ? static_cast<float>(UploadTimes().Range(QuickUploadMin, QuickUploadEnd))
                                        : UploadIntervalSeconds);
}

void AnalyticsController::UploadEventInfoForce()
{
    if (HasInstance())
        TakeBatch("UploadEventInfoForce :: 强制上传离线数据", false);
}

void AnalyticsController::ScheduleUpload(float seconds)
{
    const int plan = ++Instance()->uploadPlan;
    InvokeHelper::Invoke(
        [plan] {
            if (HasInstance() && Instance()->uploadPlan == plan)
                UploadEventInfo();
        },
        seconds);
}
