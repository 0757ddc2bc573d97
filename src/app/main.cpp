/*
 * Reads the command line, chooses the advertising mode and hands Application a start routine that
 * checks the settings, creates the managers and loads the splash scene.
 */
#include "engine/app/Application.h"
#include "engine/scene/Scenes.h"
#include "game/PersistentManagers.h"
#include "game/SceneLoader.h"
#include "game/startup/StartUpSettings.h"
#include "platform/DesktopAdvertising.h"
#include "server/ConstantsNetwork.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr char Usage[] = "usage: orvandel [--server URL] [--ads Ready|NeverReady|ReadyLater|Interrupted|Failed]\n";

} // namespace

int main(int count, char** arguments)
{
    std::string server;
    // A player's desktop has videos to watch; tests and tools choose their own.
    auto ads = platform::AdvertisingMode::Ready;
    for (int i = 1; i < count; ++i) {
        const std::string_view option = arguments[i];
        // An option counts only with a value after it, which ++i consumes. A last "--server", an
        // unknown option or an unknown mode falls through to the usage text and status 2.
        if (option == "--server" && i + 1 < count)
            server = arguments[++i];
        else if (const auto mode = option == "--ads" && i + 1 < count
                                       ? engine::ParseEnum<platform::AdvertisingMode>(arguments[++i])
                                       : std::nullopt)
            ads = *mode;
        else
            return std::fputs(Usage, stderr), 2;
    }
    platform::Advertising::Use<platform::DesktopAdvertising>().mode = ads;
    // A start that throws ends the game with status 1 and says why.
    return engine::Application::Run("Orvandel Match", [server] {
        RequireStartUpSettings();
        // The server is chosen before the managers and the first scene are made, so their creation
        // already finds it set.
        if (!server.empty())
            ConstantsNetwork::UseServer(server);
        CreateStartUpManagers();
        engine::Scenes::Load(SceneLoader::SplashFile);
    });
}
