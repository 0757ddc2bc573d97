// Helpers for UTF-8 text. Invalid bytes never throw; they decode as U+FFFD.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view WhiteSpace = " \t\r\n\v\f";

/// The pieces between separators, empty ones included: an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
/// The non-empty pieces between any of the given (ASCII) characters.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators = WhiteSpace);

std::string Trim(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = WhiteSpace);
/// Whether the text is empty or only white space.
bool IsBlank(std::string_view text);
/// Fills up to `width` characters.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}
/// Replaces every occurrence, left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Case mapping covers ASCII, Latin-1, Greek and Cyrillic letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Decodes the character that starts at `position` (which must lie inside the text) and moves past it.
char32_t NextCodePoint(std::string_view text, size_t& position);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string EncodeUtf8(char32_t character);
/// The number of characters, not bytes.
int Utf8Length(std::string_view text);
/// A stretch counted in characters, cut short at the end of the text.
std::string Utf8Substring(std::string_view text, int start, int count);
/// The text without a leading byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

/// Percent-encodes all but letters, digits and "-._~"; a blank becomes "%20".
std::string EscapeUrl(std::string_view text);
/// Decodes "%XX", and "+" as a blank.
std::string UnescapeUrl(std::string_view text);
/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);

} // namespace engine
