/*
 * Runs HTTP transfers on the game's thread through libcurl's multi interface. `StartTransfer`
 * wraps each transfer in a `Connection`, which opens or refuses at once but moves no data yet. The
 * hook in the input phase then calls `Client::Update`, which enforces limits, lets libcurl
 * exchange bytes and reports what has ended. A connection is over when its `easy` handle is empty,
 * yet it reports only in a later frame than the one it started in. With a virtual clock, `Update`
 * also holds the frame up for local servers.
 */
#include "engine/net/Network.h"

#include <chrono>
#include <cmath>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/data/Clock.h"
#include "engine/data/Strings.h"
#include "engine/net/HttpTransfer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 10;
constexpr int PollMilliseconds = 10;

bool reachable = true;
bool loopbackOnly = false;
// Real seconds of silence after which a local server no longer holds a frame up.
std::chrono::duration<float> loopbackPatience{5};
std::chrono::duration<float> connectLimit{10}, stallLimit{30}, totalLimit{60};

bool IsLoopback(const in_addr& address)
{
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

bool IsLoopbackUrl(const std::string& url)
{
    const Handle<CURLU, curl_url_cleanup> parts(curl_url());
    char* text = nullptr;
    // Either call returns nonzero on failure, so an address that cannot be parsed counts as not
    // local.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) || curl_url_get(parts.get(), CURLUPART_HOST, &text, 0))
        return false;
    const Handle<char, curl_free> host(text);
    in_addr address{};
    // Goes by the text of the host and looks no name up. The host of an IPv6 address keeps its
    // brackets.
    return EqualsIgnoreCase(text, "localhost") || std::string_view(text) == "[::1]" ||
           (inet_pton(AF_INET, text, &address) == 1 && IsLoopback(address));
}

/// Keeps redirects on this machine too.
curl_socket_t OpenLoopbackSocket(void*, curlsocktype, curl_sockaddr* peer)
{
    // Judges the address about to be connected to, after any name has been looked up, whatever the
    // URL said.
    const bool local = peer->family == AF_INET
                           ? IsLoopback(reinterpret_cast<sockaddr_in*>(&peer->addr)->sin_addr)
                           : IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<sockaddr_in6*>(&peer->addr)->sin6_addr);
    return local ? socket(peer->family, peer->socktype, peer->protocol) : CURL_SOCKET_BAD;
}

/// A transfer from its start until it has reported.
class Connection {
public:
    // `loopback` reads the member `transfer`, which is declared, and so filled, before it. The
    // parameter is called `asked` because a parameter named `transfer` would hide the member and
    // be empty after the move.
    Connection(CURLM* multi, std::shared_ptr<HttpTransfer> asked, std::function<void()> onDone)
        : multi(multi), transfer(std::move(asked)), onDone(std::move(onDone)), loopback(IsLoopbackUrl(transfer->url))
    {
        if (const char* reason = Refusal())
            Close(reason);
        else
            Open();
    }
    // libcurl holds `this` as callback data, so a connection must stay at one address.
    Connection(const Connection&) = delete;
    ~Connection() { Close(""); }

    bool Owns(const CURL* handle) const { return easy.get() == handle; }
    // Each sign of life restarts the patience, so a slow but active local server keeps the frame
    // waiting.
    bool HoldsFrameUp() const { return easy && loopback && RealClock::now() - lastHeard < loopbackPatience; }
    // The frame check keeps even an immediate refusal from showing in the frame of the `Send`.
    bool CanReport() const { return !easy && Time::FrameCount() != startFrame; }

    void EnforceLimits()
    {
        if (transfer->aborted)
            return Close("Request aborted");
        // A limit of the caller's own runs on the game's clock and replaces the network limits,
        // which run on the real one. The test of `easy` keeps a finished exchange from timing out.
        if (easy && (transfer->timeout > 0 ? Clock::Uptime() - startTime >= transfer->timeout : IsOverNetworkLimits()))
            TimeOut();
    }

    /// Stops the exchange, with an empty `failure` if it went well.
    void Close(std::string_view failure)
    {
        // The status has to be read while the handle exists, and the handle has to leave `multi`
        // before it is freed. A repeated call skips this but still replaces `error`.
        if (easy) {
            curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
            curl_multi_remove_handle(multi, easy.get());
            easy.reset();
        }
        error = failure;
    }

    void Finish(CURLcode result)
    {
        // The connect limit that `Open` hands to libcurl ends up here, and is reported like the
        // limits checked in `EnforceLimits`.
        if (result == CURLE_OPERATION_TIMEDOUT)
            return TimeOut();
        Close(result == CURLE_OK ? "" : curl_easy_strerror(result));
    }

