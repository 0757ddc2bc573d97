/*
 * Works out the folders from the running executable and the environment. The program and project
 * folders are computed once and kept, while the data folder can be replaced at run time.
 */
#include "engine/base/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string dataFolder;

fs::path UserDataHome()
{
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return xdg;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

} // namespace

const std::string& ProgramFolder()
{
    static const std::string folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const std::string& ProjectFolder()
{
    static const std::string folder = fs::weakly_canonical(fs::path(ProgramFolder()) / PROJECT_FROM_BIN);
    return folder;
}

std::string GeneratedAssetsFolder()
{
    // A sibling of the program's folder: a program in /x/build/bin gives /x/build/assets.
    return fs::path(ProgramFolder()).parent_path() / "assets";
}

std::string DataFolder()
{
    if (dataFolder.empty())
        dataFolder = UserDataHome() / "orvandel";
    // A folder that cannot be made shows as a failed write later, which callers handle.
    std::error_code ignored;
    // Runs on each call, so a folder deleted meanwhile is made again.
    fs::create_directories(dataFolder, ignored);
    return dataFolder;
}

void SetDataFolder(std::string folder)
{
    // An empty string brings back the default at the next DataFolder call.
    dataFolder = std::move(folder);
}

} // namespace engine
