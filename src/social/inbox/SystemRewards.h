#pragma once

#include <memory>
#include <string>
#include <string_view>

class GiftNode;

/// The attachments of the game's own mails ("admin" mails): each type of attachment stands for a gift of the gift pack
/// "CommonReward", which gives its picture and the way it is granted; the attachment's amount replaces the gift's value
/// in a copy, so the pack itself never changes.
namespace SystemRewards {

constexpr char PackName[] = "CommonReward";

struct Kind {
    std::string_view type;
    /// Of the sheet "Match3".
    std::string_view textKey;
    int giftIndex;
};

/// The kind of an attachment type, or null for a type that the game does not know.
const Kind* Find(std::string_view type);

/// An entry's pack "type;amount" as its two parts; the amount is 0 when it is not a number.
struct Attachment {
    std::string type;
    std::string amountText;
    int amount = 0;
};
Attachment Split(const std::string& pack);

/// The gift of "CommonReward" at that index, or null when the pack or the gift is missing.
std::shared_ptr<GiftNode> Gift(int giftIndex);

/// Grants a copy of the gift at that index for the amount. False when the pack or the gift is missing.
bool Grant(int giftIndex, int amount);

/// What taking a mail pays, kept with its claim until the server confirms it: lives, or a gift of "CommonReward" for an
/// amount, or nothing (an answer to a friend's request).
struct Payment {
    int lives = 0;
    int giftIndex = -1;
    int amount = 0;
};
/// Lives go to the inbox when the lives are full.
void Pay(const Payment& payment);

} // namespace SystemRewards
