// pack-bundle FOLDER BUNDLE: packs every file below a folder into a content bundle.

#include "engine/data/Files.h"
#include "engine/data/Zip.h"

using engine::Files;

namespace {

// Reads every file into memory before anything is written, so an unreadable file ends the run
// without touching the bundle. Entries are keyed by the path below the folder, without the
// folder's own name.
void Pack(const std::string& folder, const std::string& bundle)
{
    if (!Files::FolderExists(folder))
        throw std::runtime_error(folder + " is not a folder");
    engine::ZipEntries entries;
    for (const std::string& path : Files::List(folder, true)) {
        auto contents = Files::Read(folder + "/" + path);
        if (!contents)
            throw std::runtime_error(fmt::format("Cannot read {}/{}", folder, path));
        entries[path] = std::move(*contents);
    }
    Files::Write(bundle, engine::WriteZip(entries)).OrThrow();
}

} // namespace

int main(int count, char** arguments)
{
    try {
        // The count includes the program name, so two real arguments make three. Every failure is
        // printed to stderr and gives exit code 1.
        if (count != 3)
            throw std::invalid_argument("Usage: pack-bundle FOLDER BUNDLE");
        Pack(arguments[1], arguments[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
