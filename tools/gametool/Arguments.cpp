/*
 * Splits a command line into words and hands them out one at a time, throwing Failure when one is
 * missing or malformed. Each reader removes what it returns, so flags and options should be taken
 * before the positional words, and Finish last to reject leftovers.
 */
#include "gametool/Arguments.h"

#include <charconv>

#include "gametool/Failure.h"

namespace gametool {

Arguments::Arguments(const std::vector<std::string>& words) : words(words.begin(), words.end()) {}

Arguments Arguments::Split(std::string_view line)
{
    std::vector<std::string> words;
    bool inWord = false, quoted = false;
    // A # starts a comment only between words, so "tap a#b # note" gives "tap" and "a#b".
    for (size_t i = 0; i < line.size() && (inWord || line[i] != '#'); ++i) {
        if (!quoted && std::isspace(static_cast<unsigned char>(line[i]))) {
            inWord = false;
            continue;
        }
        // The word is begun before the quote is looked at, so a bare pair of quotes still yields
        // an empty word. A backslash escapes the next character only inside quotes.
        if (!std::exchange(inWord, true))
            words.emplace_back();
        if (line[i] == '"')
            quoted = !quoted;
        else
            words.back() += quoted && line[i] == '\\' && i + 1 < line.size() ? line[++i] : line[i];
    }
    if (quoted)
        throw Failure("a quote is not closed");
    return Arguments(words);
}

bool Arguments::Flag(std::string_view name)
{
    // Removes every repetition, so a flag given twice leaves nothing for Finish to reject.
    return std::erase(words, fmt::format("--{}", name)) > 0;
}

std::optional<std::string> Arguments::Option(std::string_view name)
{
    const auto found = std::ranges::find(words, fmt::format("--{}", name));
    if (found == words.end())
        return std::nullopt;
    if (found + 1 == words.end())
        throw Failure("--{} needs a value", name);
    // The value is copied before the erase, which invalidates the iterator. Only the first
    // occurrence is taken, and the next word counts as the value even if it begins with dashes.
    std::string value = found[1];
    words.erase(found, found + 2);
    return value;
}

double Arguments::NumberOption(std::string_view name, double fallback)
{
    const auto value = Option(name);
    return value ? ParseNumber(*value) : fallback;
}

std::string Arguments::Word()
{
    if (words.empty())
        throw Failure("an argument is missing");
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

double Arguments::Number()
{
    return ParseNumber(Word());
}

int Arguments::Integer()
{
    const double number = Number();
    // Checked before the cast, because converting a double outside the range of int is undefined.
    // 2.5 is refused, and so is 3000000000.
    if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max())
        throw Failure("{} is not a whole number", number);
    return static_cast<int>(number);
}

std::vector<std::string> Arguments::Rest()
{
    const auto rest = std::exchange(words, {});
    return {rest.begin(), rest.end()};
}

void Arguments::Finish() const
{
    if (!words.empty())
        throw Failure("unexpected argument '{}'", words.front());
}

std::optional<double> TryParseNumber(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "12px" fails, as do an empty text and "inf".
    return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

double ParseNumber(std::string_view text)
{
    if (const auto number = TryParseNumber(text))
        return *number;
    throw Failure("'{}' is not a number", text);
}

std::vector<float> TryParseNumbers(std::string_view text, char separator, size_t count)
{
    std::vector<float> numbers;
    // An empty piece is not a number, so "1,,2" gives an empty result, as does a wrong count. At
    // the last piece end is npos, and substr clips the length to what is left.
    for (size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
        end = text.find(separator, start);
        const auto number = TryParseNumber(text.substr(start, end - start));
        if (!number)
            return {};
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers.size() == count ? numbers : std::vector<float>();
}

} // namespace gametool
