/*
 * Pays the kinds of reward through the game controller, and builds the names and labels that need
 * more than a constant. Nothing records that a reward was paid, so each `ReceiveReward` pays
 * again, and random coins are drawn anew. A coin range has to be read before that call to have an
 * effect.
 */
#include "player/rewards/Rewards.h"

#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/data/Random.h"
#include "engine/data/Strings.h"
#include "engine/data/Xml.h"
#include "game/GameController.h"
#include "player/ProgressData.h"

using namespace engine;

void CoinsReward::ReceiveReward()
{
    GameController::Instance()->AddRewardCoins(_amount);
}

std::string CoinsReward::GetUIText() const
{
    return _amount < 1 ? "" : "x" + NumberTexts::Amount(_amount);
}

void RandomCoinsReward::ReceiveReward()
{
    GameController::Instance()->AddRewardCoins(Random::Range(_minCoins, _maxCoins + 1));
}

bool RandomCoinsReward::ReadAdditionalParamsFromXml(const XmlElement& subtree)
{
    const auto number = [&](const char* attribute) {
        const std::string* text = subtree.FindAttribute(attribute);
        return text ? ParseInt(*text) : 0;
    };
    // A missing attribute counts as 0 and replaces the bound that the constructor took from the
    // amount.
    _minCoins = number("mincoins");
    _maxCoins = number("maxcoins");
    return true;
}

void BoosterReward::ReceiveReward()
{
    GameController::Instance()->AddBooster(_boosterType, _amount);
}

std::string BoosterReward::GetUIPrefabName() const
{
    return ToLower(EnumName(_boosterType));
}

void LivesRefillReward::ReceiveReward()
{
    GameController::Instance()->RefillHearts(_amount, false);
}

void OneLiveRefillReward::ReceiveReward()
{
    const int before = GameController::GetProgress().Hearts;
    GameController::Instance()->AddHearts(_amount, false);
    // Counts the hearts that were really added and sends the rest as lives. If hearts go from 4 to
    // 5 for an amount of 3, `given` starts at 1 and two lives are sent.
    for (int given = GameController::GetProgress().Hearts - before; given < _amount; ++given)
        GameController::SendLifeToInbox();
}

void MoveCountReward::ReceiveReward()
{
    GameController::Instance()->AddRewardCoins(_amount);
}

void UnlimitedLivesReward::ReceiveReward()
{
    GameController::Instance()->UseInfinityLives(_amount);
}

std::string UnlimitedLivesReward::GetLeftTime(int amount)
{
    if (amount < 0)
        return {};
    // Both divisions round down: 5400 seconds are 90 minutes and read as 1 hour, and 59 seconds
    // read as 0 minutes.
    const int minutes = amount / 60;
    if (minutes >= 60)
        return Format(Language::Get("TimerFormat.OnlyHours", KelpConstants::LOCALIZATION_SHEET_COMMON), minutes / 60);
    return Format(Language::Get("TimerFormat.OnlyMinutes", KelpConstants::LOCALIZATION_SHEET_COMMON), minutes);
}

void TimedBoosterReward::ReceiveReward()
{
    // The amount is in minutes and the call gets seconds, so 30 is passed as 1800.
    GameController::Instance()->UseInfinityTimed(slot, _amount * 60);
}
