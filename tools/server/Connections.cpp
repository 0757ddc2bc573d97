#include "Connections.h"

// The packaged library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <algorithm>
#include <arpa/inet.h>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <malloc.h>
#include <map>
#include <netinet/tcp.h>
#include <poll.h>
#include <ranges>
#include <span>
#include <thread>
#include <tuple>

#include "FairTurns.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"

using namespace engine;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

/// A request must arrive whole within this of the connection's opening or of its last answer, and its answer must be
/// taken within this of its sending; a body or an answer of some length gets as much more as it takes at `SlowestLine`
/// bytes a second, up to `LongestExchange`, which is also the game's own limit for an exchange.
constexpr auto RequestTime = 5s;
constexpr double SlowestLine = 4096;
constexpr auto LongestExchange = 60s;
/// After an answer that ends the connection, what the caller still sends is read and dropped for this long.
constexpr auto LingerTime = 2s;
constexpr size_t LargestHead = 64 << 10;
constexpr size_t MostConnections = 512;
constexpr size_t MostRequestsPerConnection = 100;
/// Threads that serve requests that have arrived whole; the handlers take turns anyway.
constexpr int Workers = 16;
/// Requests of one caller (of one `Authorization`) that workers serve at once. The handlers take turns, so more would
/// only wait, and a caller who sends many costly requests at once would hold up everyone else's.
constexpr size_t MostServedPerCaller = 2;
/// Requests of a big body (over `FreelyHeld`) that workers serve at once, of all callers. Reading one takes the
/// handlers' turn for a good part of a second, so that a client of many accounts who sends many would hold up everyone
/// else's.
constexpr size_t MostBigServed = 2;
/// Bodies on their way in and answers on their way out hold at most this much across all connections: the rest of the
/// server needs less than a hundred megabytes.
constexpr size_t HeldBytes = 160 << 20;
/// What a connection holds up to this does not count: a head and the body or answer of a usual request.
constexpr size_t FreelyHeld = 128 << 10;
/// Blocks from this size on are mapped and given back to the system when freed, so that the process does not keep the
/// peak of what its threads once held; and the threads share a few pools of smaller blocks, so that what one freed
/// serves the next.
constexpr int MappedFrom = 256 << 10;
constexpr int MemoryPools = 2;

/// The request that the worker on this thread serves, and how long it has held the handlers' turn.
thread_local FairTurns::Ticket serving = 0;
thread_local Clock::duration turnHeld{};
thread_local bool servingOutside = false;

double SecondsOf(Clock::time_point time)
{
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

Clock::duration Allowance(size_t bytes)
{
    const std::chrono::duration<double> moving(static_cast<double>(bytes) / SlowestLine);
    return std::min<Clock::duration>(RequestTime + std::chrono::duration_cast<Clock::duration>(moving),
                                     LongestExchange);
}

/// What a head tells before its request is read: the length of the body, or the status that refuses the request, and
/// the lines that the request is served without.
struct Head {
    size_t length = 0;
    int refusal = 0;
    /// Where each ignored line starts, and its length with its line break.
    std::vector<std::pair<size_t, size_t>> ignored;
    /// Tells the callers apart: a digest of the `Authorization`, 0 without one.
    size_t caller = 0;
};

/// Asks for an answer in pieces or compressed. Thousands of pieces of an answer, each of it whole, make it thousands of
/// times longer, and compressing a save takes seconds; the game asks for neither, so every answer goes whole and as
/// it is.
bool IsIgnored(std::string_view name)
{
    return EqualsIgnoreCase(name, "Range") || EqualsIgnoreCase(name, "Accept-Encoding");
}

Head HeadOf(std::string_view head, size_t largest)
{
    Head read;
    std::optional<std::int64_t> announced;
    for (size_t start = head.find("\r\n") + 2; start < head.size();) {
        const size_t end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end - start);
        const size_t lineStart = start;
        start = end + 2;
        const size_t colon = line.find(':');
        const std::string name = Trim(line.substr(0, colon));
        const std::string value = colon == line.npos ? "" : Trim(line.substr(colon + 1));
        // Only a length tells where a request ends before it is read.
        if (EqualsIgnoreCase(name, "Transfer-Encoding"))
            return {.refusal = 411};
        // A compressed body would have to be inflated to be checked, and a small one can inflate to gigabytes; the game
        // sends none.
        if (EqualsIgnoreCase(name, "Content-Encoding") && !value.empty() && !EqualsIgnoreCase(value, "identity"))
            return {.refusal = 415};
        if (IsIgnored(name))
            read.ignored.emplace_back(lineStart, line.size() + 2);
        if (EqualsIgnoreCase(name, "Authorization") && !value.empty())
            read.caller = std::max<size_t>(std::hash<std::string>()(value), 1);
        if (!EqualsIgnoreCase(name, "Content-Length"))
            continue;
        const auto length = std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })
                                ? TryParseInt64(value)
                                : std::nullopt;
        if (!length || (announced && *announced != *length))
            return {.refusal = 400};
        announced = length;
    }
    if (announced && static_cast<std::uint64_t>(*announced) > largest)
        return {.refusal = 413};
    read.length = static_cast<size_t>(announced.value_or(0));
    return read;
}