    // Everything is written to the transfer before the callback runs, since the callback reads it
    // from there. A body cut short by an error is not handed over.
    void Report()
    {
        transfer->done = true;
        transfer->status = static_cast<int>(status);
        transfer->timedOut = timedOut;
        transfer->networkError = error;
        if (error.empty())
            transfer->body = std::move(received);
        Guarded(onDone);
    }

private:
    // Returns the reason not to open, or null. Unlike `loopbackOnly`, an unreachable network turns
    // local addresses away too.
    const char* Refusal() const
    {
        if (!reachable || (loopbackOnly && !loopback))
            return "The network is unreachable";
        // A line break would let a value, such as a token from a server, add headers of its own.
        for (const auto& [name, value] : transfer->headers) {
            if ((name + value).find_first_of("\r\n") != std::string::npos)
                return "A header holds a line break";
        }
        return nullptr;
    }

    /// A server that trickles, a few bytes before each stall would end, is never silent for long enough.
    bool IsOverNetworkLimits() const
    {
        const RealClock::time_point now = RealClock::now();
        // With limits of 30 and 60 seconds, a server that sends a byte every 20 seconds never
        // counts as stalled, but is cut off at 60.
        return now - lastHeard >= stallLimit || now - started >= totalLimit;
    }

    void TimeOut()
    {
        timedOut = true;
        Close("Request timeout");
    }

    void Open()
    {
        easy.reset(curl_easy_init());
        Set(CURLOPT_URL, transfer->url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        // Redirects have an option of their own; this keeps them to the same two schemes.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &Moved);
        Set(CURLOPT_XFERINFODATA, this);
        // libcurl calls the progress function only when this is off.
        Set(CURLOPT_NOPROGRESS, 0L);
        // A limit of the caller's own takes the place of both.
        if (transfer->timeout <= 0)
            Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::ceil(connectLimit.count() * 1000)));
        if (loopback) {
            Set(CURLOPT_NOPROXY, "*");
            // An idle connection would tie up a thread of the local server and delay its shutdown.
            Set(CURLOPT_FORBID_REUSE, 1L);
        }
        if (loopbackOnly)
            Set(CURLOPT_OPENSOCKETFUNCTION, &OpenLoopbackSocket);
        SetMessage();
        // The transfer is only registered here; bytes move in `Client::Exchange`. All options have
        // to be set by now.
        if (const CURLMcode code = curl_multi_add_handle(multi, easy.get()))
            Close(curl_multi_strerror(code));
    }

    void SetMessage()
    {
        if (transfer->method == "POST") {
            // The explicit size lets the body contain zero bytes. libcurl does not copy the body,
            // so `upload` must stay unchanged until the exchange is over; the shared pointer keeps
            // it alive.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->upload.size()));
            Set(CURLOPT_POSTFIELDS, transfer->upload.data());
        } else if (transfer->method != "GET") {
            // Changes only the method's name on what is otherwise a GET, so `upload` is not sent.
            Set(CURLOPT_CUSTOMREQUEST, transfer->method.c_str());
        }
        // To the library "Name:" means leave the header out, and "Name;" means send it empty.
        headers.reset(curl_slist_append(nullptr, "Expect:"));
        // The list already has an entry, so appending leaves its head, which `headers` owns, in
        // place. An empty value for "X-Id" gives "X-Id;", and "7" gives "X-Id: 7".
        for (const auto& [name, value] : transfer->headers)
            curl_slist_append(headers.get(), (value.empty() ? name + ";" : name + ": " + value).c_str());
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    template <class T>
    void Set(CURLoption option, T value)
    {
        // The function is variadic and converts nothing, so callers must pass the exact type an
        // option expects: `1L` and not `1`, or a `curl_off_t` for large sizes.
        curl_easy_setopt(easy.get(), option, value);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* connection)
    {
        auto& self = *static_cast<Connection*>(connection);
        // libcurl gives -1 when the server announces no length, which `HttpRequest::Progress`
        // turns into 0.
        curl_off_t size = 0;
        curl_easy_getinfo(self.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        // Collects in `received`, not in the transfer's body, so that nobody sees half an answer.
        self.received.append(bytes, count);
        self.transfer->announcedSize = size;
        self.transfer->downloaded = std::ssize(self.received);
        self.lastHeard = RealClock::now();
        // Any other number would make libcurl end the transfer with an error.
        return count;
    }

    static size_t ReceiveHeader(char*, size_t, size_t count, void* connection)
    {
        static_cast<Connection*>(connection)->lastHeard = RealClock::now();
        return count;
    }

    /// Hears of an upload too.
    static int Moved(void* connection, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
    {
        auto& self = *static_cast<Connection*>(connection);
        // libcurl also calls this when nothing moves, so only a changed sum counts as a sign of
        // life: 100 after 100 does not, 150 after 100 does.
        if (std::exchange(self.moved, downloaded + uploaded) != downloaded + uploaded)
            self.lastHeard = RealClock::now();
        // Anything but 0 could end the transfer.
        return 0;
    }

    CURLM* multi;
    std::shared_ptr<HttpTransfer> transfer;
    std::function<void()> onDone;
    bool loopback;
    // These three are taken at the start: the frame for `CanReport`, the game's clock for the
    // caller's limit, the real clock for the total limit.
    std::int64_t startFrame = Time::FrameCount();
    double startTime = Clock::Uptime();
    RealClock::time_point started = RealClock::now();
    /// When the last bytes went out or came in.
    RealClock::time_point lastHeard = RealClock::now();
    curl_off_t moved = 0;

    // libcurl uses the list without copying it, so it must outlive the exchange. Declared before
    // `easy`, it is destroyed after it.
    Handle<curl_slist, curl_slist_free_all> headers;
    /// Empty once the exchange is over.
    Handle<CURL, curl_easy_cleanup> easy;
    long status = 0;
    bool timedOut = false;
    std::string received, error;
};

/// All connections; it moves them on once a frame and reports them in the order in which they were sent.
class Client {
public:
    void Start(std::shared_ptr<HttpTransfer> transfer, std::function<void()> onDone)
    {
        if (!multi)
            multi.reset(curl_multi_init());
        // Held by pointer, so that a connection keeps its address when the vector grows.
        connections.push_back(std::make_unique<Connection>(multi.get(), std::move(transfer), std::move(onDone)));
    }

    void Update()
    {
        if (connections.empty())
            return;
        EnforceLimits();
        Exchange();
        // A virtual clock could run through many frames before a local server answers. The loop
        // ends once each local connection is over or has been silent for too long; others do not
        // hold it.
        while (Clock::IsVirtual() && std::ranges::any_of(connections, &Connection::HoldsFrameUp)) {
            // Sleeps for at most this long, and less when a socket has something to do.
            curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
            // The game's clock stands still meanwhile, but the real one goes on.
            EnforceLimits();
            Exchange();
        }
        ReportFinished();
    }

    /// Drops every connection without reporting.
    void Clear() { connections.clear(); }

    int Count() const { return static_cast<int>(connections.size()); }

private:
    void EnforceLimits()
    {
        for (const auto& connection : connections)
            connection->EnforceLimits();
    }

    void Exchange()
    {
        int ignored = 0;
        // Runs the callbacks of the connections, such as `Receive`, before it returns.
        curl_multi_perform(multi.get(), &ignored);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &ignored)) {
            const auto owner =
                std::ranges::find_if(connections, [&](const auto& each) { return each->Owns(message->easy_handle); });
            (*owner)->Finish(message->data.result);
        }
    }

    // Callbacks may send more requests, so each connection leaves the list before it reports.
    void ReportFinished()
    {
        // Erasing moves the next connection to the same index, so the index grows only past those
        // that stay. A request sent by a callback lands at the end and cannot report in this
        // frame, which lets the loop finish.
        for (size_t index = 0; index < connections.size();) {
            if (!connections[index]->CanReport()) {
                ++index;
                continue;
            }
            // Lives to the end of this pass, so the callback and what it captured go right after
            // the report.
            const std::unique_ptr<Connection> finished = std::move(connections[index]);
            connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(index));
            finished->Report();
        }
    }

    Handle<CURLM, curl_multi_cleanup> multi;
    std::vector<std::unique_ptr<Connection>> connections;
};

