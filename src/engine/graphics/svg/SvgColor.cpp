/*
 * Turns the colours of sprite art into `Color` values and back into hex text, and splits lists.
 * `ParseSvgColor` cuts the text at the first modifier, reads the part before it, swaps that
 * through `recolor`, then applies the modifiers from left to right. Because the swap comes first,
 * shades follow it: with "red=blue", "red-20" becomes blue deepened by 20%.
 */
#include "engine/graphics/svg/SvgColor.h"

#include "engine/base/Log.h"
#include "engine/graphics/Picture.h"

#include <charconv>
#include <map>

namespace engine {
namespace {

constexpr std::string_view Modifiers = "+-/";

int ParseDigits(std::string_view digits, int base, std::string_view color)
{
    int value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    if (error != std::errc() || end != digits.end())
        throw Error("\"{}\" is no colour", color);
    return value;
}

std::optional<Color> ParsePlain(std::string_view text)
{
    static const std::map<std::string_view, std::string_view> named{
        {"white", "#fff"},   {"black", "#000"},   {"red", "#f00"},         {"green", "#008000"},
        {"blue", "#00f"},    {"yellow", "#ff0"},  {"cyan", "#0ff"},        {"magenta", "#f0f"},
        {"grey", "#808080"}, {"gray", "#808080"}, {"transparent", "#0000"}};
    if (text == "none" || text.starts_with("rgb("))
        return std::nullopt;
    if (const auto found = named.find(text); found != named.end())
        text = found->second;
    if (!text.starts_with('#'))
        throw Error("\"{}\" is no colour: write it in hex", text);
    const std::size_t digits = text.size() - 1;
    if (digits != 3 && digits != 4 && digits != 6 && digits != 8)
        throw Error("\"{}\" is no colour", text);
    // A single digit stands for a doubled pair, hence the factor 17: "8" is 0x88, or 136. A
    // missing alpha reads as 255.
    const std::size_t width = digits > 4 ? 2 : 1;
    const auto channel = [&](std::size_t index) {
        return index * width < digits
                   ? ParseDigits(text.substr(1 + index * width, width), 16, text) * (width == 1 ? 17 : 1)
                   : 255;
    };
    return Color::FromBytes(channel(0), channel(1), channel(2), channel(3));
}

/// Darkens the weaker channels most, so that shades grow richer rather than muddy.
Color Deepened(Color color, float amount)
{
    // The floor keeps black from dividing by zero. At an amount of 0.2, (1, 0.5, 0) becomes (0.8,
    // 0.36, 0): the green loses a further tenth for being half as strong as the red.
    const float strongest = std::max({color.r, color.g, color.b, 1e-3f});
    const auto deepen = [&](float channel) { return channel * (1 - amount) * Mix(1.f, channel / strongest, amount); };
    return {deepen(color.r), deepen(color.g), deepen(color.b), color.a};
}

} // namespace

std::optional<Color> ParseSvgColor(std::string_view text, std::string_view recolor)
{
    std::size_t at = text.find_first_of(Modifiers);
    std::optional<Color> color = ParsePlain(text.substr(0, at));
    if (!color)
        return std::nullopt;

    const auto swaps = SplitSvgList(recolor, " ,=\t\r\n");
    for (std::size_t i = 0; i + 1 < swaps.size(); i += 2) {
        // Values are compared, not spellings, so "red" also matches "#f00". The first match wins
        // and its replacement is not swapped again, though it may have modifiers of its own;
        // "none" as a replacement keeps the colour.
        if (ParsePlain(swaps[i]) == color) {
            color = ParseSvgColor(swaps[i + 1]).value_or(*color);
            break;
        }
    }

    while (at != std::string_view::npos) {
        const std::size_t next = text.find_first_of(Modifiers, at + 1);
        // Amounts above 100 count as 100, and a modifier without digits throws.
        const float amount = Clamp01(ParseDigits(text.substr(0, next).substr(at + 1), 10, text) / 100.f);
        if (text[at] == '+')
            color = Mix(*color, Color::White().WithAlpha(color->a), amount);
        else if (text[at] == '-')
            color = Deepened(*color, amount);
        else
            color->a *= amount;
        at = next;
    }
    return color;
}

std::string FormatSvgColor(Color color)
{
    const Pixel pixel = Pixel::From(color);
    return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

// The pieces point into `text`, which must outlive them.
std::vector<std::string_view> SplitSvgList(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For a piece that reaches the end of the text `end` is npos: `substr` clamps the length,
        // and the next search ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

} // namespace engine
