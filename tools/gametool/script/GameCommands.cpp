/*
 * Starts the whole game from a script, steers the local server behind it, posts system mail and
 * switches debug mode; a condition tells whether the server's time is reliable. The commands share
 * `ownServer`, which stays empty until a `game` without options, or a `server` line, makes one.
 * `mailbox` needs that server and a player with a user tag, so a script runs `game`, waits for the
 * login and only then sends mail.
 */
#include <memory>

#include "content/ResourceManager.h"
#include "engine/data/Format.h"
#include "engine/net/Network.h"
#include "engine/scene/Scenes.h"
#include "game/PersistentManagers.h"
#include "game/SceneLoader.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/Failure.h"
#include "gametool/LocalServer.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Script.h"
#include "server/GameServer.h"

namespace gametool {
namespace {

using namespace engine;

/// The server of a run that started the game without naming one. It keeps its accounts in the data folder, so that
/// the next run with that folder finds them again.
std::unique_ptr<LocalServer> ownServer;

void StartGame(Arguments& arguments)
{
    const bool offline = arguments.Flag("offline");
    const std::optional<std::string> server = arguments.Option("server");
    if (offline && server)
        throw Failure("--offline and --server exclude each other");
    // Both refusals come before the network or a server is touched, so a second `game` line leaves
    // the running game as it was.
    if (SceneLoader::HasInstance())
        throw Failure("the game has started already");
    // With neither option, a server that an earlier `server` line made is kept in its present
    // state: after `server down` the game starts against a stopped server.
    if (offline)
        Network::SetReachable(false);
    else if (server)
        LocalServer::Use(*server);
    else if (!ownServer)
        ownServer = std::make_unique<LocalServer>();
    CreateStartUpManagers();
    Scenes::Load(SceneLoader::SplashFile);
    Step();
}

/// Stops or restarts the run's own server, on the same port; before `game` it makes the one that the game will use.
void SwitchServer(Arguments& arguments)
{
    const std::string value = arguments.Word();
    if (value != "up" && value != "down")
        throw Failure("the server is up or down, not '{}'", value);
    // Even `down` makes the server first. That fills `ownServer`, so a later `game` does not make
    // a fresh, running one.
    if (!ownServer)
        ownServer = std::make_unique<LocalServer>();
    value == "down" ? ownServer->Stop() : ownServer->Restart();
}

/// Puts the game's own mail into the player's mailbox on the run's own server: "mailbox Coins=100 PastryBag=2".
void PutSystemMail(Arguments& arguments)
{
    if (!ownServer)
        throw Failure("mails go to the game's own server, which this run has not started");
    const std::string player = GameServer::Instance().GetUserTag();
    if (player.empty())
        throw Failure("the player has not logged in yet");
    // All attachments are gathered before the server is called, so one malformed word ends the
    // command with no mail sent.
    std::vector<std::pair<std::string, int>> attachments;
    for (const std::string& goods : arguments.Rest()) {
        // Coins=100 splits at the first '=' into the type Coins and the amount 100. A word without
        // '=' must be sorted out before the parsing: npos + 1 wraps to 0, so a bare 100 would be
        // parsed whole and pass as an amount.
        const size_t equals = goods.find('=');
        const std::optional<int> amount =
            equals == std::string::npos ? std::nullopt : TryParseInt(std::string_view(goods).substr(equals + 1));
        if (!amount)
            throw Failure("'{}' is not TYPE=AMOUNT", goods);
        attachments.emplace_back(goods.substr(0, equals), *amount);
    }
    if (attachments.empty())
        throw Failure("a mail needs at least one TYPE=AMOUNT");
    if (!ownServer->PutAdminMail(player, "A gift", "From the bakery", attachments))
        throw Failure("the server refused the mail");
}

void SwitchDebugMode(Arguments& arguments)
{
    const std::string value = arguments.Word();
    if (value != "on" && value != "off")
        throw Failure("debug is on or off, not '{}'", value);
    ResourceManager::GetGeneralSettings()->_debugMode = value == "on";
}

// Holds for the status Reliable alone. The status name goes into `seen` whatever the answer, so
// that a failed check can tell what it found instead.
bool TrustsServerClock(Arguments&, std::string& seen)
{
    const GameServerTimerResult time = GameServer::Instance().GetServerTime();
    seen = EnumName(time.status);
    return time.status == GameServerTimerStatus::Reliable;
}

// RunCommand finds these entries by name. The handlers do their own parsing and never read the
// usage text, so a changed option has to be changed in both places.
const Registered<ScriptCommand> commands{
    {"debug", "on|off", "Switches the build's debug mode, which shows test buttons such as a level's Win.",
     SwitchDebugMode},
    {"game", "[--server URL | --offline]",
     "Starts the whole game from its splash screen: with a local server of its own, with that one, or without a "
     "network.",
     StartGame},
    {"mailbox", "TYPE=AMOUNT ...",
     "Puts a mail of the game with these attachments, such as Coins=100 or UnlimitedLives=3600, into the player's "
     "mailbox on the game's own server.",
     PutSystemMail},
    {"server", "up|down",
     "Stops the game's own server, or brings it back on its port having forgotten every session. Before `game`, "
     "the game then starts with that server.",
     SwitchServer},
};
const Registered<Condition> conditions{
    {"server-clock", "",
     "The game goes by the game server's clock, which it trusts for a while after each time that the server told it.",
     TrustsServerClock},
};

} // namespace
} // namespace gametool