/// Never destroyed: at exit, callbacks that are still pending may own things that have already gone.
Client& TheClient()
{
    static auto* client = new Client;
    return *client;
}

const FrameHook updateHook(Phase::Input, [] { TheClient().Update(); });
const FrameHook shutdownHook(Phase::Shutdown, [] { TheClient().Clear(); });

} // namespace

void StartTransfer(std::shared_ptr<HttpTransfer> transfer, std::function<void()> onDone)
{
    TheClient().Start(std::move(transfer), std::move(onDone));
}

bool Network::IsReachable()
{
    return reachable;
}

void Network::SetReachable(bool value)
{
    // Read when a request starts, so those already under way go on.
    reachable = value;
}

void Network::SetLoopbackOnly(bool only)
{
    loopbackOnly = only;
}

void Network::SetLoopbackPatience(float seconds)
{
    loopbackPatience = std::chrono::duration<float>(seconds);
}

void Network::SetTimeouts(float connectSeconds, float stallSeconds, float totalSeconds)
{
    // Read when a connection opens, so it holds for later requests only. The other two are checked
    // in each update and bind running exchanges too.
    connectLimit = std::chrono::duration<float>(connectSeconds);
    stallLimit = std::chrono::duration<float>(stallSeconds);
    totalLimit = std::chrono::duration<float>(totalSeconds);
}

int Network::PendingRequests()
{
    // Counts requests that are over but not yet reported. Inside a callback, its own request no
    // longer counts.
    return TheClient().Count();
}

} // namespace engine
