/*
 * Checks how mails defined in XML are read, looked up by name, paid out and shown. An element goes
 * through Mail::ReadXml, which fills the texts and an ordered list of rewards and reports whether
 * it got to the end. MailSystem does the same for a whole catalogue, and UIMultiRewardPopup
 * displays a mail that was read. Paying and showing are separate steps: ReceiveAllRewards changes
 * the player's balance, while the popup takes its texts and its coin amount from the mail.
 */
#include "social/mail/MailSystem.h"

#include "engine/data/Xml.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/popups/UIMultiRewardPopup.h"
#include "social/mail/Mail.h"
#include "social/mail/MailRewards.h"
#include "support/PlayerTest.h"

using namespace engine;

namespace {

constexpr char MailsFile[] = "SettingsBundles/mails.xml";

// The mail comes back even when its reading stopped early, so that a test can look at the rewards
// gathered up to that point. Whether it was read to the end is reported through the optional
// pointer.
std::shared_ptr<Mail> Read(const std::string& element, bool* complete = nullptr)
{
    auto mail = std::make_shared<Mail>("Test");
    const bool read = mail->ReadXml(XmlElement::Parse(element, "test"));
    if (complete)
        *complete = read;
    return mail;
}

// Gives each reward as prefab name, colon and text, in the order of the mail, so one comparison
// covers kind, amount and order.
std::vector<std::string> Shown(const Mail& mail)
{
    std::vector<std::string> shown;
    for (const auto& reward : mail.Rewards())
        shown.push_back(reward->GetUIPrefabName() + ":" + reward->GetUIText());
    return shown;
}

class MailSystemTest : public PlayerTest {};

TEST_F(MailSystemTest, AMailReadsItsNamesAndItsRewardsInOrderAndAReadingStopsAtAnUnknownType)
{
    bool complete = false;
    const auto mail = Read(R"(<mail name="M" prefabName="P" iconName="I" uiSprite="S" titleTextKey="T" mailTextKey="B"
        buttonTextKey="K"><reward type="coins"><coins>50</coins></reward>
        <group><reward type="booster"><type>PastryBag</type><amount>3</amount></reward></group>
        <reward type="booster"><type>2</type><amount>1</amount></reward></mail>)",
                           &complete);
    EXPECT_TRUE(complete);
    EXPECT_EQ((std::vector<std::string>{mail->PrefabName(), mail->IconName(), mail->UISpriteName(),
                                        mail->TitleTextKey(), mail->MailTextKey(), mail->ButtonTextKey()}),
              (std::vector<std::string>{"P", "I", "S", "T", "B", "K"}));
    // The reward inside the group keeps its place between the other two. A booster may be given by
    // number as well as by name, and an amount of 1 leaves nothing after the colon.
    EXPECT_EQ(Shown(*mail), (std::vector<std::string>{"coins:50", "PastryBag:3", EnumName(BoosterType(2)) + ":"}));

    // Two kinds of bad input are told apart. An unknown or missing reward type ends the reading:
    // coins:5 before the gems is kept, the booster after them is never reached, and complete is
    // false. A bad value inside a known type costs that reward alone: the coins given as "many"
    // are dropped, reading goes on, and of the two amounts 7 and 9 in the next reward the last one
    // counts.
    const struct {
        const char* what;
        const char* rewards;
        bool complete;
        std::vector<std::string> shown;
        const char* logged;
    } cases[] = {
        {"no reward", "", true, {}, ""},
        {"an unknown type ends the reading",
         R"(<reward type="coins"><coins>5</coins></reward><reward type="gems"/>
            <reward type="booster"><type>Bomb_V</type><amount>2</amount></reward>)",
         false,
         {"coins:5"},
         "Unknown action type: gems"},
        {"a missing type too", R"(<reward><coins>5</coins></reward>)", false, {}, "Unknown action type: "},
        {"a bad number drops its reward only",
         R"(<reward type="coins"><coins>many</coins></reward>
            <reward type="coins"><coins>7</coins><coins>9</coins></reward>)",
         true,
         {"coins:9"},
         "coins many"},
        {"a booster kind goes by its exact name",
         R"(<reward type="booster"><type>pastrybag</type></reward>
            <reward type="booster"><type>999</type></reward>)",
         true,
         {},
         "type pastrybag"},
        {"what a reward leaves out is 0 and the first booster",
         R"(<reward type="booster"/><reward type="coins"/>)",
         true,
         {EnumName(BoosterType{}) + ":", "coins:0"},
         ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        std::shared_ptr<Mail> read;
        const std::string log =
            Logged([&] { read = Read(std::string("<mail>") + each.rewards + "</mail>", &complete); });
        EXPECT_EQ(complete, each.complete);
        EXPECT_EQ(Shown(*read), each.shown);
        EXPECT_NE(log.find(each.logged), std::string::npos) << log;
        EXPECT_TRUE(read->PrefabName().empty());
    }
}

