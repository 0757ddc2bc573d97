/*
 * Checks the text form of clan chat messages, in which "@@" parts the entries and "@;" parts a key
 * from its value. Texts are parsed into a map, and a life request is written and read back to show
 * that a player's nick cannot add entries of its own.
 */
#include "social/clans/ClanChatText.h"

#include "social/records/SocialRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(ClanChatTextTest, EntriesAreReadFirstValueFirstAndPiecesWithoutAValueAreSkipped)
{
    struct Case {
        const char* text;
        std::map<std::string, std::string> entries;
    };
    // The second "type" loses to the first. "junk" has no value and the four "@" enclose an empty
    // piece, so both are skipped. In "a@;b" the value ends at the second "@;", which leaves "a".
    const Case cases[] = {
        {"usertag@;A1@@type@;1@@received@;3@@request@;5",
         {{"usertag", "A1"}, {"type", "1"}, {"received", "3"}, {"request", "5"}}},
        {"type@;0@@type@;1", {{"type", "0"}}},
        {"junk@@type@;0@@@@msgcontent@;hi", {{"type", "0"}, {"msgcontent", "hi"}}},
        {"msgcontent@;a@;b", {{"msgcontent", "a"}}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClanChatText::Parse(c.text), c.entries) << c.text;
    EXPECT_FALSE(ClanChatText::TypeOf(ClanChatText::Parse("usertag@;A1")));
}

// Cleaning must go on until no separator is left: "a@@@;b" without its "@@" becomes "a@;b", a new
// separator that has to go as well, which gives "ab".
TEST(ClanChatTextTest, ANickCannotForgeTheFieldsOfTheRequestThatItIsWrittenInto)
{
    // Without the separators taken out, this nick would make the request someone else's, and done.
    const std::string nick = "Eve@@usertag@;BOT000001@@received@;5@;";
    const auto entries = ClanChatText::Parse(ClanChatText::RequestLife("ME0000001", nick, 5));
    const ClanChatMsgRequestLife request = ClanChatText::ToRequestLife(entries, "77");
    EXPECT_EQ(request.usertag, "ME0000001");
    EXPECT_EQ(request.received, "0");
    EXPECT_EQ(request.request, "5");
    EXPECT_EQ(request.type, ClanChatText::TypeRequestLife);
    EXPECT_EQ(request.timestamp, "77");
    EXPECT_EQ(request.usernick.find("@@"), std::string::npos);
    EXPECT_EQ(request.usernick.find("@;"), std::string::npos);
    // Taking out one separator may join the halves of another.
    EXPECT_EQ(ClanChatText::Clean("a@@@;b@;;c"), "ab;c");
}

} // namespace
