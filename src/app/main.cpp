#include "engine/app/Application.h"
#include "engine/scene/Scenes.h"
#include "game/PersistentManagers.h"
#include "game/SceneLoader.h"
#include "server/ConstantsNetwork.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr char Usage[] = "usage: orvandel [--server URL]\n";

} // namespace

int main(int count, char** arguments)
{
    std::string server;
    for (int i = 1; i < count; ++i) {
        const std::string_view option = arguments[i];
        if (option == "--server" && i + 1 < count)
            server = arguments[++i];
        else
            return std::fputs(Usage, stderr), 2;
    }
    return engine::Application::Run("Orvandel Match", [server] {
        if (!server.empty())
            ConstantsNetwork::UseServer(server);
        CreateStartUpManagers();
        engine::Scenes::Load(SceneLoader::SplashFile);
    });
}
