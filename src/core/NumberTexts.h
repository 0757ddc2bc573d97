#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// How the game writes an amount that a player reads (coins, prices, scores, counts), on every screen: its digits in
/// groups of three parted by a no-break space ("1 500"), as `engine::TextBlock::SetNumber` shows them too. Numbers
/// that name something rather than count it (levels, ranks, ids, years, times) are written plainly.
namespace NumberTexts {

/// "1 500", "-20", "0".
std::string Amount(std::int64_t value);
/// An amount that is already written, such as one that a server sent as text: grouped when it is a whole number,
/// kept as it came otherwise ("2500" becomes "2 500", "1h" stays).
std::string Amount(std::string_view amount);

} // namespace NumberTexts
