#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Json;
}

namespace KelpGamesBackOfficeSDK {

class CustomParams;

/// The names of the back-office kit's calls; the first two are also events of the phone's analytics service.
struct MethodNames {
    static constexpr char AppOpen[] = "appOpen";
    static constexpr char Purchase[] = "purchase";
    static constexpr char SetGameUserId[] = "setGameUserId";
    static constexpr char SendEvent[] = "sendEvent";
};

/// The way out for back-office events. An event and its parameters become one record, posted through the game
/// server; one that the server does not take waits in the analytics facade's queue. Most events also go to the
/// phone's own analytics service. It keeps no state, and never lets a failure reach its caller.
class KelpGamesBackOffice {
public:
    /// Sends the event if this build uploads analytics; a test-server event always goes.
    static void SendEvent(const std::string& eventName, std::shared_ptr<CustomParams> paras, bool testServer);
    /// Sends whatever the build says. An event without parameters only reaches the phone's service.
    static void SendEventForce(const std::string& eventName, std::shared_ptr<CustomParams> paras, bool testServer);

    /// The record that goes to the server.
    static engine::Json MakeRecord(const std::string& eventName, const CustomParams& paras);

    static void AppOpen(const std::optional<std::string>& appId, const std::optional<std::string>& gameUserId = {});
    static void ServiceLevelStart(const std::optional<std::string>& levelId);
    static void ServiceLevelComplete(const std::optional<std::string>& levelId, const std::string& completion,
                                     const std::string& exit);
    static void Purchase(double price, const std::optional<std::string>& currency,
                         const std::optional<std::string>& productId);
    /// Tells the phone's service who plays, and logs it in.
    static void GameUserTag(const std::optional<std::string>& userTag);
};

} // namespace KelpGamesBackOfficeSDK
