#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gametool {

/// The words of a command line or of a script line. Reading a word takes it; take the options first.
/// A missing or malformed word throws `Failure`.
class Arguments {
public:
    explicit Arguments(const std::vector<std::string>& words);
    /// Splits at spaces outside double quotes, inside which \" and \\ are escapes. A word starting with # ends the
    /// line.
    static Arguments Split(std::string_view line);

    /// Takes `--name`, wherever it stands.
    bool Flag(std::string_view name);
    /// Takes `--name VALUE`, wherever it stands.
    std::optional<std::string> Option(std::string_view name);
    double NumberOption(std::string_view name, double fallback);

    bool IsEmpty() const { return words.empty(); }
    std::string Word();
    double Number();
    int Integer();
    std::vector<std::string> Rest();
    /// Complains about words that nobody took.
    void Finish() const;

private:
    std::deque<std::string> words;
};

std::optional<double> TryParseNumber(std::string_view text);
double ParseNumber(std::string_view text);
/// Reads exactly `count` numbers such as "10,20" or "540x960"; empty when the text is something else.
std::vector<float> TryParseNumbers(std::string_view text, char separator, size_t count);

} // namespace gametool
