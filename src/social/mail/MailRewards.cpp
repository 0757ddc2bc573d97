/*
 * Reads the values of coin and booster rewards from a mail's XML and pays them out through the
 * `GameController`. Both `ReadXml` methods go through `ReadValues`, which walks the reward element
 * and offers each name and value to a callback. The callback takes the names it knows, ignores the
 * rest and returns an error text for a value that does not convert. `ReceiveReward` then uses the
 * fields as they were read.
 */
#include "social/mail/MailRewards.h"

#include "core/Basics.h"
#include "engine/data/Strings.h"
#include "engine/data/Xml.h"
#include "game/GameController.h"

#include <charconv>
#include <functional>
#include <optional>

using namespace engine;

namespace {

/// Each element of the reward, the reward itself first, in document order, with the value of the node that follows
/// its start: its text, or nothing when an element comes first.
void ForEachValue(const XmlElement& element, const std::function<void(const std::string&, const std::string&)>& visit)
{
    visit(element.name, element.children.empty() ? element.text : std::string());
    for (const XmlElement& child : element.children)
        ForEachValue(child, visit);
}

// Takes the whole text or nothing: " +25 " gives 25, while "25x", "2.5", an empty text and a
// number too large for int give nothing.
std::optional<int> ToInt(std::string_view text)
{
    // `digits` is a view into this string, so the string must live until the parsing is done.
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    // `std::from_chars` accepts a minus sign but no leading plus.
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

/// A booster by its exact name, or by the number of one.
std::optional<BoosterType> ToBooster(std::string_view text)
{
    const std::string trimmed = Trim(text);
    // Text that reads as a number is matched by value alone and is not tried as a name afterwards.
    if (const auto number = ToInt(trimmed)) {
        for (const BoosterType type : EnumValues<BoosterType>())
            if (static_cast<int>(type) == *number)
                return type;
        return std::nullopt;
    }
    const auto named = ParseEnum<BoosterType>(trimmed);
    // Comparing the name again refuses any text that `ParseEnum` accepts but that is not spelled
    // exactly like the enum's name.
    if (named && EnumName(*named) == trimmed)
        return named;
    return std::nullopt;
}

/// Reads the values that `read` takes; on the first that does not convert it logs both messages and stops.
bool ReadValues(const XmlElement& reward,
                const std::function<std::optional<std::string>(const std::string&, const std::string&)>& read)
{
    bool readable = true;
    ForEachValue(reward, [&](const std::string& name, const std::string& value) {
        // The walk itself cannot be stopped, so after an error the remaining elements are visited
        // but skipped. Values taken before the error stay in the reward.
        if (!readable)
            return;
        if (const std::optional<std::string> error = read(name, value)) {
            Log("{}", *error);
            Log("{0} {1}", name, value);
            readable = false;
        }
    });
    return readable;
}

} // namespace

void CoinsMailReward::ReceiveReward()
{
    GameController::Instance()->AddRewardCoins(Coins);
}

bool CoinsMailReward::ReadXml(const XmlElement& reward)
{
    // The reward element is offered too and passes as an unknown name. Without a "coins" element
    // the amount stays as it was, 0 in a new reward, and the read succeeds; of several, the last
    // one counts.
    return ReadValues(reward, [this](const std::string& name, const std::string& value) -> std::optional<std::string> {
        if (name != "coins")
            return std::nullopt;
        const auto coins = ToInt(value);
        if (!coins)
            return "The coins are not a whole number: \"" + value + "\"";
        Coins = *coins;
        return std::nullopt;
    });
}

void BoosterMailReward::ReceiveReward()
{
    GameController::Instance()->AddBooster(Type, Amount);
}

std::string BoosterMailReward::GetUIPrefabName() const
{
    return EnumName(Type);
}

bool BoosterMailReward::ReadXml(const XmlElement& reward)
{
    return ReadValues(reward, [this](const std::string& name, const std::string& value) -> std::optional<std::string> {
        if (name == "amount") {
            const auto amount = ToInt(value);
            if (!amount)
                return "The amount is not a whole number: \"" + value + "\"";
            Amount = *amount;
        } else if (name == "type") {
            // Only child elements arrive here as "type". The attribute of the same name on the
            // reward, which chose this class, is not among the values.
            const auto type = ToBooster(value);
            if (!type)
                return "There is no booster \"" + value + "\"";
            Type = *type;
        }
        return std::nullopt;
    });
}
