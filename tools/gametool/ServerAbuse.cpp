// Sends the local server the requests that cost it most for what they cost their sender: compressed bodies, answers
// asked for in thousands of pieces or compressed, bodies and answers left half-way, bodies of many members or numbers,
// a crowd of accounts that ask without pause, a crowd of invitations, analytics records that fill its disk, a memory
// that runs out, and most of them at once.
// Meanwhile another player asks for its mail counts every 50 ms, as the game does, and the longest wait for an answer
// and the server's largest resident memory are what each abuse reports. Each abuse meets a server of its own.

#include <arpa/inet.h>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "gametool/LocalServer.h"
#include "gametool/ServerPlayer.h"
#include "gametool/Subcommand.h"
#include "server/ConstantsNetwork.h"

namespace gametool {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using engine::Json;

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

/// A field of the server's /proc status in megabytes (VmRSS, VmHWM, VmData); 0 once the server is gone.
double Megabytes(int process, std::string_view field)
{
    const std::string status = engine::Files::Read(fmt::format("/proc/{}/status", process)).value_or("");
    const size_t at = status.find(std::string(field) + ":");
    return at == status.npos ? 0 : std::strtod(status.c_str() + at + field.size() + 1, nullptr) / 1024;
}

/// An answer as far as it came: its status (0 for none) and its length.
struct Answer {
    int status = 0;
    size_t bytes = 0;
    Clock::duration took{};
    /// The answer's own status, as the game reads it: "ok", "error" or nothing.
    std::string told;
};

/// A connection that sends what it is told and reads answers without keeping them.
class Connection {
public:
    explicit Connection(int port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const timeval patience{.tv_sec = 10, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw Failure("cannot connect to the server: {}", std::strerror(errno));
    }
    Connection(const Connection&) = delete;
    ~Connection() { close(socket); }

    /// False once the server stops taking bytes.
    bool Send(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<size_t>(sent));
        }
        return true;
    }

    /// Reads one answer whole, or what comes of it within `patience`.
    Answer Read(Clock::duration patience) const
    {
        const auto start = Clock::now(), end = start + patience;
        Answer answer;
        std::string head;
        std::optional<size_t> whole;
        for (char bytes[64 << 10]; !whole || answer.bytes < *whole;) {
            pollfd readable{socket, POLLIN, 0};
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0)
                break;
            const ssize_t got = read(socket, bytes, sizeof bytes);
            if (got <= 0)
                break;
            answer.bytes += static_cast<size_t>(got);
            if (whole)
                continue;
            head.append(bytes, static_cast<size_t>(got));
            const size_t headEnd = head.find("\r\n\r\n");
            if (headEnd == head.npos)
                continue;
            answer.status = std::atoi(head.c_str() + head.find(' ') + 1);
            const size_t length = engine::ToLower(head.substr(0, headEnd)).find("\ncontent-length:");
            whole = headEnd + 4 + (length == head.npos ? 0 : std::strtoull(head.c_str() + length + 16, nullptr, 10));
            for (const char* status : {"ok", "error", "tokenexpire"})
                if (head.find(fmt::format(R"("status":"{}")", status), headEnd) != head.npos)
                    answer.told = status;
            head.clear();
        }
        answer.took = Clock::now() - start;
        return answer;
    }

    int socket = -1;
};

/// A request's bytes; `headers` are whole lines.
std::string Request(std::string_view method, std::string_view path, std::string_view headers, std::string_view body)
{
    return fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n{}", method, path, headers,
                       body.size(), body);
}

/// A save of about `bytes`, of words in no order, so that compressing it takes work.
Json Save(size_t bytes)
{
    static constexpr const char* Words[] = {"lantern", "honey",    "crate",  "bakery", "rocket", "garden", "mayor",
                                            "cookie",  "fountain", "ribbon", "pepper", "willow", "cobble", "tea"};
    std::minstd_rand random(7);
    Json lines = Json::Array();
    std::string line;
    for (size_t made = 0; made < bytes; made += line.size() + 3) {
        line.clear();
        while (line.size() < 100)
            line += std::string(Words[random() % std::size(Words)]) + std::to_string(random() % 1000) + " ";
        lines.Add(line);
    }
    return Json::Object({{"notes", std::move(lines)}});
}

/// 2,700 pieces of an answer, each the whole of it.
std::string ManyRanges()
{
    std::string ranges = "Range: bytes=0-";
    for (int i = 1; i < 2700; ++i)
        ranges += ",0-";
    return ranges + "\r\n";
}

