/*
 * Splits, trims, pads, recases and encodes text that is held as UTF-8 bytes. Code that counts or
 * changes characters walks the text with `NextCodePoint`, which advances by at least one byte even
 * on invalid input, so those loops come to an end; `EncodeUtf8` leads back to bytes. Splitting,
 * trimming and replacing compare bytes and decode nothing.
 */
#include "engine/data/Strings.h"

#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

/// A run of capitals whose small letters lie at a fixed distance.
struct CaseRange {
    // Adding `distance` to a capital gives its small letter; both ends of the range belong to it.
    char32_t first, last, distance;
};

// The gap at 0xD7 leaves out the multiplication sign, which would otherwise turn into the division
// sign. The gap at 0x3A2 leaves the final sigma, 0x3C2, unchanged in upper case.
constexpr CaseRange CaseRanges[] = {{'A', 'Z', 32},     {0xC0, 0xD6, 32},   {0xD8, 0xDE, 32},  {0x391, 0x3A1, 32},
                                    {0x3A3, 0x3A9, 32}, {0x400, 0x40F, 80}, {0x410, 0x42F, 32}};

std::string ChangeCase(std::string_view text, bool toUpper)
{
    std::string result;
    result.reserve(text.size());
    for (size_t position = 0; position < text.size();) {
        const size_t start = position;
        const char32_t character = NextCodePoint(text, position);
        const auto* range = std::ranges::find_if(CaseRanges, [&](const CaseRange& letters) {
            // For upper case the character is moved down first and then tested as a capital: 'a'
            // is 97, and 97 - 32 = 65 lies in the first range. A character smaller than the
            // distance wraps round to a huge unsigned value and matches nothing.
            const char32_t capital = toUpper ? character - letters.distance : character;
            return capital >= letters.first && capital <= letters.last;
        });
        // Copying the source bytes, not encoding the decoded character, lets invalid bytes pass
        // through unchanged.
        if (range == std::end(CaseRanges))
            result += text.substr(start, position - start);
        else
            result += EncodeUtf8(toUpper ? character - range->distance : character + range->distance);
    }
    return result;
}

bool IsCharacter(char32_t value)
{
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// Returns a byte position, at most the size of the text; a count of zero or less does not move it.
size_t SkipCharacters(std::string_view text, size_t position, int count)
{
    for (; count > 0 && position < text.size(); --count)
        NextCodePoint(text, position);
    return position;
}

// The width counts characters, while `fill` is a single byte and so has to be ASCII. A text that
// is already wide enough gets no padding.
std::string Padding(std::string_view text, int width, char fill)
{
    return std::string(std::max(width - Utf8Length(text), 0), fill);
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would be found at position 0 for ever, so it leaves the text in one
    // piece. With a comma, "a,b," gives "a", "b" and "".
    for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    // After a last piece that reaches the end of the text, `end` is npos; the next search then
    // finds nothing and the loop stops.
    for (size_t start, end = 0; (start = text.find_first_not_of(separators, end)) != std::string_view::npos;) {
        end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
    }
    return pieces;
}

std::string Trim(std::string_view text, std::string_view characters)
{
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters)
{
    // `substr` throws for a start beyond the end, so the npos of a text with nothing to keep is
    // brought down to its size.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters)
{
    // With nothing to keep, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(WhiteSpace) == std::string_view::npos;
}

std::string PadLeft(std::string_view text, int width, char fill)
{
    return Padding(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill)
{
    return std::string(text) + Padding(text, width, fill);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // Each replacement goes straight to the result and is not searched again, so replacing "a"
    // with "aa" ends.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text)
{
    return ChangeCase(text, false);
}

std::string ToUpper(std::string_view text)
{
    return ChangeCase(text, true);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // Both letters of each pair in `CaseRanges` take the same number of bytes, so texts of
    // different sizes cannot match. A new range must keep to this, or the shortcut fails.
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

char32_t NextCodePoint(std::string_view text, size_t& position)
{
    const auto lead = static_cast<unsigned char>(text[position++]);
    // The leading one bits give the length of the sequence: 0xE2 starts with three, so three
    // bytes. None means ASCII, and a single one marks a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return ReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call decodes it as a
        // start of its own.
        if (position == text.size() || (text[position] & 0xC0) != 0x80)
            return ReplacementCharacter;
        character = character << 6 | (text[position++] & 0x3F);
    }
    // Rejects values written with more bytes than they need: 0xC0 0x80 decodes to 0, below the
    // 0x80 that two bytes must reach.
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    return character >= smallestOfLength[length] && IsCharacter(character) ? character : ReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    for (size_t position = 0; position < text.size();)
        characters += NextCodePoint(text, position);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        text += EncodeUtf8(character);
    return text;
}

std::string EncodeUtf8(char32_t character)
{
    if (character < 0x80)
        return std::string(1, static_cast<char>(character));
    if (!IsCharacter(character))
        character = ReplacementCharacter;

    const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    std::string bytes(length, 0);
    // Fills the bytes from the back, six bits each, until only the lead byte's bits remain. U+20AC
    // takes three bytes: 0xAC, then 0x82, and the remaining 2 joins the length mark 0xE0 to make
    // 0xE2.
    for (int i = length - 1; i > 0; --i, character >>= 6)
        bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
    bytes[0] = static_cast<char>((0xFF00 >> length) | character);
    return bytes;
}

int Utf8Length(std::string_view text)
{
    int length = 0;
    for (size_t position = 0; position < text.size(); ++length)
        NextCodePoint(text, position);
    return length;
}

std::string Utf8Substring(std::string_view text, int start, int count)
{
    const size_t begin = SkipCharacters(text, 0, start);
    return std::string(text.substr(begin, SkipCharacters(text, begin, count) - begin));
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    return text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
}

std::string EscapeUrl(std::string_view text)
{
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string result;
    // Works on bytes, so a character outside ASCII becomes several escapes: U+00E9 gives "%C3%A9".
    for (const char byte : text) {
        if (plain.find(byte) != std::string_view::npos)
            result += byte;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return result;
}

std::string UnescapeUrl(std::string_view text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* at = &text[i];
        unsigned char byte = 0;
        // Both digits must be present and hexadecimal; otherwise, as in "%4" or "%zz", the percent
        // sign is kept as plain text.
        if (*at == '%' && i + 2 < text.size() && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += *at == '+' ? ' ' : *at;
        }
    }
    return result;
}

std::string ToHex(std::string_view bytes)
{
    std::string hex;
    for (const char byte : bytes)
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

} // namespace engine