TEST_F(MailSystemTest, TheCatalogueFindsMailsByNameAndAMailNamedAgainIsReadAnew)
{
    AddAsset(MailsFile,
             R"(<root><mail name="A" titleTextKey="first"><reward type="coins"><coins>1</coins></reward></mail>
        <section><mail name="B"/></section>
        <mail name="A" titleTextKey="second"><reward type="coins"><coins>2</coins></reward></mail></root>)");
    // The asset must be added before the catalogue is made. The second mail named A replaces the
    // first instead of adding to it, so its rewards are coins:2 alone, and B is found although it
    // sits inside a section.
    const MailSystem catalogue;
    const auto a = catalogue.GetMailById("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->TitleTextKey(), "second");
    EXPECT_EQ(Shown(*a), std::vector<std::string>{"coins:2"});
    EXPECT_TRUE(catalogue.GetMailById("B"));
    EXPECT_FALSE(catalogue.GetMailById("C"));
}

TEST_F(MailSystemTest, AMailGrantsAllItsRewardsAndItsPopupShowsItsTextsAndFirstCoins)
{
    const int coins = Game().GetCoins();
    const int bags = Game().GetBoosterCount(BoosterType::PastryBag);
    const auto mail = Read(R"(<mail titleTextKey="Mail.WelcomeBack.Title" mailTextKey="Mail.WelcomeBack"
        buttonTextKey="Mail.WelcomeBack.Button" uiSprite="welcome_back"><reward type="coins"><coins>100</coins></reward>
        <reward type="booster"><type>PastryBag</type><amount>3</amount></reward>
        <reward type="coins"><coins>70</coins></reward></mail>)");
    // Both coin rewards count, 100 + 70 = 170, whereas the popup's cost line further down shows
    // only the first 100.
    mail->ReceiveAllRewards();
    EXPECT_EQ(Game().GetCoins(), coins + 170);
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::PastryBag), bags + 3);

    const auto popup = gametool::StageWindows()->GetWindow<UIMultiRewardPopup>("MultiRewardPopup");
    // The extra line and the cost objects are attached before the popup opens, because opening is
    // what fills them. The mail has no key for the extra line.
    popup->textElements.push_back(SceneObject::Create("ExtraLine", popup->Owner())->AddComponent<Text>());
    popup->goCost = SceneObject::Create("Cost", popup->Owner());
    popup->costTextElement = SceneObject::Create("Amount", popup->goCost)->AddComponent<Text>();
    std::optional<PopupCallbackType> closed;
    popup->OpenMailPopup(mail, [&](const PopupCallbackParameters& how) { closed = how.CallbackType; });
    RunSeconds(0.5);
    EXPECT_EQ(popup->titleTextElement->GetText(), "Welcome back!");
    EXPECT_EQ(popup->buttonTextElement->GetText(), "Thank you!");
    EXPECT_NE(popup->textElements[0]->GetText().find("The ovens stayed warm"), std::string::npos);
    EXPECT_EQ(popup->textElements[2]->GetText(), "") << "a line without its key is empty";
    EXPECT_TRUE(popup->mailImage->Owner()->IsActive());
    EXPECT_EQ(popup->costTextElement->GetText(), "100") << "the first coins";
    // The second close comes with no frame in between, and the reported result must still be
    // Accepted.
    popup->CloseWindow();
    popup->CloseWindow();
    EXPECT_EQ(closed, PopupCallbackType::Accepted);

    // The cost line was visible for the previous mail, so setting one without rewards has to
    // switch it off again.
    popup->SetMail(Read("<mail/>"));
    EXPECT_FALSE(popup->goCost->IsActive()) << "no coins, no coin line";
}

} // namespace
