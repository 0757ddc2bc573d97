#pragma once

#include <optional>
#include <string>

namespace gametool {

/// The surroundings of one run: a data folder, a virtual clock and a seed. The game is quit when it goes.
class Sandbox {
public:
    /// Without a folder it makes a temporary one, and removes it again. With one, the clock goes on from where the
    /// last run in that folder left it.
    Sandbox(const std::optional<std::string>& dataFolder, int seed);
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

    /// The seed that the run was given.
    static int Seed();

private:
    std::string folder;
    bool temporary;
};

} // namespace gametool
