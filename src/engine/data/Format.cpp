/*
 * Writes values as text by format patterns and reads numbers back, independent of the locale.
 * FormatList walks a pattern and hands what stands between braces to Fill, which picks the
 * argument and pads what its ToString returns. A number with a format is first written as plain
 * decimal digits; LayoutOf turns the format into a NumberLayout, and ApplyLayout rounds, groups
 * and pads those digits as text. The parsers share TryParse, which also reads the indexes, widths
 * and precisions inside a pattern.
 */
#include "engine/data/Format.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/data/Strings.h"

namespace engine {
namespace {

/// Limits what a pattern from a text table can make us allocate.
constexpr int MaxWidth = 999;

/// How many digits a number gets on each side of the point.
struct NumberLayout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    // Views into the format string, so a layout must not outlive it.
    std::string_view prefix, suffix;
};

/// The shortest decimal text that reads back as the same value, never with an exponent.
template <class T>
std::string PlainDigits(T number)
{
    if constexpr (std::integral<T>) {
        return std::to_string(number);
    } else {
        std::array<char, 400> buffer;
        // Turns -0.0 into 0, which would otherwise print as "-0".
        const T value = number == 0 ? 0 : number;
        return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
    }
}

NumberLayout PictureLayout(std::string_view picture)
{
    // The point counts as a start but not as an end: ".00" asks for no whole digits, so 0.5
    // becomes ".50", while in "0." the point belongs to the suffix.
    const size_t first = picture.find_first_of("0#.");
    const size_t last = picture.find_last_of("0#");
    if (last == std::string_view::npos)
        return {.suffix = picture};

    const std::string_view digits = picture.substr(first, last + 1 - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
            .maxDecimals = static_cast<int>(decimals.size()),
            .grouped = Contains(whole, ","),
            .percent = Contains(picture, "%"),
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(last + 1)};
}

std::optional<int> PrecisionOf(std::string_view format, int fallback)
{
    // The format must not be empty, or substr would throw. "F" takes the fallback and "F3" gives
    // 3; "0.##" gives nothing, which sends LayoutOf on to the picture.
    const auto precision = format.size() == 1 ? fallback : TryParseInt(format.substr(1));
    return precision && *precision >= 0 && *precision <= MaxWidth ? precision : std::nullopt;
}

NumberLayout LayoutOf(std::string_view format)
{
    const char letter = ToUpper(format)[0];
    if (const auto digits = PrecisionOf(format, letter == 'D' ? 1 : 2)) {
        switch (letter) {
        case 'D': return {.minWholeDigits = std::max(*digits, 1)};
        case 'F': return {.minDecimals = *digits, .maxDecimals = *digits};
        case 'N': return {.minDecimals = *digits, .maxDecimals = *digits, .grouped = true};
        case 'P': return {.minDecimals = *digits, .maxDecimals = *digits, .percent = true, .suffix = " %"};
        }
    }
    return PictureLayout(format);
}

/// Cuts a row of digits down to `count`, rounding half up. It must start with a spare zero that takes the carry.
void RoundDigits(std::string& digits, size_t count)
{
    // Cut to two digits, "095" becomes "09" with a carry and then "10". The spare zero can never
    // be a 9, so the loop ends before it runs off the front.
    bool carry = digits.size() > count && digits[count] >= '5';
    digits.resize(count, '0');
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
}

// Works on the decimal digits, so that 2.675 rounds as it reads and not as its binary neighbour would.
std::string ApplyLayout(std::string_view number, const NumberLayout& layout)
{
    const bool negative = number.starts_with('-');
    // Under "F2", 2.675 becomes "02675" with the point at 2; four digits are kept, and the 5
    // behind them rounds "0267" up to "0268", which is written as 2.68.
    std::string digits = "0" + std::string(number.substr(negative));
    size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);
    // Times 100 is a shift of the point: 0.5 is "005" with the point moved from 2 to 4, and
    // RoundDigits fills up the missing place to "0050".
    if (layout.percent)
        point += 2;
    RoundDigits(digits, point + layout.maxDecimals);

