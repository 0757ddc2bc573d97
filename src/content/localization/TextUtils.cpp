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

std::string WordOfPlayer(const std::string& word)
{
    const std::string input = GameController::Instance()->GetUserInput(word).value_or("");
    if (!input.empty())
        return input;
    if (FacebookActions::IsFacebookLoggedIn() && !FacebookActions::userProfileIsEmpty())
        return FacebookActions::ParseUserProfileToFriendInfo().FirstName;
    // A player who has given no name yet is greeted by the word that the name prompt offers, not by the key.
    if (word == KelpConstants::USER_INPUT_NAME && Language::Has(KelpConstants::USER_INPUT_DEFAULT_NAME))
        return Language::Get(KelpConstants::USER_INPUT_DEFAULT_NAME);
    return word;
}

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
    for (std::smatch match; std::regex_search(rest, dialogue.cend(), match, placeholder); rest = match[0].second)
        result += match.prefix().str() + UpTextStyle(WordOfPlayer(match[1]), match[1]);
    return result.append(rest, dialogue.cend());
}

std::string TextUtils::UpTextStyle(const std::string& text, const std::string& textStyle)
{
    return fmt::format("<color={}>{}</color>", textStyle == "name" ? "#FFF247FF" : "", text);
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
