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
#include <map>
#include <netinet/tcp.h>
#include <poll.h>
#include <span>
#include <thread>
#include <tuple>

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

Clock::duration Allowance(size_t bytes)
{
    const std::chrono::duration<double> moving(static_cast<double>(bytes) / SlowestLine);
    return std::min<Clock::duration>(RequestTime + std::chrono::duration_cast<Clock::duration>(moving),
                                     LongestExchange);
}

/// The length of the body that a head announces, or the status that refuses the request.
struct Body {
    size_t length = 0;
    int refusal = 0;
};

Body BodyOf(std::string_view head, size_t largest)
{
    std::optional<std::int64_t> announced;
    for (size_t start = head.find("\r\n") + 2; start < head.size();) {
        const size_t end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end - start);
        start = end + 2;
        const size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        const std::string value = colon == line.npos ? "" : Trim(line.substr(colon + 1));
        // Only a length tells where a request ends before it is read.
        if (EqualsIgnoreCase(name, "Transfer-Encoding"))
            return {.refusal = 411};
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
    return {.length = static_cast<size_t>(announced.value_or(0))};
}

const char* Reason(int status)
{
    switch (status) {
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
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
class Gate final : public httplib::Server {
public:
    Gate()
    {
        // The library names these in its answers.
        set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(RequestTime).count());
        set_keep_alive_max_count(MostRequestsPerConnection);
    }

    void Serve();

private:
    struct Connection {
        /// What has come of the next requests.
        std::string received;
        std::string answer;
        size_t sent = 0;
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
    };

    void Accept(int listener, Clock::time_point now);
    void Receive(int socket, Connection& connection, Clock::time_point now);
    /// Hands the next request to a worker once it is whole, or refuses it.
    void Examine(int socket, Connection& connection, Clock::time_point now);
    void Refuse(int socket, Connection& connection, int status, Clock::time_point now);
    void Send(int socket, Connection& connection, Clock::time_point now);
    void TakeAnswers(Clock::time_point now);
    void Close(int socket);
    /// The connection nearest its deadline that no worker has, other than `spared`; -1 when there is none.
    int NearestDeadline(int spared) const;
    void Work();

    std::map<int, Connection> connections;
    std::uint64_t taken = 0;
    std::mutex mutex;
    std::condition_variable wanted;
    std::deque<Request> requests;
    std::vector<Request> answers;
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
    for (int i = 0; i < Workers; ++i)
        std::thread(&Gate::Work, this).detach();

    std::vector<pollfd> watched;
    for (;;) {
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
            if (found->second.answer.empty())
                Receive(each.fd, found->second, now);
            else
                Send(each.fd, found->second, now);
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
        Connection& connection = connections[socket];
        connection.deadline = now + RequestTime;
        connection.taken = ++taken;
        // One caller with many connections pushes out its own oldest, not everyone else.
        if (connections.size() > MostConnections) {
            const int nearest = NearestDeadline(socket);
            Close(nearest >= 0 ? nearest : socket);
        }
    }
}

int Gate::NearestDeadline(int spared) const
{
    int nearest = -1;
    const Connection* found = nullptr;
    for (const auto& [socket, connection] : connections)
        if (!connection.serving && socket != spared &&
            (!found || std::tie(connection.deadline, connection.taken) < std::tie(found->deadline, found->taken))) {
            nearest = socket;
            found = &connection;
        }
    return nearest;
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
    const Body body = BodyOf(std::string_view(received).substr(0, headEnd + 2), payload_max_length_);
    if (body.refusal != 0)
        return Refuse(socket, connection, body.refusal, now);
    const size_t whole = headEnd + 4 + body.length;
    if (received.size() < whole) {
        // The deadline so far is the head's.
        if (!std::exchange(connection.bodyTimed, true))
            connection.deadline += Allowance(body.length) - RequestTime;
        return;
    }

    connection.serving = true;
    {
        const std::scoped_lock lock(mutex);
        requests.push_back({socket, received.substr(0, whole), ++connection.requests >= MostRequestsPerConnection});
    }
    received.erase(0, whole);
    wanted.notify_one();
}

void Gate::Refuse(int socket, Connection& connection, int status, Clock::time_point now)
{
    connection.received.clear();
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
    connection.answer.clear();
    connection.sent = 0;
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
    std::vector<Request> done;
    {
        const std::scoped_lock lock(mutex);
        done.swap(answers);
    }
    for (Request& answer : done) {
        Connection& connection = connections.at(answer.socket);
        connection.serving = false;
        connection.answer = std::move(answer.bytes);
        connection.last = answer.last;
        connection.deadline = now + Allowance(connection.answer.size());
        Send(answer.socket, connection, now);
    }
}

void Gate::Close(int socket)
{
    close(socket);
    connections.erase(socket);
}

void Gate::Work()
{
    for (;;) {
        std::unique_lock lock(mutex);
        wanted.wait(lock, [&] { return !requests.empty(); });
        Request request = std::move(requests.front());
        requests.pop_front();
        lock.unlock();

        Exchange exchange(request.socket, std::move(request.bytes));
        bool callerCloses = false, served = false;
        try {
            served = process_request(exchange, request.last, callerCloses, nullptr);
        } catch (...) {
        }
        lock.lock();
        answers.push_back({request.socket, std::move(exchange.answer), request.last || callerCloses || !served});
        lock.unlock();
        const char byte = 0;
        [[maybe_unused]] const ssize_t woken = ::write(wake[1], &byte, 1);
    }
}

} // namespace

std::unique_ptr<httplib::Server> NewHttpServer()
{
    return std::make_unique<Gate>();
}

void Serve(httplib::Server& server)
{
    dynamic_cast<Gate&>(server).Serve();
}