    std::string whole = PadLeft(TrimStart(digits.substr(0, point), "0"), layout.minWholeDigits, '0');
    // Goes from right to left, so that a new comma does not shift the places still to come. The
    // index is signed because it drops below zero for short numbers.
    for (int at = static_cast<int>(whole.size()) - 3; layout.grouped && at > 0; at -= 3)
        whole.insert(at, ",");
    const std::string decimals = PadRight(TrimEnd(digits.substr(point), "0"), layout.minDecimals, '0');
    // Checked after rounding, so that -0.4 under "F0" gives "0" and not "-0".
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return fmt::format("{}{}{}{}{}{}", negative && !zero ? "-" : "", layout.prefix, whole, decimals.empty() ? "" : ".",
                       decimals, layout.suffix);
}

template <class T>
std::string FormatValue(T number, std::string_view format)
{
    if constexpr (std::floating_point<T>) {
        // to_chars would write these as letters, which ApplyLayout would take for digits.
        if (!std::isfinite(number))
            return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    } else if (format.starts_with('X') || format.starts_with('x')) {
        // A precision that PrecisionOf refuses counts as 1. Negative numbers get a minus before
        // their magnitude: -10 under "X2" is "-A".
        const std::string hex = fmt::format("{:0{}x}", number, PrecisionOf(format, 1).value_or(1));
        return format[0] == 'X' ? ToUpper(hex) : hex;
    }
    return format.empty() ? PlainDigits(number) : ApplyLayout(PlainDigits(number), LayoutOf(format));
}

std::string FormatValue(const std::string& text, std::string_view)
{
    return text;
}

/// The text for "index[,width][:format]", if that is what `placeholder` is.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments)
{
    // Only a comma before the colon parts off a width; in "1:#,##0" it belongs to the format.
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const size_t comma = head.find(',');
    const auto index = TryParseInt(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : TryParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -MaxWidth || *width > MaxWidth)
        return std::nullopt;
    const auto text = arguments[*index].ToString(placeholder.substr(std::min(head.size() + 1, placeholder.size())));
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

template <class T>
std::optional<T> TryParse(std::string_view source)
{
    const std::string text = Trim(source);
    // from_chars takes a leading minus but no plus, so a plus is skipped here; "+-5" keeps its
    // plus and fails because of it.
    const char* begin = text.data() + (text.starts_with('+') && !text.starts_with("+-"));
    const char* end = text.data() + text.size();
    T value{};
    const auto result = std::from_chars(begin, end, value);
    // Refuses trailing characters as in "12x", overflow, and the words "inf" and "nan", which
    // from_chars accepts for reals.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class T>
T Parse(std::string_view text)
{
    if (const auto value = TryParse<T>(text))
        return *value;
    throw Error("\"{}\" is not a {}number", text, std::integral<T> ? "whole " : "");
}

} // namespace

std::string FormatArgument::ToString(std::string_view format) const
{
    return std::visit([format](const auto& held) { return FormatValue(held, format); }, value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string text;
    while (!pattern.empty()) {
        size_t used = pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1;
        std::optional<std::string> filled;
        if (used == 1 && pattern[0] == '{') {
            const size_t close = pattern.find('}');
            if (close != std::string_view::npos && (filled = Fill(pattern.substr(1, close - 1), arguments)))
                used = close + 1;
        }
        // Where Fill finds nothing, just the brace is copied and the scan goes on behind it, so
        // "{9}" without a tenth argument comes through unchanged. Filled text is not scanned
        // again, so braces inside an argument stay as they are.
        text += filled ? *filled : pattern.substr(0, 1);
        pattern.remove_prefix(used);
    }
    return text;
}

std::optional<bool> TryParseBool(std::string_view text)
{
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::optional<int> TryParseInt(std::string_view text)
{
    return TryParse<int>(text);
}

int ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text)
{
    return TryParse<std::int64_t>(text);
}

std::int64_t ParseInt64(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text)
{
    return TryParse<float>(text);
}

float ParseFloat(std::string_view text)
{
    return Parse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text)
{
    return TryParse<double>(text);
}

double ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}

std::string GroupedNumber(std::int64_t value)
{
    std::string text;
    // The no-break space takes two bytes in UTF-8, so the text is built anew instead of being
    // changed in place.
    for (const char letter : ToString(value, "N0"))
        text += letter == ',' ? std::string_view("\u00a0") : std::string_view(&letter, 1);
    return text;
}

} // namespace engine
