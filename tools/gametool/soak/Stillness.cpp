#include "gametool/soak/Stillness.h"

#include <algorithm>
#include <functional>

namespace gametool {

bool Stillness::Sample(double time, const std::string& print)
{
    const auto [place, added] = seen.try_emplace(std::hash<std::string>{}(print), time);
    const bool fresh = added || !started || time - place->second > seconds;
    place->second = time;
    if (fresh) {
        if (started)
            longest = std::max(longest, time - movedAt);
        movedAt = time;
    }
    started = true;
    lastSample = time;
    // Pictures of more than the span ago can go: each counts as new again.
    if (seen.size() > 4096)
        std::erase_if(seen, [&](const auto& entry) { return time - entry.second > seconds; });
    return time - movedAt >= seconds;
}

} // namespace gametool
