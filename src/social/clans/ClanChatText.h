#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

struct ClanChatMsgCommon;
struct ClanChatMsgRequestLife;

/// The text form of a clan chat message: entries joined by "@@", each a key, "@;" and a value. There is no escaping,
/// so whatever the game writes into a value has both separators taken out first.
namespace ClanChatText {

inline constexpr char TypeCommon[] = "0";
inline constexpr char TypeRequestLife[] = "1";

/// The entries by key. A piece without "@;" is skipped, and a repeated key keeps its first value.
std::map<std::string, std::string> Parse(std::string_view text);
/// The value with every "@@" and "@;" removed, so that it cannot end its entry or forge another.
std::string Clean(std::string_view value);
/// The game's own request for `request` lives, none received yet.
std::string RequestLife(const std::string& userTag, const std::string& nick, int request);

/// None without a "type" entry.
std::optional<std::string> TypeOf(const std::map<std::string, std::string>& entries);
ClanChatMsgRequestLife ToRequestLife(const std::map<std::string, std::string>& entries, const std::string& timestamp);
ClanChatMsgCommon ToCommon(const std::map<std::string, std::string>& entries);

} // namespace ClanChatText
