#pragma once

#include <string>
#include <vector>

namespace engine {

/// The names of the latest clips that were started audibly, with or without a device. Tests listen here.
class PlayedSounds {
public:
    /// Oldest first, since the last call.
    static std::vector<std::string> Take();
    static void Add(const std::string& name);
};

} // namespace engine
