/*
 * Turns text into a list of characters that each carry their own color, scale and emphasis.
 * ParseRichText walks the decoded text, hands what stands between angle brackets to a TagState,
 * and dresses the other characters in the state left by the tags before them. Brackets around
 * anything that is no tag stay in the text as they are. ParsePlainText builds the same kind of
 * list without looking for tags.
 */
#include "engine/text/RichText.h"

#include <cctype>
#include <charconv>

#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

constexpr float LargestScale = 20;

constexpr std::pair<std::string_view, std::string_view> ColorNames[] = {
    {"black", "#000"}, {"blue", "#00f"},      {"green", "#0f0"}, {"grey", "#808080"},   {"orange", "#ff8000"},
    {"red", "#f00"},   {"purple", "#a020f0"}, {"white", "#fff"}, {"yellow", "#ffeb04"},
};

constexpr std::pair<std::string_view, bool Emphasis::*> EmphasisTags[] = {
    {"b", &Emphasis::bold}, {"i", &Emphasis::italic}, {"u", &Emphasis::underline}, {"s", &Emphasis::strike}};

std::optional<Color> ReadColor(std::string_view value)
{
    for (const auto& [name, digits] : ColorNames)
        if (value == name)
            value = digits;
    if (!value.starts_with('#'))
        return {};
    value.remove_prefix(1);

    // Three or four digits are read singly, six or eight in pairs; the fourth channel, alpha,
    // stays 255 when it is left out.
    const size_t step = value.size() <= 4 ? 1 : 2;
    if (value.size() != 3 * step && value.size() != 4 * step)
        return {};
    unsigned char channels[] = {0, 0, 0, 255};
    for (size_t i = 0; i * step < value.size(); ++i) {
        const char* digits = value.data() + i * step;
        // The parser stops at the first character that is no hex digit, so a pair like "1g" is
        // caught by where it stopped.
        if (std::from_chars(digits, digits + step, channels[i], 16).ptr != digits + step)
            return {};
        // Doubles the digit: "f" is 15, and 15 * 17 = 255, the same as "ff".
        if (step == 1)
            channels[i] *= 17;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<float> ReadScale(std::string_view value, float size)
{
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // std::from_chars reads a minus sign but refuses a plus.
    if (value.starts_with('+'))
        value.remove_prefix(1);
    float number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc())
        return {};
    // With a size of 20, "30" gives 30 / 20 = 1.5, "+10" gives 1 + 10 / 20 = 1.5, "-5" gives 0.75
    // and "150%" gives 1.5.
    const float scale = (relative ? 1.f : 0.f) + number / (value.ends_with('%') ? 100 : size);
    return scale > 0 && scale <= LargestScale ? std::optional(scale) : std::nullopt;
}

/// The effect of the tags read so far.
class TagState {
public:
    TagState(float size, Emphasis emphasis) : size(size), base(emphasis), emphasis(emphasis) {}

    RichCharacter Dress(char32_t code) const { return {code, colors.back(), scales.back(), emphasis}; }

    /// Takes what stands between the brackets, in lower case; false when that is no tag.
    bool Apply(std::string_view tag)
    {
        const bool closes = tag.starts_with('/');
        if (closes)
            tag.remove_prefix(1);
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);

        if (name == "color") {
            const auto color = ReadColor(value);
            // An unreadable color repeats the current one, so that its closing tag still has an
            // entry of its own to remove.
            Nest(colors, closes, color ? color : colors.back());
            return true;
        }
        if (name == "size") {
            Nest(scales, closes, ReadScale(value, size).value_or(scales.back()));
            return true;
        }
        for (const auto& [letter, flag] : EmphasisTags) {
            if (tag == letter) {
                // Closing returns to the text's base emphasis, so "</b>" leaves a bold text bold.
                // Emphasis is not stacked: one "</b>" ends two "<b>".
                emphasis.*flag = !closes || base.*flag;
                return true;
            }
        }
        return false;
    }

private:
    template <class T>
    static void Nest(std::vector<T>& stack, bool closes, T value)
    {
        // The bottom entry is never removed, so surplus closing tags do nothing and Dress can rely
        // on back().
        if (!closes)
            stack.push_back(value);
        else if (stack.size() > 1)
            stack.pop_back();
    }

    float size;
    Emphasis base;
    Emphasis emphasis;
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<float> scales{1.f};
};

/// Tags are read without regard to case or to quotes around the value.
std::string NormalizeTag(std::u32string_view tag)
{
    std::string result = EncodeUtf8(tag);
    std::erase(result, '"');
    for (char& letter : result)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return result;
}

} // namespace

void Emphasis::Describe(TypeBuilder<Emphasis>& type)
{
    ENGINE_FIELDS(type, bold, italic, underline, strike);
}

std::vector<RichCharacter> ParseRichText(std::string_view text, float size, Emphasis emphasis)
{
    const std::u32string codes = DecodeUtf8(text);
    std::vector<RichCharacter> characters;
    characters.reserve(codes.size());
    TagState state(size, emphasis);
    for (size_t i = 0; i < codes.size(); ++i) {
        // Stopping at either bracket lets a stray "<" stay text: in "a < b <i>" the first search
        // ends at the second "<", which then opens the tag itself.
        const size_t end = codes[i] == '<' ? codes.find_first_of(U"<>", i + 1) : codes.npos;
        if (end != codes.npos && codes[end] == '>') {
            const std::string tag = NormalizeTag(codes.substr(i + 1, end - i - 1));
            if (tag == "br")
                characters.push_back(state.Dress('\n'));
            if (tag == "br" || state.Apply(tag)) {
                i = end;
                continue;
            }
        }
        characters.push_back(state.Dress(codes[i]));
    }
    return characters;
}

std::vector<RichCharacter> ParsePlainText(std::string_view text, Emphasis emphasis)
{
    std::vector<RichCharacter> characters;
    for (const char32_t code : DecodeUtf8(text))
        characters.push_back({code, std::nullopt, 1, emphasis});
    return characters;
}

} // namespace engine