/// What a request or an answer of this many bytes counts against `HeldBytes`. A request counts twice, as the library
/// copies its body while it reads it.
size_t RequestCharge(size_t bytes)
{
    return bytes > FreelyHeld ? 2 * bytes : 0;
}

size_t AnswerCharge(size_t bytes)
{
    return bytes > FreelyHeld ? bytes : 0;
}

/// Frees a string's memory, which clearing it would keep.
void Release(std::string& bytes)
{
    std::string().swap(bytes);
}

void LogOutOfMemory(std::string_view where)
{
    // Unbuffered, so that it needs no memory.
    std::fprintf(stderr, "orvandel-server: out of memory %.*s; the request is answered 503\n",
                 static_cast<int>(where.size()), where.data());
}

const char* Reason(int status)
{
    switch (status) {
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    default: return "Bad Request";
    }
}

std::string Address(int socket, int (*get)(int, sockaddr*, socklen_t*), int& port)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    char text[INET6_ADDRSTRLEN] = "";
    if (get(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return "";
    const bool four = address.ss_family == AF_INET;
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
    inet_ntop(address.ss_family, four ? static_cast<const void*>(&v4->sin_addr) : &v6->sin6_addr, text, sizeof text);
    port = ntohs(four ? v4->sin_port : v6->sin6_port);
    return text;
}

/// A request that has arrived whole, which the library reads as from its connection, and the answer that it writes.
class Exchange final : public httplib::Stream {
public:
    Exchange(int socket, std::string request) : connection(socket), request(std::move(request)) {}

    bool is_readable() const override { return offset < request.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override
    {
        size = std::min(size, request.size() - offset);
        std::memcpy(bytes, request.data() + offset, size);
        offset += size;
        // The library keeps its own copy of what it has read.
        if (offset == request.size()) {
            Release(request);
            offset = 0;
        }
        return static_cast<ssize_t>(size);
    }
    ssize_t write(const char* bytes, size_t size) override
    {
        answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = Address(connection, getpeername, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip = Address(connection, getsockname, port);
    }
    int socket() const override { return connection; }

    std::string answer;

private:
    int connection;
    std::string request;
    size_t offset = 0;
};

/// One thread watches every connection and reads and writes them without waiting; a request goes to a worker only once
/// it has arrived whole, and its answer goes back to that thread to be sent.
///
/// Memory that runs out fails one request, which is answered 503, and the server goes on: no failed allocation leaves
/// the thread that watches the connections, and a worker's becomes its request's answer.
class Gate final : public httplib::Server {
public:
    Gate()
    {
        // The library names these in its answers.
        set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(RequestTime).count());
        set_keep_alive_max_count(MostRequestsPerConnection);
    }

    void Serve();
    /// Waits for the handlers' turn, which goes to the requests whose workers wait for it in the order of `turns`.
    void TakeTurn();
    void GiveTurn();

private:
    struct Connection {
        /// What has come of the next requests.
        std::string received;
        std::string answer;
        size_t sent = 0;
        /// What it counts against `HeldBytes`: its body while it comes and while it is served, then its answer.
        size_t held = 0;
        Clock::time_point deadline;
        /// Its place among the connections taken: of those with the same deadline, the oldest makes room first.
        std::uint64_t taken = 0;
        size_t requests = 0;
        /// A worker has its request.
        bool serving = false;
        bool bodyTimed = false;
        /// The connection ends once the answer is out.
        bool last = false;
        /// The answer is out and the connection ends; what still comes is dropped.
        bool draining = false;
    };
    struct Request {
        int socket;
        std::string bytes;
        bool last;
        /// The worker ran out of memory: the request is answered 503.
        bool failed = false;
        /// As `Head::caller`.
        size_t caller = 0;
        /// Its body is over `FreelyHeld`.
        bool big = false;
        FairTurns::Ticket ticket = 0;
    };

    void Accept(int listener, Clock::time_point now);
    void Receive(int socket, Connection& connection, Clock::time_point now);
    /// Hands the next request to a worker once it is whole, or refuses it.
    void Examine(int socket, Connection& connection, Clock::time_point now);
    void HandOver(int socket, Connection& connection, const Head& head, size_t whole);
    void Refuse(int socket, Connection& connection, int status, Clock::time_point now);
    void Send(int socket, Connection& connection, Clock::time_point now);
    void TakeAnswers(Clock::time_point now);
    void TakeAnswer(Request& answer, Clock::time_point now);
    /// Runs a step of one connection; when memory runs out in it, the connection's request is answered 503.
    template <class Step>
    void Guarded(int socket, std::string_view where, Step step);
    void Close(int socket);
    /// The connection nearest its deadline that no worker has, other than `spared`; -1 when there is none. With
    /// `holding`, only one that holds bytes against `HeldBytes`.
    int NearestDeadline(int spared, bool holding = false) const;
    /// Sets what a connection counts against `HeldBytes`.
    void Hold(Connection& connection, size_t bytes);
    /// Closes the connections that hold bytes, nearest their deadline first, until `asker` may hold `bytes`; false
    /// when even that leaves too little room.
    bool MakeRoom(int asker, const Connection& connection, size_t bytes);
    /// The request that a worker takes next: of a caller with fewer than `MostServedPerCaller` with workers, or of
    /// none, and of a small body or one of fewer than `MostBigServed` big ones with workers; of those, the one that
    /// `turns` chooses.
    std::deque<Request>::iterator NextRequest();
    void Work();
    void StopWorkers();

    std::map<int, Connection> connections;
    std::uint64_t taken = 0;
    /// What the connections hold against `HeldBytes`.
    size_t held = 0;
    std::mutex mutex;
    std::condition_variable wanted;
    std::deque<Request> requests;
    /// The callers of the requests that workers have, one entry a request, 0 for none.
    std::vector<size_t> callersServed;
    /// The requests of a big body that workers have.
    size_t bigServed = 0;
    /// The order of the requests that wait, for a worker and for the handlers' turn, and what each flow has cost.
    FairTurns turns;
    std::vector<FairTurns::Ticket> candidates;
    /// The handlers' turn: whether a worker has it, the requests whose workers wait for it, and the one it goes to
    /// next.
    bool turnTaken = false;
    std::vector<FairTurns::Ticket> turnWaiting;
    FairTurns::Ticket turnGranted = 0;
    std::condition_variable turnChanged;
    /// Each connection has one request at most with a worker, so these never need to grow.
    std::vector<Request> answers, done;
    std::vector<std::thread> workers;
    bool stopping = false;
    /// Workers write to it when they are done.
    int wake[2] = {-1, -1};
};

void Gate::Serve()
{
    const int listener = svr_sock_;
    // The library asks for a short queue of connections, which a burst of callers would overflow.
    if (listener < 0 || ::listen(listener, SOMAXCONN) != 0 || pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    fcntl(listener, F_SETFL, fcntl(listener, F_GETFL) | O_NONBLOCK);
    mallopt(M_MMAP_THRESHOLD, MappedFrom);
    mallopt(M_ARENA_MAX, MemoryPools);
    answers.reserve(MostConnections + 1);
    callersServed.reserve(Workers);
    candidates.reserve(MostConnections + 1);
    turnWaiting.reserve(Workers + 1);
    done.reserve(MostConnections + 1);
    std::vector<pollfd> watched;
    watched.reserve(MostConnections + 3);
    // Workers that outlived this would wait on what is gone.
    struct Stopper {
        Gate& gate;
        ~Stopper() { gate.StopWorkers(); }
    } stopper{*this};
    for (int i = 0; i < Workers; ++i)
        workers.emplace_back(&Gate::Work, this);

    for (;;) {
        try {
            auto now = Clock::now();
            auto next = now + RequestTime;
            watched.assign({{wake[0], POLLIN, 0}, {listener, POLLIN, 0}});
            for (const auto& [socket, connection] : connections) {
                if (connection.serving)
                    continue;
                watched.push_back({socket, static_cast<short>(connection.answer.empty() ? POLLIN : POLLOUT), 0});
                next = std::min(next, connection.deadline);
            }
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
            if (poll(watched.data(), watched.size(), static_cast<int>(std::max<std::int64_t>(wait, 0))) < 0 &&
                errno != EINTR)
                return;

            now = Clock::now();
            TakeAnswers(now);
            for (const pollfd& each : std::span(watched).subspan(2)) {
                const auto found = connections.find(each.fd);
                if (each.revents == 0 || found == connections.end() || found->second.serving)
                    continue;
                Connection& connection = found->second;
                if (connection.answer.empty())
                    Guarded(each.fd, "reading a request", [&] { Receive(each.fd, connection, now); });
                else
                    Guarded(each.fd, "sending an answer", [&] { Send(each.fd, connection, now); });
            }
            if (watched[1].revents != 0)
                Accept(listener, now);
            for (auto each = connections.begin(); each != connections.end();) {
                const int socket = each->first;
                const bool late = !each->second.serving && each->second.deadline <= now;
                ++each;
                if (late)
                    Close(socket);
            }
        } catch (const std::exception& error) {
            // Every connection's own step is guarded; this is the last resort.
            std::fprintf(stderr, "orvandel-server: %s\n", error.what());
        }
    }
}

template <class Step>
void Gate::Guarded(int socket, std::string_view where, Step step)
{
    try {
        step();
    } catch (const std::bad_alloc&) {
        LogOutOfMemory(where);
        const auto found = connections.find(socket);
        if (found == connections.end())
            return;
        Connection& connection = found->second;
        // A worker's request comes back with its answer.
        if (connection.serving)
            return;
        // Half an answer cannot be followed by another.
        if (connection.sent > 0)
            return Close(socket);
        Release(connection.received);
        Release(connection.answer);
        Hold(connection, 0);
        try {
            Refuse(socket, connection, 503, Clock::now());
        } catch (const std::bad_alloc&) {
            Close(socket);
        }
    }
}

void Gate::Accept(int listener, Clock::time_point now)
{
    for (;;) {
        const int socket = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            // Out of files: the connection nearest its end makes room for the next.
            if ((errno == EMFILE || errno == ENFILE) && NearestDeadline(-1) >= 0)
                Close(NearestDeadline(-1));
            return;
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        try {
            Connection& connection = connections[socket];
            connection.deadline = now + RequestTime;
            connection.taken = ++taken;
        } catch (const std::bad_alloc&) {
            LogOutOfMemory("taking a connection");
            close(socket);
            continue;
        }
        // One caller with many connections pushes out its own oldest, not everyone else.
        if (connections.size() > MostConnections) {
            const int nearest = NearestDeadline(socket);
            Close(nearest >= 0 ? nearest : socket);
        }
    }
}

int Gate::NearestDeadline(int spared, bool holding) const
{
    int nearest = -1;
    const Connection* found = nullptr;
    for (const auto& [socket, connection] : connections)
        if (!connection.serving && socket != spared && (!holding || connection.held > 0) &&
            (!found || std::tie(connection.deadline, connection.taken) < std::tie(found->deadline, found->taken))) {
            nearest = socket;
            found = &connection;
        }
    return nearest;
}

void Gate::Hold(Connection& connection, size_t bytes)
{
    held = held - connection.held + bytes;
    connection.held = bytes;
}

bool Gate::MakeRoom(int asker, const Connection& connection, size_t bytes)
{
    if (bytes == 0)
        return true;
    if (bytes > HeldBytes)
        return false;
    while (held - connection.held + bytes > HeldBytes) {
        const int nearest = NearestDeadline(asker, true);
        // What workers hold comes back with their answers.
        if (nearest < 0)
            return false;
        Close(nearest);
    }
    return true;
}

void Gate::Receive(int socket, Connection& connection, Clock::time_point now)
{
    char bytes[64 << 10];
    const ssize_t got = recv(socket, bytes, sizeof bytes, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got <= 0)
        return Close(socket);
    if (connection.draining)
        return;
    connection.received.append(bytes, static_cast<size_t>(got));
    Examine(socket, connection, now);
}

void Gate::Examine(int socket, Connection& connection, Clock::time_point now)
{
    std::string& received = connection.received;
    if (connection.serving || !connection.answer.empty() || connection.draining)
        return;
    // Some callers end a body with a line break that it does not count.
    while (received.starts_with("\r\n"))
        received.erase(0, 2);
    const size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == received.npos ? received.size() > LargestHead : headEnd + 4 > LargestHead)
        return Refuse(socket, connection, 431, now);
    if (headEnd == received.npos)
        return;
    const Head head = HeadOf(std::string_view(received).substr(0, headEnd + 2), payload_max_length_);
    if (head.refusal != 0)
        return Refuse(socket, connection, head.refusal, now);
    const size_t whole = headEnd + 4 + head.length;
    if (received.size() < whole) {
        // The deadline so far is the head's, and a big body gets its room before it comes.
        if (!std::exchange(connection.bodyTimed, true)) {
            connection.deadline += Allowance(head.length) - RequestTime;
            if (!MakeRoom(socket, connection, RequestCharge(whole)))
                return Refuse(socket, connection, 503, now);
            Hold(connection, RequestCharge(whole));
            received.reserve(whole);
        }
        return;
    }
    HandOver(socket, connection, head, whole);
}

void Gate::HandOver(int socket, Connection& connection, const Head& head, size_t whole)
{
    // The request goes as it came, without copying its body, and the next one's beginning stays.
    std::string next = connection.received.substr(whole);
    std::string bytes = std::exchange(connection.received, std::move(next));
    bytes.resize(whole);
    for (const auto& [start, length] : std::views::reverse(head.ignored))
        bytes.erase(start, length);
    if (connection.held == 0)
        Hold(connection, RequestCharge(whole));
    {
        // A caller's requests are of its account, whatever connections they come by; those that name none, of one flow.
        const std::scoped_lock lock(mutex);
        const FairTurns::Ticket ticket = turns.Join(head.caller, SecondsOf(Clock::now()));
        try {
            requests.push_back({.socket = socket,
                                .bytes = std::move(bytes),
                                .last = connection.requests + 1 >= MostRequestsPerConnection,
                                .caller = head.caller,
                                .big = head.length > FreelyHeld,
                                .ticket = ticket});
        } catch (...) {
            turns.Leave(ticket, 0);
            throw;
        }
    }
    ++connection.requests;
    connection.serving = true;
    wanted.notify_one();
}

void Gate::Refuse(int socket, Connection& connection, int status, Clock::time_point now)
{
    Release(connection.received);
    Hold(connection, 0);
    connection.answer =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, Reason(status));
    connection.last = true;
    connection.deadline = now + RequestTime;
    Send(socket, connection, now);
}

void Gate::Send(int socket, Connection& connection, Clock::time_point now)
{
    while (connection.sent < connection.answer.size()) {
        const ssize_t put = send(socket, connection.answer.data() + connection.sent,
                                 connection.answer.size() - connection.sent, MSG_NOSIGNAL);
        if (put < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (put <= 0)
            return Close(socket);
        connection.sent += static_cast<size_t>(put);
    }
    Release(connection.answer);
    connection.sent = 0;
    Hold(connection, 0);
    if (connection.last) {
        // Closing with unread bytes would make the system reset the connection, which can lose the answer before the
        // caller has read it.
        shutdown(socket, SHUT_WR);
        connection.draining = true;
        connection.deadline = now + LingerTime;
        return;
    }
    connection.deadline = now + RequestTime;
    connection.bodyTimed = false;
    Examine(socket, connection, now);
}

void Gate::TakeAnswers(Clock::time_point now)
{
    for (char bytes[256]; ::read(wake[0], bytes, sizeof bytes) > 0;) {
    }
    {
        const std::scoped_lock lock(mutex);
        done.swap(answers);
    }
    for (Request& answer : done)
        Guarded(answer.socket, "taking an answer", [&] { TakeAnswer(answer, now); });
    done.clear();
}

void Gate::TakeAnswer(Request& answer, Clock::time_point now)
{
    const auto found = connections.find(answer.socket);
    if (found == connections.end())
        return;
    Connection& connection = found->second;
    connection.serving = false;
    if (answer.failed)
        return Refuse(answer.socket, connection, 503, now);
    // An answer that finds no room is not kept: the connections nearest their deadline make room, and when even
    // that leaves too little, its caller may ask again later.
    if (!MakeRoom(answer.socket, connection, AnswerCharge(answer.bytes.size()))) {
        Release(answer.bytes);
        return Refuse(answer.socket, connection, 503, now);
    }
    Hold(connection, AnswerCharge(answer.bytes.size()));
    connection.answer = std::move(answer.bytes);
    connection.last = answer.last;
    connection.deadline = now + Allowance(connection.answer.size());
    Send(answer.socket, connection, now);
}

void Gate::Close(int socket)
{
    close(socket);
    const auto found = connections.find(socket);
    if (found == connections.end())
        return;
    Hold(found->second, 0);
    connections.erase(found);
}

std::deque<Gate::Request>::iterator Gate::NextRequest()
{
    // A caller's requests beyond the two served would only wait for the handlers' turn with a worker each, and big
    // bodies beyond two would hold it for long; of the others, `turns` chooses.
    candidates.clear();
    for (const Request& each : requests)
        if ((each.caller == 0 ||
             static_cast<size_t>(std::ranges::count(callersServed, each.caller)) < MostServedPerCaller) &&
            (!each.big || bigServed < MostBigServed))
            candidates.push_back(each.ticket);
    if (candidates.empty())
        return requests.end();
    const FairTurns::Ticket chosen = turns.Choose(candidates, SecondsOf(Clock::now()), FairTurns::Place::Workers);
    return std::ranges::find(requests, chosen, &Request::ticket);
}

void Gate::TakeTurn()
{
    std::unique_lock lock(mutex);
    // A request handled outside the workers counts with those that name no caller.
    if (serving == 0) {
        serving = turns.Join(0, SecondsOf(Clock::now()));
        servingOutside = true;
    }
    if (!std::exchange(turnTaken, true))
        return;
    turnWaiting.push_back(serving);
    turnChanged.wait(lock, [&] { return turnGranted == serving; });
    turnGranted = 0;
}

void Gate::GiveTurn()
{
    {
        const std::scoped_lock lock(mutex);
        if (std::exchange(servingOutside, false)) {
            turns.Leave(serving, std::chrono::duration<double>(turnHeld).count());
            serving = 0;
        }
        if (turnWaiting.empty()) {
            turnTaken = false;
            return;
        }
        turnGranted = turns.Choose(turnWaiting, SecondsOf(Clock::now()), FairTurns::Place::Handlers);
        std::erase(turnWaiting, turnGranted);
    }
    turnChanged.notify_all();
}

void Gate::Work()
{
    for (;;) {
        std::unique_lock lock(mutex);
        auto next = requests.end();
        wanted.wait(lock, [&] { return stopping || (next = NextRequest()) != requests.end(); });
        if (stopping)
            return;
        Request request = std::move(*next);
        requests.erase(next);
        callersServed.push_back(request.caller);
        bigServed += request.big;
        lock.unlock();

        bool callerCloses = false, served = false, failed = false;
        std::string answer;
        const auto started = Clock::now();
        serving = request.ticket;
        turnHeld = {};
        {
            Exchange exchange(request.socket, std::move(request.bytes));
            try {
                served = process_request(exchange, request.last, callerCloses, nullptr);
            } catch (const std::bad_alloc&) {
                failed = true;
            } catch (...) {
            }
            if (!failed)
                answer = std::move(exchange.answer);
        }
        if (failed)
            LogOutOfMemory("serving a request");
        // What the request cost: the handlers' turn, or its worker when it took no turn.
        const Clock::duration cost = turnHeld > Clock::duration{} ? turnHeld : Clock::now() - started;
        serving = 0;
        lock.lock();
        turns.Leave(request.ticket, std::chrono::duration<double>(cost).count());
        // This worker takes the caller's next request, if any, itself.
        callersServed.erase(std::ranges::find(callersServed, request.caller));
        bigServed -= request.big;
        answers.push_back({.socket = request.socket,
                           .bytes = std::move(answer),
                           .last = request.last || callerCloses || !served || failed,
                           .failed = failed});
        lock.unlock();
        const char byte = 0;
        [[maybe_unused]] const ssize_t woken = ::write(wake[1], &byte, 1);
    }
}

void Gate::StopWorkers()
{
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    wanted.notify_all();
    for (std::thread& worker : workers)
        worker.join();
    workers.clear();
}

} // namespace

HandlerTurn::HandlerTurn(httplib::Server& server) : server(server)
{
    dynamic_cast<Gate&>(server).TakeTurn();
    taken = Clock::now();
}

HandlerTurn::~HandlerTurn()
{
    turnHeld += Clock::now() - taken;
    dynamic_cast<Gate&>(server).GiveTurn();
}

std::unique_ptr<httplib::Server> NewHttpServer()
{
    return std::make_unique<Gate>();
}

void Serve(httplib::Server& server)
{
    dynamic_cast<Gate&>(server).Serve();
}