/// `bytes` of zeros, gzipped.
std::string Gzipped(size_t bytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const std::vector<Bytef> zeros(1 << 20);
    std::string out;
    std::vector<Bytef> chunk(1 << 16);
    for (size_t left = bytes;;) {
        const size_t now = std::min(left, zeros.size());
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(now);
        left -= now;
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        do {
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            result = deflate(&stream, flush);
            out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        if (result == Z_STREAM_END)
            break;
    }
    deflateEnd(&stream);
    return out;
}

/// A server of the abuse's own, the abuser's account with a save of the asked size, and the player who waits.
class Target {
public:
    /// With `accounts` more of the abuser's, each with a save of 7 MB.
    Target(size_t saveBytes, int accounts)
        : folder(engine::DataFolder() + "/server-abuse"), server((std::filesystem::remove_all(folder), folder)),
          key(engine::Files::Read(folder + "/" + ConstantsNetwork::KeyFileName).value_or("")),
          port(std::stoi(server.Url().substr(server.Url().rfind(':') + 1))), abuser(server.Url(), key),
          player(server.Url(), key)
    {
        if (saveBytes > 0 && !abuser.Ok("state.save", Json::Object({{"state", Save(saveBytes)}})))
            throw Failure("the server did not take a save of {} bytes", saveBytes);
        const Json save = Json::Object({{"state", Save(7 << 20)}});
        for (int i = 0; i < accounts; ++i) {
            others.push_back(std::make_unique<ServerPlayer>(server.Url(), key));
            if (!others.back()->Ok("state.save", save))
                throw Failure("the server did not take a save of 7 MB");
        }
    }

    /// A signed request of the abuser.
    std::string Signed(std::string_view path, std::string_view extraHeaders, std::string_view body) const
    {
        const std::string signature = engine::ToBase64(engine::HmacSha1(std::string(body), key));
        return Request("POST", path,
                       fmt::format("Content-Type: application/json\r\nAuthorization: Session {}\r\nX-Signature: "
                                   "{}\r\n{}",
                                   abuser.Session(), signature, extraHeaders),
                       body);
    }

    std::string folder;
    LocalServer server;
    std::string key;
    int port;
    ServerPlayer abuser, player;
    std::vector<std::unique_ptr<ServerPlayer>> others;
};

/// What an abuse tells besides the waits and the memory.
using Abuse = std::function<std::string(Target&)>;

std::string GzipBody(Target& target)
{
    const std::string body = Gzipped(400 << 20);
    Connection connection(target.port);
    connection.Send(
        Request("POST", "/v2/link.login", "Content-Type: application/json\r\nContent-Encoding: gzip\r\n", body));
    const Answer answer = connection.Read(30s);
    return fmt::format("{} KB of gzip (400 MB inflated): status {} after {:.2f} s", body.size() >> 10, answer.status,
                       Seconds(answer.took));
}

std::string RangesOfABundle(Target& target)
{
    Connection connection(target.port);
    connection.Send(Request("GET", "/v2-bundles/android/gv14/v1/uibundle.bundle", ManyRanges(), ""));
    const Answer answer = connection.Read(30s);
    return fmt::format("the UI bundle in 2,700 ranges: status {}, {:.2f} MB", answer.status,
                       static_cast<double>(answer.bytes) / (1 << 20));
}

std::string RangesOfASave(Target& target)
{
    std::vector<std::unique_ptr<Connection>> connections;
    for (int i = 0; i < 2; ++i) {
        connections.push_back(std::make_unique<Connection>(target.port));
        connections.back()->Send(target.Signed("/v2/state.load", ManyRanges(), "{}"));
    }
    size_t bytes = 0;
    int status = 0;
    for (const auto& connection : connections) {
        const Answer answer = connection->Read(60s);
        bytes += answer.bytes;
        status = answer.status;
    }
    return fmt::format("two loads of the save in 2,700 ranges: status {}, {:.1f} MB in all", status,
                       static_cast<double>(bytes) / (1 << 20));
}

std::string BrotliAnswers(Target& target)
{
    const auto start = Clock::now();
    std::vector<std::unique_ptr<Connection>> connections;
    for (int i = 0; i < 16; ++i) {
        connections.push_back(std::make_unique<Connection>(target.port));
        connections.back()->Send(target.Signed("/v2/state.load", "Accept-Encoding: br\r\n", "{}"));
    }
    size_t bytes = 0;
    for (const auto& connection : connections)
        bytes = connection->Read(120s).bytes;
    return fmt::format("16 loads of the save asking for br: all answered after {:.2f} s, {:.1f} MB each",
                       Seconds(Clock::now() - start), static_cast<double>(bytes) / (1 << 20));
}

std::string UnfinishedBodies(Target& target)
{
    constexpr size_t Length = (8 << 20) - 1024;
    const std::string head = target.Signed("/v2/state.save", "", "");
    const std::string start = engine::Replace(head, "Content-Length: 0", "Content-Length: " + std::to_string(Length)) +
                              std::string(Length - 1, ' ');
    std::vector<std::unique_ptr<Connection>> connections;
    for (int i = 0; i < 40; ++i) {
        connections.push_back(std::make_unique<Connection>(target.port));
        connections.back()->Send(start);
    }
    std::this_thread::sleep_for(3s);
    int closed = 0;
    for (const auto& connection : connections)
        closed += !connection->Send("}") || connection->Read(2s).status == 0;
    return fmt::format("40 bodies of 8 MB held one byte short for 3 s: {} of them closed by the server", closed);
}

std::string UnreadAnswers(Target& target)
{
    std::vector<std::unique_ptr<Connection>> connections;
    for (int i = 0; i < 60; ++i) {
        connections.push_back(std::make_unique<Connection>(target.port));
        connections.back()->Send(target.Signed("/v2/state.load", "", "{}"));
    }
    std::this_thread::sleep_for(5s);
    return "60 loads of the save left unread for 5 s";
}

std::string OutOfMemory(Target& target)
{
    const int process = target.server.Process();
    rlimit before{};
    prlimit(process, RLIMIT_DATA, nullptr, &before);
    const std::string body = Json::Object({{"state", Json::Object({{"pad", std::string(7 << 20, 'a')}})}}).Dump();
    std::string statuses;
    // Too little room for the body to come in, for the server to read it, and enough.
    for (const int spare : {4, 12, 24, 64}) {
        const rlimit limit{.rlim_cur = static_cast<rlim_t>((Megabytes(process, "VmData") + spare) * (1 << 20)),
                           .rlim_max = before.rlim_max};
        if (prlimit(process, RLIMIT_DATA, &limit, nullptr) != 0)
            throw Failure("cannot limit the server's memory: {}", std::strerror(errno));
        Connection connection(target.port);
        connection.Send(target.Signed("/v2/state.save", "", body));
        statuses +=
            fmt::format("{}{} with {} MB to spare", statuses.empty() ? "" : ", ", connection.Read(10s).status, spare);
        std::this_thread::sleep_for(300ms);
        prlimit(process, RLIMIT_DATA, &before, nullptr);
    }
    return "a 7 MB save once the server's memory is nearly used up: " + statuses;
}

/// As `UnreadAnswers`, of eight accounts of the same client, each with a save as big: at most two requests of one
/// caller are served at once, but eight callers have sixteen.
std::string UnreadAnswersOfMany(Target& target)
{
    std::vector<std::unique_ptr<Connection>> connections;
    for (size_t i = 0; i < 64; ++i) {
        const ServerPlayer& account = *target.others.at(i % target.others.size());
        const std::string signature = engine::ToBase64(engine::HmacSha1("{}", target.key));
        connections.push_back(std::make_unique<Connection>(target.port));
        connections.back()->Send(Request("POST", "/v2/state.load",
                                         fmt::format("Content-Type: application/json\r\nAuthorization: Session "
                                                     "{}\r\nX-Signature: {}\r\n",
                                                     account.Session(), signature),
                                         "{}"));
    }
    std::this_thread::sleep_for(5s);
    return "64 loads of 8 accounts' saves of 7 MB left unread for 5 s";
}

/// A save whose state is an object of half a million members, in about 8 MB, and one as big that follows it.
std::string ManyMembers(Target& target)
{
    std::string state = "{";
    for (int i = 0; state.size() < (8 << 20) - 4096; ++i)
        state += fmt::format("{}\"m{}\":0", i == 0 ? "" : ",", i);
    state += "}";
    std::string told;
    for (const bool follows : {false, true}) {
        const std::string date =
            follows ? target.abuser.Send("state.load", Json::Object())["data"]["date"].AsString() : "";
        const std::string body = fmt::format(R"({{"previous":{},"state":{}}})", date.empty() ? "0" : date, state);
        Connection connection(target.port);
        connection.Send(target.Signed("/v2/state.save", "", body));
        const Answer answer = connection.Read(120s);
        told += fmt::format("{}{} {} after {:.2f} s", told.empty() ? "" : ", then one that follows it: ", answer.status,
                            answer.told, Seconds(answer.took));
    }
    return fmt::format("a save of {} KB in {}k members: {}", (state.size() + 24) >> 10,
                       std::ranges::count(state, ':') / 1000, told);
}

/// Saves of about 8 MB that are lists of millions of numbers, each of which the server would hold as a node: four at
/// once, then three that each follow the one before, so that the stored one is read beside the new one, and a load.
std::string ManyNumbers(Target& target)
{
    const auto numbers = [](std::string_view previous) {
        std::string text = fmt::format(R"({{"previous":{},"state":{{"numbers":[0)", previous);
        while (text.size() < (8 << 20) - 4096)
            text += ",0";
        return text + "]}}";
    };
    std::vector<std::unique_ptr<Connection>> connections;
    for (int i = 0; i < 4; ++i) {
        connections.push_back(std::make_unique<Connection>(target.port));
        connections.back()->Send(target.Signed("/v2/state.save", "", numbers("0")));
    }
    std::string told;
    for (const auto& connection : connections) {
        const Answer answer = connection->Read(120s);
        told += fmt::format("{}{} {}", told.empty() ? "" : ", ", answer.status, answer.told);
    }
    for (int i = 0; i < 3; ++i) {
        const std::string date = target.abuser.Send("state.load", Json::Object())["data"]["date"].AsString();
        Connection connection(target.port);
        connection.Send(target.Signed("/v2/state.save", "", numbers(date.empty() ? "0" : date)));
        const Answer answer = connection.Read(120s);
        told += fmt::format("; {} {}", answer.status, answer.told);
    }
    return fmt::format("4 saves of 4 million numbers at once, then 3 that follow the stored one: {}", told);
}

/// A client of hundreds of accounts, which cost nothing to make, each asking on a connection of its own for the month's
/// ranking again as soon as it is answered: every one of them has a request waiting, all the time.
std::string CrowdOfAccounts(Target& target)
{
    constexpr int Accounts = 400;
    constexpr auto Length = 10s;
    const std::string body = R"({"listtype":0})";
    const std::string signature = engine::ToBase64(engine::HmacSha1(body, target.key));
    std::vector<std::string> asks;
    for (int i = 0; i < Accounts; ++i) {
        const ServerPlayer account(target.server.Url(), target.key);
        asks.push_back(Request("POST", "/v2/social.personalrank",
                               fmt::format("Content-Type: application/json\r\nAuthorization: Session "
                                           "{}\r\nX-Signature: {}\r\n",
                                           account.Session(), signature),
                               body));
    }
    std::atomic<int> answered = 0, failed = 0;
    const auto end = Clock::now() + Length;
    std::vector<std::thread> threads;
    for (const std::string& ask : asks)
        threads.emplace_back([&, ask] {
            // The server ends a connection after a hundred requests; one refused or ended, as beside other abuses at
            // the connection limit, is made again, so that the crowd stays whole for the whole time.
            while (Clock::now() < end) {
                bool ended = false;
                try {
                    const Connection connection(target.port);
                    for (int i = 0; i < 100 && Clock::now() < end && !ended; ++i) {
                        ended = !connection.Send(ask) || connection.Read(30s).told != "ok";
                        ++(ended ? failed : answered);
                    }
                } catch (const std::exception&) {
                    ended = true;
                    ++failed;
                }
                if (ended)
                    std::this_thread::sleep_for(10ms);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    return fmt::format("{} accounts asking for the month's ranking again as soon as answered for {} s: {} answered, "
                       "{} refused or ended",
                       Accounts, std::chrono::duration_cast<std::chrono::seconds>(Length).count(), answered.load(),
                       failed.load());
}

/// The size of the server's database on disk, its log of changes included.
std::uintmax_t DatabaseBytes(const Target& target)
{
    std::uintmax_t bytes = 0;
    for (const char* suffix : {"", "-wal", "-journal"}) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(target.folder + "/server.db" + suffix, error);
        bytes += error ? 0 : size;
    }
    return bytes;
}

/// One free account uploading analytics records as the game does, one a request: 20 of 7 MB each, then 3,000 of 16 KB.
std::string AnalyticsRecords(Target& target)
{
    const auto record = [](size_t bytes) {
        return Json::Object({{"eventname", "level_setup"},
                             {"stringmap", std::string(bytes, 's')},
                             {"longmap", "level_id:1"},
                             {"doublemap", ""},
                             {"bundleversion", 1},
                             {"variant", 0}});
    };
    std::string told;
    for (const auto& [count, bytes] : {std::pair(20, size_t{7} << 20), std::pair(3000, (size_t{16} << 10) - 200)}) {
        const std::uintmax_t before = DatabaseBytes(target);
        const Json sent = record(bytes);
        const auto start = Clock::now();
        int stored = 0;
        for (int i = 0; i < count; ++i)
            stored += target.abuser.Ok("analytics.upload", sent) ? 1 : 0;
        told += fmt::format("{}{} records of {} KB: {} taken in {:.1f} s, the database {:+.1f} MB",
                            told.empty() ? "" : "; ", count, sent.Dump().size() >> 10, stored,
                            Seconds(Clock::now() - start),
                            (static_cast<double>(DatabaseBytes(target)) - static_cast<double>(before)) / (1 << 20));
    }
    return told;
}

/// A client of thousands of new accounts, which cost nothing to make, each claiming the abuser's invitation code with
/// the longest texts that a claim keeps; then the abuser asks for the list of invited friends, as the game does.
std::string CrowdOfInvitations(Target& target)
{
    constexpr int Accounts = 20000, Threads = 8;
    const Json claim = Json::Object({{"inviteUseId", target.abuser.tag},
                                     {"myFacebookID", ""},
                                     {"myFacebookName", std::string(64, 'n')},
                                     {"myFacebookIconUrl", "http://" + std::string(505, 'u')},
                                     {"myGameName", std::string(64, 'g')}});
    std::atomic<int> claimed = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < Threads; ++i)
        threads.emplace_back([&] {
            for (int j = 0; j < Accounts / Threads; ++j) {
                const ServerPlayer claimer(target.server.Url(), target.key);
                claimed += claimer.Send("invite.claimreward", claim)["data"]["code"].AsInt(-1) == 0 ? 1 : 0;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    const auto start = Clock::now();
    const Json list = target.abuser.Send("invite.list", Json::Object());
    const auto took = Clock::now() - start;
    return fmt::format("{} new accounts claimed the abuser's invitation code; the list of invited friends then held {} "
                       "of them, {:.0f} KB, answered after {:.3f} s",
                       claimed.load(), list["data"]["listInvitedListFriendInfo"].Size(),
                       static_cast<double>(list.Dump().size()) / 1024, Seconds(took));
}

/// Signed requests of one caller (`Session S`, or none for an empty `session`), sent and answered one after the other
/// on a connection that is made again when the server ends it (after its hundredth answer).
class Asker {
public:
    Asker(const Target& target, std::string session) : target(target), session(std::move(session)) {}

    /// The answer's own status: "ok", "error", "tokenexpire" or nothing.
    std::string Ask(std::string_view path, const std::string& body)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!connection || asked == 100) {
                connection.reset();
                try {
                    connection = std::make_unique<Connection>(target.port);
                } catch (const std::exception&) {
                    // Refused at the connection limit, as beside other abuses: tried again soon.
                    std::this_thread::sleep_for(10ms);
                    continue;
                }
                asked = 0;
            }
            ++asked;
            const std::string authorization = session.empty() ? "" : "Authorization: Session " + session + "\r\n";
            const std::string request =
                Request("POST", fmt::format("/v2/{}", path),
                        fmt::format("Content-Type: application/json\r\n{}X-Signature: {}\r\n", authorization,
                                    engine::ToBase64(engine::HmacSha1(body, target.key))),
                        body);
            if (connection->Send(request))
                if (const Answer answer = connection->Read(30s); answer.status != 0)
                    return answer.told;
            connection.reset();
        }
        return "";
    }

private:
    const Target& target;
    std::string session;
    std::unique_ptr<Connection> connection;
    int asked = 0;
};

/// One account that logs in again and again, on eight connections for 20 s, as a client that keeps its token may: each
/// login opens a session of the account.
std::string LoginsOfOneAccount(Target& target)
{
    constexpr int Threads = 8;
    constexpr auto Length = 20s;
    const std::string token =
        target.abuser.Send("link.login", Json::Object({{"token", ""}}))["data"]["token"].AsString();
    const std::string login = Json::Object({{"token", token}}).Dump();
    std::atomic<int> logins = 0;
    const auto end = Clock::now() + Length;
    std::vector<std::thread> threads;
    for (int i = 0; i < Threads; ++i)
        threads.emplace_back([&] {
            Asker asker(target, "");
            while (Clock::now() < end)
                logins += asker.Ask("link.login", login) == "ok" ? 1 : 0;
        });
    for (std::thread& thread : threads)
        thread.join();
    return fmt::format("one account logging in on {} connections for {} s: {} logins", Threads,
                       std::chrono::duration_cast<std::chrono::seconds>(Length).count(), logins.load());
}

/// A client of thousands of new accounts, which cost nothing to make, each of which the abuser follows, so that each
/// sends the abuser a life and asks it for one; then the abuser's list of mails and its mail counts, and eight lists
/// at once.
std::string CrowdOfLives(Target& target)
{
    constexpr int Accounts = 25000, Threads = 8;
    std::vector<std::vector<std::pair<std::string, std::string>>> senders(Threads);
    std::vector<std::thread> threads;
    for (int i = 0; i < Threads; ++i)
        threads.emplace_back([&, i] {
            for (int j = 0; j < Accounts / Threads; ++j) {
                const ServerPlayer sender(target.server.Url(), target.key);
                senders[i].emplace_back(sender.tag, sender.Session());
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();
    Asker abuser(target, target.abuser.Session());
    Json tags = Json::Array();
    for (const auto& ofThread : senders)
        for (const auto& [tag, session] : ofThread) {
            tags.Add(tag);
            if (tags.Size() == 50) {
                abuser.Ask(
                    "social.followsomeone",
                    Json::Object({{"mytag", target.abuser.tag}, {"action", "follow"}, {"someonetag", tags}}).Dump());
                tags = Json::Array();
            }
        }
    std::atomic<int> sent = 0;
    for (int i = 0; i < Threads; ++i)
        threads.emplace_back([&, i] {
            for (const auto& [tag, session] : senders[i]) {
                Asker sender(target, session);
                for (const int kind : {0, 1})
                    sent +=
                        sender.Ask("mails.sendorrequestlife", Json::Object({{"from", tag},
                                                                            {"to", Json::Array({target.abuser.tag})},
                                                                            {"socialref", "friendlist"},
                                                                            {"attachments", "life@;1"},
                                                                            {"msgtype", kind}})
                                                                  .Dump()) == "ok";
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();
    auto start = Clock::now();
    const Json list = target.abuser.Send("mails.fetchlist", Json::Object({{"usertag", target.abuser.tag}}));
    const auto listTook = Clock::now() - start;
    start = Clock::now();
    const Json counts = target.abuser.Send("state.check", Json::Object());
    const auto countsTook = Clock::now() - start;
    start = Clock::now();
    for (int i = 0; i < Threads; ++i)
        threads.emplace_back([&] {
            Asker asker(target, target.abuser.Session());
            asker.Ask("mails.fetchlist", Json::Object({{"usertag", target.abuser.tag}}).Dump());
        });
    for (std::thread& thread : threads)
        thread.join();
    return fmt::format("{} new accounts sent the abuser {} lives and requests for lives; its mail list then held {}, "
                       "{:.0f} KB, answered after {:.3f} s; its mail counts ({} lives) after {:.3f} s; {} lists at "
                       "once after {:.2f} s",
                       Accounts / Threads * Threads, sent.load(), list["data"].Size(),
                       static_cast<double>(list.Dump().size()) / 1024, Seconds(listTook),
                       counts["data"]["requests"].AsInt(), Seconds(countsTook), Threads, Seconds(Clock::now() - start));
}

/// Clans of fifty new accounts whose members help each other's requests for lives without pause: in each, one member
/// asks for five lives again and again and five others send them, so that the clans' helps grow; then the month's clan
/// list, the recommended clans and a member's profile, which tell each clan's helps.
std::string CrowdOfHelps(Target& target)
{
    constexpr int Clans = 10, Members = 50, Rounds = 1000, Helpers = 5;
    std::atomic<int> helped = 0;
    std::vector<std::thread> threads;
    std::string firstAsker;
    std::mutex first;
    for (int c = 0; c < Clans; ++c)
        threads.emplace_back([&, c] {
            std::vector<std::unique_ptr<ServerPlayer>> members;
            for (int i = 0; i < Members; ++i)
                members.push_back(std::make_unique<ServerPlayer>(target.server.Url(), target.key));
            const Json info = Json::Object({{"name", fmt::format("Helpers {}", c)},
                                            {"desc", ""},
                                            {"badge", "1_2_3"},
                                            {"requiredlevel", 0},
                                            {"status", 0},
                                            {"location", 12}});
            const ServerPlayer& asker = *members[0];
            const std::string clan =
                asker
                    .Send("social.clancreate",
                          Json::Object({{"usertag", asker.tag}, {"claninfo", info}}))["data"]["clantag"]
                    .AsString();
            for (int i = 1; i < Members; ++i)
                members[i]->Send("social.clanjoinleft",
                                 Json::Object({{"usertag", members[i]->tag}, {"clantag", clan}, {"join", true}}));
            if (c == 0) {
                const std::scoped_lock lock(first);
                firstAsker = asker.tag;
            }
            Asker asking(target, asker.Session());
            std::vector<Asker> helpers;
            for (int i = 1; i <= Helpers; ++i)
                helpers.emplace_back(target, members[i]->Session());
            // Their sessions stay; their connections go.
            members.resize(1);
            const std::string request =
                Json::Object({{"clantag", clan},
                              {"msgtype", 1},
                              {"clanchatmsg", Json::Object({{"msgcontent", "usertag@;" + asker.tag +
                                                                               "@@type@;1@@received@;0@@"
                                                                               "request@;5"}})}})
                    .Dump();
            const std::string chat = Json::Object({{"clantag", clan}}).Dump();
            for (int round = 0; round < Rounds; ++round) {
                asking.Ask("social.postclanchatmsg", request);
                const Json lines = asker.Send("social.requestclanchatmsg", Json::TryParse(chat).value_or(Json()));
                const std::string timestamp = lines["data"]["arrclanchatmsg"].Items().back()["timestamp"].AsString();
                const std::string help =
                    Json::Object({{"clantag", clan}, {"receivertag", asker.tag}, {"timestamp", timestamp}}).Dump();
                for (Asker& helper : helpers)
                    helped += helper.Ask("social.postclansendlife", help) == "ok";
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    const auto timed = [&](const std::string& path, const Json& body) {
        const auto start = Clock::now();
        target.abuser.Send(path, body);
        return Seconds(Clock::now() - start);
    };
    return fmt::format("{} clans of {} members gave {} helps; then the month's clan list in {:.3f} s, the recommended "
                       "clans in {:.3f} s, a member's profile in {:.3f} s",
                       Clans, Members, helped.load(),
                       timed("social.requestclanranklist", Json::Object({{"listType", 2}, {"countrycode", 999}})),
                       timed("social.requestclanranklist", Json::Object({{"listType", 13}, {"countrycode", 12}})),
                       timed("social.requestuserprofile", Json::Object({{"usertag", firstAsker}})));
}

/// Every abuse above but the memory that runs out, the crowd of invitations, the analytics records, the logins, the
/// lives and the helps, at once, of one client: each in its own thread, on one server.
std::string AllAtOnce(Target& target)
{
    const std::vector<Abuse> abuses = {GzipBody,         RangesOfABundle, RangesOfASave,       BrotliAnswers,
                                       UnfinishedBodies, UnreadAnswers,   UnreadAnswersOfMany, ManyMembers,
                                       ManyNumbers,      CrowdOfAccounts};
    std::vector<std::string> outcomes(abuses.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < abuses.size(); ++i)
        threads.emplace_back([&, i] {
            try {
                outcomes[i] = abuses[i](target);
            } catch (const std::exception& error) {
                outcomes[i] = error.what();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    std::string told;
    for (const std::string& outcome : outcomes)
        told += "\n    " + outcome;
    return "all at once:" + told;
}

struct Case {
    const char* name;
    size_t saveBytes;
    Abuse abuse;
    /// The abuser's accounts besides the first.
    int accounts = 0;
};

const Case Cases[] = {
    {"gzip-body", 0, GzipBody},
    {"ranges-bundle", 0, RangesOfABundle},
    {"ranges-save", 200 << 10, RangesOfASave},
    {"brotli-answers", 6 << 20, BrotliAnswers},
    {"unfinished-bodies", 0, UnfinishedBodies},
    {"unread-answers", 7 << 20, UnreadAnswers},
    {"unread-answers-of-many", 0, UnreadAnswersOfMany, 8},
    {"many-members", 0, ManyMembers},
    {"many-numbers", 0, ManyNumbers},
    {"crowd-of-accounts", 0, CrowdOfAccounts},
    {"crowd-of-invitations", 0, CrowdOfInvitations},
    {"analytics-records", 0, AnalyticsRecords},
    {"logins-of-one-account", 0, LoginsOfOneAccount},
    {"crowd-of-lives", 0, CrowdOfLives},
    {"crowd-of-helps", 0, CrowdOfHelps},
    {"out-of-memory", 0, OutOfMemory},
    {"all-at-once", 7 << 20, AllAtOnce, 8},
};

void ServerAbuse(Arguments& arguments, Figures& figures)
{
    const std::optional<std::string> only = arguments.Option("only");
    arguments.Finish();
    double worstWait = 0, mostMemory = 0;
    for (const Case& each : Cases) {
        if (only && *only != each.name)
            continue;
        Target target(each.saveBytes, each.accounts);
        const int process = target.server.Process();
        const double before = Megabytes(process, "VmRSS");
        // Resets the largest resident memory to what it is now.
        std::ofstream(fmt::format("/proc/{}/clear_refs", process)) << "5";

        std::atomic<bool> done = false;
        Clock::duration longest{};
        int failed = 0, asked = 0;
        std::thread waiting([&] {
            while (!done) {
                const auto start = Clock::now();
                failed += !target.player.Ok("state.check", Json::Object());
                ++asked;
                longest = std::max(longest, Clock::now() - start);
                std::this_thread::sleep_for(50ms);
            }
        });
        const std::string outcome = each.abuse(target);
        // The answers to the abuse may still be on their way.
        std::this_thread::sleep_for(500ms);
        done = true;
        waiting.join();
        const double peak = Megabytes(process, "VmHWM");
        const bool goesOn = target.player.Ok("state.check", Json::Object());
        fmt::print("{}: {}\n    another player's {} requests: the slowest answered in {:.3f} s, {} failed; the server "
                   "at most {:.0f} MB ({:.0f} MB before){}\n",
                   each.name, outcome, asked, Seconds(longest), failed, peak, before,
                   goesOn ? "" : "; it answers no more");
        std::fflush(stdout);
        worstWait = std::max(worstWait, Seconds(longest));
        mostMemory = std::max(mostMemory, peak);
    }
    figures.Set("slowest_normal_s", fmt::format("{:.3f}", worstWait));
    figures.Set("server_peak_mb", fmt::format("{:.0f}", mostMemory));
}

const Registered<Subcommand> subcommand{
    {"server-abuse", "[--only NAME]",
     "Sends a local server of its own the requests that cost it most: a gzip body of 400 MB inflated, 2,700 ranges "
     "of the UI bundle and of a save, 16 loads of a 6 MB save asking for brotli, 40 bodies of 8 MB held unfinished, 60 "
     "answers of a 7 MB save left unread, and as many of eight accounts, a save of half a million members and one that "
     "follows it, saves of "
     "millions of numbers, 400 accounts each asking for a ranking again as soon as answered, 20,000 new accounts "
     "claiming one player's invitation code before that player asks for the invited friends, one account's "
     "analytics records, 20 of 7 MB and 3,000 of 16 KB, one account logging in again and again for 20 s, 25,000 new "
     "accounts each sending one player a life and asking for one before that player asks for its mails, 10 clans whose "
     "members give 50,000 helps before the clan lists are asked for, 7 MB saves "
     "once its memory has nearly run out, and all of them at once but the invitations, the analytics records, the "
     "logins, the lives, the helps and the memory that runs out. For each it reports the slowest "
     "answer to another player's state.check, sent every 50 ms, and the server's most resident memory. NAME is one of "
     "gzip-body, ranges-bundle, ranges-save, brotli-answers, unfinished-bodies, unread-answers, "
     "unread-answers-of-many, many-members, "
     "many-numbers, crowd-of-accounts, crowd-of-invitations, analytics-records, logins-of-one-account, crowd-of-lives, "
     "crowd-of-helps, "
     "out-of-memory, all-at-once.",
     ServerAbuse}};

} // namespace
} // namespace gametool
