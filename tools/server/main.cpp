#include <csignal>
#include <optional>
#include <sys/stat.h>

#include "engine/base/Folders.h"
#include "engine/data/Format.h"
#include "topics/Topics.h"

namespace {

constexpr int UsualPort = 47600;
constexpr char Usage[] = "usage: orvandel-server [--data FOLDER] [--port N] [--session-seconds N]\n"
                         "       orvandel-server [--data FOLDER] analytics\n";

} // namespace

int main(int count, char** arguments)
try {
    // Without a port of its own the server takes the usual one, or any free one when that is busy.
    std::optional<int> port;
    int sessionSeconds = 6 * 3600;
    bool listAnalytics = false;
    for (int i = 1; i < count; i += 2) {
        if (std::string_view(arguments[i]) == "analytics") {
            listAnalytics = true;
            --i;
            continue;
        }
        const std::string_view option = arguments[i], value = i + 1 < count ? arguments[i + 1] : "";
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

    umask(S_IRWXG | S_IRWXO);
    if (listAnalytics) {
        // Reads the stored events of a server that may be running; one JSON object a line.
        Database database(engine::DataFolder() + "/server.db");
        AddAnalyticsTable(database);
        for (const engine::Json& record : AnalyticsRecords(database))
            std::printf("%s\n", record.Dump().c_str());
        return 0;
    }
    std::signal(SIGPIPE, SIG_IGN);
    Service service(engine::DataFolder(), std::chrono::seconds(sessionSeconds));
    for (const auto addTopic : {AddLogin, AddState, AddContent, AddLevelTests, AddShop, AddAnalytics})
        addTopic(service);

    // Whoever started the server waits for this line.
    std::printf("http://127.0.0.1:%d/\n", port ? service.Bind(*port) : service.Bind(UsualPort, true));
    std::fflush(stdout);
    service.Run();
} catch (const std::exception& error) {
    std::fprintf(stderr, "orvandel-server: %s\n", error.what());
    return 1;
}
