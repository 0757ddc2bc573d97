#include "content/localization/TextUtils.h"

#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "engine/data/DateTime.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "game/GameController.h"
#include "server/facebook/FacebookActions.h"
#include <regex>

using namespace engine;

namespace {

/// What the player has told the town to call them, or nothing.
std::string WordOfPlayer(const std::string& word)
{
    const std::string input = GameController::Instance()->GetUserInput(word).value_or("");
    if (!input.empty())
        return input;
    if (FacebookActions::IsFacebookLoggedIn() && !FacebookActions::userProfileIsEmpty())
        return FacebookActions::ParseUserProfileToFriendInfo().FirstName;
    return {};
}

/// Whether the text before a place ends a sentence, or is no more than blanks and opening marks.
bool OpensSentence(std::string_view before)
{
    static constexpr std::string_view Ellipsis = "\u2026";
    while (!before.empty() && std::string_view(" \t\n\"'(").find(before.back()) != std::string_view::npos)
        before.remove_suffix(1);
    return before.empty() || std::string_view(".!?").find(before.back()) != std::string_view::npos ||
           before.ends_with(Ellipsis);
}

/// A player who has given no name yet is spoken to with the words that the texts offer for it, which differ where they
/// open a sentence ("My friend and I ...", but "Welcome, friend!"); other words without an answer stand as themselves.
std::string InPlaceOfName(const std::string& word, bool opensSentence)
{
    const char* const key =
        opensSentence ? KelpConstants::USER_INPUT_DEFAULT_NAME_OPENING : KelpConstants::USER_INPUT_DEFAULT_NAME;
    return word == KelpConstants::USER_INPUT_NAME && Language::Has(key) ? Language::Get(key) : word;
}

/// The player's name stands out from the dark text of the dialogues, bubbles and letters in a deep orange that reads
/// on their cream and white panels too.
constexpr char NameColor[] = "#C8400AFF";

} // namespace

std::string TextUtils::SecondsToText(int seconds)
{
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    if (span.Days() >= 1)
        return Format(Language::Get("TimerFormat.Days", "Common"), span.Days(), span.Hours());
    if (span.Hours() >= 1)
        return Format(Language::Get("TimerFormat.Hours", "Common"), span.Hours(), span.Minutes());
    if (span.Minutes() >= 1)
        return Format(Language::Get("TimerFormat.Minutes", "Common"), span.Minutes(), span.Seconds());
    return Format(Language::Get("TimerFormat.Seconds", "Common"), span.Seconds());
}

std::string TextUtils::ReplaceDialogueTextByUserInput(const std::string& dialogue)
{
    static const std::regex placeholder(R"(%(\w+)%)");
    std::string result;
    auto rest = dialogue.cbegin();
    for (std::smatch match; std::regex_search(rest, dialogue.cend(), match, placeholder); rest = match[0].second) {
        result += match.prefix().str();
        const std::string given = WordOfPlayer(match[1]);
        result += UpTextStyle(given.empty() ? InPlaceOfName(match[1], OpensSentence(result)) : given, match[1]);
    }
    return result.append(rest, dialogue.cend());
}

std::string TextUtils::UpTextStyle(const std::string& text, const std::string& textStyle)
{
    return fmt::format("<color={}>{}</color>", textStyle == "name" ? NameColor : "", text);
}

bool TextUtils::ComplexNumberCompare(const std::string& input, int value)
{
    return std::ranges::all_of(Split(input, ','),
                               [value](const std::string& piece) { return NumberCompare(piece, value); });
}

bool TextUtils::NumberCompare(const std::string& input, int value)
{
    static const std::regex condition(R"((<|>|<=|>=|==|!=) (\d+))");
    std::smatch match;
    const std::optional<int> number =
        std::regex_match(input, match, condition) ? TryParseInt(match[2].str()) : std::nullopt;
    if (!number)
        return false;
    const std::string comparison = match[1];
    if (comparison == "!=")
        return value != *number;
    return Contains(comparison, value < *number ? "<" : value > *number ? ">" : "=");
}
