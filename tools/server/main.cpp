/*
 * Runs the server, or works on its database directly and exits when the command line holds `mail`
 * or `analytics`. Arguments are read from left to right, so `--data` must stand before `mail`,
 * which takes the rest of the line for itself; options after `analytics` still count. The server
 * is built, given its topics, bound and only then run. The exit status is 2 for unusable arguments
 * and 1 for work that failed.
 */
#include <csignal>
#include <optional>
#include <sys/stat.h>

#include "engine/base/Folders.h"
#include "engine/data/Format.h"
#include "topics/Topics.h"

namespace {

constexpr int UsualPort = 47600;
constexpr char Usage[] = "usage: orvandel-server [--data FOLDER] [--port N] [--session-seconds N]\n"
                         "       orvandel-server [--data FOLDER] analytics\n"
                         "       orvandel-server [--data FOLDER] mail USERTAG SUBJECT BODY [TYPE=AMOUNT ...]\n";

/// The game's own mail, put into a player's mailbox on this machine: "Coins=100 UnlimitedLives=3600".
int AdminMail(int count, char** arguments)
{
    if (count < 3)
        return std::fputs(Usage, stderr), 2;
    std::vector<std::pair<std::string, std::string>> attachments;
    for (int i = 3; i < count; ++i) {
        const std::string_view goods = arguments[i];
        const size_t equals = goods.find('=');
        // For "Coins=100" `equals` is 5 and the amount 100. "Coins" alone has no amount, and "=5"
        // has an empty name, so both are refused below.
        const auto amount = equals == goods.npos ? std::nullopt : engine::TryParseInt64(goods.substr(equals + 1));
        const bool named = equals > 0 && std::ranges::all_of(goods.substr(0, equals), [](char c) {
                               return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                           });
        if (!amount || *amount < 0 || !named)
            return std::fprintf(stderr, "orvandel-server: %s is not TYPE=AMOUNT\n", arguments[i]), 2;
        attachments.emplace_back(goods.substr(0, equals), std::to_string(*amount));
    }
    // Opened only once every attachment has been read, so that a mistyped one leaves no mail
    // behind.
    Database database(engine::DataFolder() + "/server.db");
    const std::string failure = PutAdminMail(database, arguments[0], arguments[1], arguments[2], attachments);
    if (!failure.empty())
        return std::fprintf(stderr, "orvandel-server: %s\n", failure.c_str()), 1;
    return 0;
}

} // namespace

int main(int count, char** arguments)
try {
    // Without a port of its own the server takes the usual one, or any free one when that is busy.
    std::optional<int> port;
    int sessionSeconds = 6 * 3600;
    bool listAnalytics = false;
    for (int i = 1; i < count; i += 2) {
        if (std::string_view(arguments[i]) == "mail") {
            umask(S_IRWXG | S_IRWXO);
            return AdminMail(count - i - 1, arguments + i + 1);
        }
        if (std::string_view(arguments[i]) == "analytics") {
            listAnalytics = true;
            // This word takes no value: stepping back makes the loop's `i += 2` land on the very
            // next argument.
            --i;
            continue;
        }
        const std::string_view option = arguments[i], value = i + 1 < count ? arguments[i + 1] : "";
        // Text that is no number becomes -1, which both numeric options refuse, while 0 passes.
        const int number = engine::TryParseInt(value).value_or(-1);
        if (option == "--data" && !value.empty())
            engine::SetDataFolder(std::string(value));
        else if (option == "--port" && number >= 0)
            port = number;
        else if (option == "--session-seconds" && number >= 0)
            sessionSeconds = number;
        else
            return std::fputs(Usage, stderr), 2;
    }

    // Set before the database is opened, so that files created from here on are closed to the
    // group and to others.
    umask(S_IRWXG | S_IRWXO);
    if (listAnalytics) {
        // Reads the stored events of a server that may be running; one JSON object a line.
        Database database(engine::DataFolder() + "/server.db");
        // In a fresh data folder the table does not exist yet; with it made, the listing is empty
        // instead of failing.
        AddAnalyticsTable(database);
        for (const engine::Json& record : AnalyticsRecords(database))
            std::printf("%s\n", record.Dump().c_str());
        return 0;
    }
    // Writing to a connection that the other side has closed would otherwise end the whole
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    Service service(engine::DataFolder(), std::chrono::seconds(sessionSeconds));
    for (const auto addTopic : {AddLogin, AddState, AddContent, AddLevelTests, AddShop, AddAnalytics, AddSocial,
                                AddTournaments, AddClanChat, AddMails, AddInvite, AddAvatars, AddEvents})
        addTopic(service);

    // Whoever started the server waits for this line.
    port ? service.Bind(*port) : service.Bind(UsualPort, true);
    std::printf("%s\n", service.Address().c_str());
    // Output to a pipe is buffered, so without the flush the address could stay unseen while the
    // server runs.
    std::fflush(stdout);
    service.Run();
} catch (const std::exception& error) {
    std::fprintf(stderr, "orvandel-server: %s\n", error.what());
    return 1;
}
