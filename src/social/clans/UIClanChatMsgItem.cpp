/*
 * Fills one chat row from a message and words its age, which is worked out at each update and does
 * not advance by itself.
 */
#include "social/clans/UIClanChatMsgItem.h"

#include "core/DateTimeUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "server/GameServer.h"

ENGINE_TYPE(UIClanChatMsgItem, Component);

void UIClanChatMsgItem::Describe(TypeBuilder<UIClanChatMsgItem>& type)
{
    ENGINE_REQUIRED(type, nickText, messageText, ageText);
    ENGINE_METHODS(type, OnButtonClick);
}

void UIClanChatMsgItem::UpdateRequstLifeItemUI(const ClanChatMsgCommon& message)
{
    _clanChatMsgCommon = message;
    nickText->SetText(message.usernick);
    messageText->SetText(message.msgcontent);
    const std::int64_t sent = GameServer::ParseLongFixed(message.timestamp);
    // A timestamp that gives no positive number leaves the age blank.
    ageText->SetText(sent > 0 ? AgeText(sent, DateTimeUtils::GetCurrentTimeInMs()) : std::string());
}

std::string UIClanChatMsgItem::AgeText(std::int64_t sentMilliseconds, std::int64_t nowMilliseconds)
{
    // A send time ahead of this device's clock counts as zero and reads "now". Divisions round
    // down: 119 minutes give "1h" and 2879 minutes give "1d".
    const std::int64_t minutes = std::max<std::int64_t>(nowMilliseconds - sentMilliseconds, 0) / 60000;
    if (minutes < 1)
        return "now";
    if (minutes < 60)
        return std::to_string(minutes) + "m";
    if (minutes < 24 * 60)
        return std::to_string(minutes / 60) + "h";
    return std::to_string(minutes / (24 * 60)) + "d";
}
