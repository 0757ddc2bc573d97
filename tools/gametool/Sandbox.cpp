#include "gametool/Sandbox.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/Random.h"
#include "engine/net/Network.h"
#include "gametool/Arguments.h"
#include "gametool/Failure.h"

namespace gametool {
namespace {

using namespace engine;

constexpr const char* ClockFile = "/gametool-clock";

int runSeed = 0;

std::string MakeTemporaryFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "gametool-XXXXXX";
    if (!mkdtemp(path.data()))
        throw Failure("cannot make the folder {}", path);
    return path;
}

} // namespace

Sandbox::Sandbox(const std::optional<std::string>& dataFolder, int seed)
    : folder(dataFolder ? *dataFolder : MakeTemporaryFolder()), temporary(!dataFolder)
{
    SetDataFolder(folder);
    Random::Seed(runSeed = seed);
    const auto left = TryParseNumber(Files::Read(folder + ClockFile).value_or(""));
    Network::SetLoopbackOnly(true);
    Clock::UseVirtual(left ? DateTime::FromUnixSeconds(std::llround(*left)) : DateTime(2025, 6, 2, 12));
}

Sandbox::~Sandbox()
{
    Application::Finish();
    const FileResult result = temporary
                                  ? Files::DeleteFolder(folder)
                                  : Files::Write(folder + ClockFile, std::to_string(Clock::UtcNow().UnixSeconds() + 1));
    if (!result)
        ReportError(result.error);
}

int Sandbox::Seed()
{
    return runSeed;
}

} // namespace gametool
