/*
 * Queues names until `Take` empties the queue, holding at most `Capacity`.
 */
#include "engine/audio/PlayedSounds.h"

namespace engine {
namespace {

constexpr size_t Capacity = 1000;

std::deque<std::string> names;

} // namespace

std::vector<std::string> PlayedSounds::Take()
{
    const std::deque<std::string> taken = std::exchange(names, {});
    return {taken.begin(), taken.end()};
}

void PlayedSounds::Add(const std::string& name)
{
    // Without calls to `Take`, the oldest name makes room.
    if (names.size() == Capacity)
        names.pop_front();
    names.push_back(name);
}

} // namespace engine
