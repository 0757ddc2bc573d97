/*
 * Reads and writes chat messages as text, with "@@" between entries and "@;" between a key and its
 * value. Parse makes a map of the text, TypeOf tells the kind of message, and ToRequestLife or
 * ToCommon copies the map into a record. RequestLife goes the other way.
 */
#include "social/clans/ClanChatText.h"

#include "social/records/SocialRecords.h"

namespace {

constexpr std::string_view EntrySeparator = "@@";
constexpr std::string_view ValueSeparator = "@;";

// A missing key reads as empty text, so the records built below accept incomplete messages.
std::string Value(const std::map<std::string, std::string>& entries, const std::string& key)
{
    const auto found = entries.find(key);
    return found == entries.end() ? std::string() : found->second;
}

} // namespace

namespace ClanChatText {

std::map<std::string, std::string> Parse(std::string_view text)
{
    std::map<std::string, std::string> entries;
    // The added separator closes the last entry, so the tail needs no case of its own:
    // "a@;1@@b@;2" yields "a@;1" and "b@;2". Empty text yields one empty piece, which is skipped.
    const std::string whole = std::string(text) + std::string(EntrySeparator);
    size_t start = 0;
    for (size_t end = whole.find(EntrySeparator); end != std::string::npos;
         start = end + EntrySeparator.size(), end = whole.find(EntrySeparator, start)) {
        const std::string_view piece = std::string_view(whole).substr(start, end - start);
        const size_t split = piece.find(ValueSeparator);
        if (split == std::string_view::npos)
            continue;
        std::string_view value = piece.substr(split + ValueSeparator.size());
        // A value holding a second "@;" keeps only its part before it.
        value = value.substr(0, value.find(ValueSeparator));
        // emplace keeps the first value of a repeated key: "a@;1@@a@;2" gives 1.
        entries.emplace(std::string(piece.substr(0, split)), std::string(value));
    }
    return entries;
}

std::string Clean(std::string_view value)
{
    std::string cleaned(value);
    // Removing one separator may join the halves of another, so repeat until none is left.
    for (bool changed = true; changed;) {
        changed = false;
        for (const std::string_view separator : {EntrySeparator, ValueSeparator})
            for (size_t at = cleaned.find(separator); at != std::string::npos; at = cleaned.find(separator, at)) {
                // The search goes on from the same place, where the following text has moved up.
                // "a@@@;b" first becomes "a@;b" and then "ab".
                cleaned.erase(at, separator.size());
                changed = true;
            }
    }
    return cleaned;
}

std::string RequestLife(const std::string& userTag, const std::string& nick, int request)
{
    // Only the tag and the nick are cleaned, as the other parts are constants or a number.
    return "usertag@;" + Clean(userTag) + "@@usernick@;" + Clean(nick) + "@@type@;" + TypeRequestLife +
           "@@received@;0@@request@;" + std::to_string(request);
}

// Unlike Value, this tells a missing type from an empty one.
std::optional<std::string> TypeOf(const std::map<std::string, std::string>& entries)
{
    const auto found = entries.find("type");
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

ClanChatMsgRequestLife ToRequestLife(const std::map<std::string, std::string>& entries, const std::string& timestamp)
{
    ClanChatMsgRequestLife message;
    message.usertag = Value(entries, "usertag");
    message.usernick = Value(entries, "usernick");
    message.type = Value(entries, "type");
    message.received = Value(entries, "received");
    message.request = Value(entries, "request");
    message.msgid = Value(entries, "msgid");
    // The caller supplies the time here, whereas ToCommon reads it from the entries.
    message.timestamp = timestamp;
    return message;
}

ClanChatMsgCommon ToCommon(const std::map<std::string, std::string>& entries)
{
    ClanChatMsgCommon message;
    message.usertag = Value(entries, "usertag");
    message.usernick = Value(entries, "usernick");
    message.type = Value(entries, "type");
    message.msgcontent = Value(entries, "msgcontent");
    message.timestamp = Value(entries, "timestamp");
    message.clantag = Value(entries, "clantag");
    return message;
}

} // namespace ClanChatText
