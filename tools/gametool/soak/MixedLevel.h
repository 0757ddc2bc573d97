#pragma once

#include <string>
#include <vector>

namespace gametool {

/// A level file, different for each seed, that mixes three or more kinds of element with special chips: on belts,
/// under honey, above portals and beside walls. It keeps the rules that levels keep (creatures come out of holes,
/// maps lie under grass, lamps have collectors, belts are closed loops, portals come in pairs, at least three colours),
/// and each goal asks for no more than its elements can give.
std::string MixedLevel(int seed);

/// The kinds of element that the level of that seed mixes, as "belt", "honey", ...
std::vector<std::string> MixedLevelKinds(int seed);

} // namespace gametool
