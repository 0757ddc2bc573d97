#include <memory>

#include "content/ResourceManager.h"
#include "engine/net/Network.h"
#include "engine/scene/Scenes.h"
#include "game/PersistentManagers.h"
#include "game/SceneLoader.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/Failure.h"
#include "gametool/LocalServer.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Script.h"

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
    if (SceneLoader::HasInstance())
        throw Failure("the game has started already");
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
    if (!ownServer)
        ownServer = std::make_unique<LocalServer>();
    value == "down" ? ownServer->Stop() : ownServer->Restart();
}

void SwitchDebugMode(Arguments& arguments)
{
    const std::string value = arguments.Word();
    if (value != "on" && value != "off")
        throw Failure("debug is on or off, not '{}'", value);
    ResourceManager::GetGeneralSettings()->_debugMode = value == "on";
}

const Registered<ScriptCommand> commands{
    {"debug", "on|off", "Switches the build's debug mode, which shows test buttons such as a level's Win.",
     SwitchDebugMode},
    {"game", "[--server URL | --offline]",
     "Starts the whole game from its splash screen: with a local server of its own, with that one, or without a "
     "network.",
     StartGame},
    {"server", "up|down",
     "Stops the game's own server, or brings it back on its port having forgotten every session. Before `game`, "
     "the game then starts with that server.",
     SwitchServer},
};

} // namespace
} // namespace gametool
