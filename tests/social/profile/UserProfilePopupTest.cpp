/*
 * Tests the profile popup against a test server whose answers each test sets by request name. A
 * typical test sets an answer, opens the popup for a tag, lets things settle, then reads labels,
 * sprites and active flags by object path and looks at the requests that were sent. Where just the
 * display matters, a test hands a profile straight to OnShowUserProfile instead. The fixture's own
 * profile and clan are shared state that tests change to decide which buttons appear.
 */
#include "social/profile/UIUserProfilePopup.h"

#include "content/localization/Language.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/app/AppUtils.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "gametool/gallery/WindowSamples.h"
#include "platform/DesktopFacebook.h"
#include "server/facebook/FacebookActions.h"
#include "social/KelpSocialController.h"
#include "social/SocialServerTest.h"
#include "social/clans/UIClanInfoPopup.h"
#include "social/clans/UIMyClanPopup.h"
#include "social/profile/UIUserInputWindow.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

namespace {

// Must differ from the player's own tag, or the popup would show the own buttons. On screen it
// appears with a hash, as "#P7".
constexpr char Other[] = "P7";
// Part puts this before paths inside the scrolling list; the trailing slash is needed for the
// join.
constexpr char Content[] = "Panel/List/Viewport/Content/";

// Builds a server answer with a few defaults. The extras are written last, so one that repeats a
// default key wins: {"nick", "Pip"} yields a profile named Pip, not Wren.
Json Profile(const std::string& tag, std::vector<Json::Member> extra = {})
{
    Json profile = Json::Object({{"usertag", tag}, {"nick", "Wren"}, {"level", 42}, {"country", 44}});
    for (const auto& [key, value] : extra)
        profile.Set(key, value);
    return profile;
}

// The members with initializers are built before the constructor body runs, in the order they are
// declared: the town screen, the window controller, then the social controller. The body depends
// on that, because it writes into social.
class UserProfilePopupTest : public SocialServerTest {
protected:
    UserProfilePopupTest()
    {
        // The cache is reached through static functions, so a picture kept by an earlier test
        // under the same id could otherwise be found here.
        FacebookActions::ClearUserImageCache();
        GameServer::Instance().GetAccount()->UserTag = "ME0042";
        // Replaces the whole profile, so the fields not named here start at their defaults. Tests
        // that need a clan set it themselves.
        social->MyProfileInfo = UserProfileS{.usertag = Me(), .nick = "Robin"};
    }

    static std::string Me() { return AppUtils::GetUserTag(); }
    Ref<UIUserProfilePopup> Popup() { return windows->GetWindow<UIUserProfilePopup>(UIUserProfilePopup::NameId); }
    template <class T>
    Ref<T> Window(const char* name)
    {
        return windows->GetWindow<T>(name);
    }
    // Paths that start with "Panel/" are taken from the window's root, and others get the list
    // prefix: "Head/Nick" becomes "Panel/List/Viewport/Content/Head/Nick". The helpers below use
    // the result unchecked, so the path must exist.
    Ref<SceneObject> Part(const std::string& path)
    {
        const bool inList = !path.starts_with("Panel/");
        return Popup()->Owner()->Find(inList ? Content + path : path);
    }
    bool Shows(const std::string& path) { return Part(path)->IsActive(); }
    std::string TextOf(const std::string& path) { return Part(path)->GetComponent<Text>()->GetText(); }
    Asset<Sprite> SpriteOf(const std::string& path) { return Part(path)->GetComponent<Image>()->GetSprite(); }
    // Runs no frames itself, which lets a caller look at the waiting state before it calls Settle.
    void Open(const std::string& tag, bool fromMyAvatar = false)
    {
        Popup()->SetData(tag, fromMyAvatar);
        Popup()->OpenPopup();
    }
    // Gives an empty string while the window is hidden, so a text left in its label from an
    // earlier notice is not taken for a new one.
    std::string Information()
    {
        const auto info = Window<UIInformationWindowPopup>(UIInformationWindowPopup::NameId);
        return info->IsWindowVisible() ? info->Owner()->Find("Hint/Label")->GetComponent<Text>()->GetText() : "";
    }
    Ref<UIAlertWindowPopup> Alert() { return Window<UIAlertWindowPopup>(UIAlertWindowPopup::NameId); }
    // A plain, opaque square. The side is a parameter so that a test can compare the size of the
    // decoded picture with it.
    static std::string Png(int side) { return Picture(side, side, {200, 80, 40, 255}).EncodePng(); }

    Ref<UIGameWindow> town = gametool::StageTownScreen();
    Ref<UIMainController> windows = UIMainController::Instance();
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
};

TEST_F(UserProfilePopupTest, AnotherPlayersProfileShowsEveryFieldAndNoneOfTheOwnButtons)
{
    // The answer is set before opening, since opening sends the request. The total score does not
    // fit in 32 bits, the ranks count from zero, and two of the three badge parts have no matching
    // entry.
    Answer("social.requestuserprofile", Profile(Other, {{"totalstars", 30},
                                                        {"tristarwins", 4},
                                                        {"totalwins", 17},
                                                        {"totalscore", 9876543210},
                                                        {"startourrank", 1},
                                                        {"beststrank", 499},
                                                        {"clantag", "C2"},
                                                        {"clanname", "Otters"},
                                                        {"clanbadge", "1_99_x"}}));
    Open(Other);
    // No frame has run since opening, so the answer cannot have been shown yet.
    EXPECT_TRUE(Shows("Panel/Wait"));
    Settle();
    EXPECT_EQ(Sent("social.requestuserprofile").at(0)["usertag"], Json(Other));
    EXPECT_FALSE(Shows("Panel/Wait"));
    EXPECT_FALSE(Shows("Panel/Lost"));

    EXPECT_EQ(TextOf("Head/Tag"), "#P7");
    EXPECT_EQ(TextOf("Head/Nick"), "Wren");
    EXPECT_EQ(TextOf("Head/Level/Label"), "42");
    EXPECT_EQ(TextOf("Head/Country/Label"), Language::GetCountryFullName(44));
    // The limits come from the settings, so the test survives added levels. Each level gives up to
    // three stars: with 100 levels the caption would read "Stars (30/300)" and the bar would stand
    // at 0.1, while the three-star bar would stand at 0.04.
    const int levels = Game().GameSettings()->GetMaxMatch3Level(Match3Type::Default, "");
    EXPECT_EQ(TextOf("Figures/Stars/Caption"), "Stars (30/" + std::to_string(levels * 3) + ")");
    EXPECT_EQ(TextOf("Figures/ThreeStars/Caption"), "Three-star levels (4/" + std::to_string(levels) + ")");
    EXPECT_FLOAT_EQ(Part("Figures/Stars/Bar")->GetComponent<Slider>()->Value(), 30.0f / (levels * 3));
    EXPECT_FLOAT_EQ(Part("Figures/ThreeStars/Bar")->GetComponent<Slider>()->Value(), 4.0f / levels);
    EXPECT_EQ(TextOf("Figures/Wins/Label"), "17");
    // Digits are grouped in threes with no-break spaces, so a comparison with ordinary spaces
    // would fail.
    EXPECT_EQ(TextOf("Figures/Score/Label"), "9\u00a0876\u00a0543\u00a0210");
    EXPECT_EQ(TextOf("Stickers/Count/Label"), "0/16");
    EXPECT_FALSE(Shows("Stickers/HowTo"));

    EXPECT_TRUE(Shows("Clan/HasClan"));
    EXPECT_FALSE(Shows("Clan/NoClan"));
    EXPECT_EQ(TextOf("Clan/HasClan/Tag"), "#C2");
    EXPECT_EQ(TextOf("Clan/HasClan/Name"), "Otters");
    // Badge numbers past their lists, or unreadable, show the first real entry.
    EXPECT_EQ(SpriteOf("Clan/HasClan/Badge/Background"), social->ClanBadgeBGSprites.at(1));
    // The parts of "1_99_x" all end at index 1: the 1 as it stands, the 99 because it is past its
    // list, and the x because it is no number. The fallback is index 1, not index 0.
    EXPECT_EQ(SpriteOf("Clan/HasClan/Badge/Icon"), social->ClanBadgeIconSprites.at(1));
    EXPECT_EQ(SpriteOf("Clan/HasClan/Badge/Camp"), social->ClanBadgeCampSprites.at(1));
    EXPECT_TRUE(Shows("Clan/HasClan/Info"));
    // Linked is among the hidden parts because the answer names no facebookid.
    for (const char* hidden : {"Clan/HasClan/Kick", "Head/Rename", "Head/Connect", "Clan/MyClan",
                               "Panel/Buttons/Follow", "Panel/Buttons/Unfollow", "Head/Frame/Linked"})
        EXPECT_FALSE(Shows(hidden)) << hidden;
    EXPECT_EQ(Popup()->CurrentUserProfile()->usertag, Other);
}

TEST_F(UserProfilePopupTest, ALongCountryNameReadsAtANormalSizeInItsPill)
{
    Open(Other);
    // China, French Polynesia and the game's own far land, the longest name a player is likely to carry.
    for (const int country : {44, 75, 240}) {
        // Handing the profile over directly changes the country without a new request for each
        // round.
        Popup()->OnShowUserProfile(UserProfileS{.usertag = Other, .country = country});
        // The label needs frames to lay out and fit its text before it can be measured.
        RunFrames(2);
        const auto label = Part("Head/Country/Label")->GetComponent<Text>();
        EXPECT_FALSE(label->GetText().empty()) << country;
        EXPECT_FALSE(label->Overflows()) << label->GetText();
        // Fitting shrinks the font, so the overflow check alone would also pass with unreadably
        // small text. This sets the lower limit.
        EXPECT_GE(label->FittedFontSize(), 26.f) << label->GetText();
    }
}

TEST_F(UserProfilePopupTest, RanksShowTheirLogoOrTheirPlaceAndFacebookIdsTheLinkOrTheButton)
{
    Open(Me());
    // Ranks count from zero, and an empty text means that a medal is expected instead of a number.
    // So 3 reads "4" and 499 reads "500", while 500 is past the last exact place and reads "500+".
    // A rank of -1 stands for no place and reads "-".
    const struct {
        int rank;
        std::string text;
    } ranks[] = {{0, ""}, {1, ""}, {2, ""}, {3, "4"}, {499, "500"}, {500, "500+"}, {-1, "-"}};
    for (const auto& c : ranks) {
        Popup()->OnShowUserProfile(UserProfileS{.usertag = Me(), .startourrank = c.rank, .beststrank = c.rank});
        for (const std::string& which : {std::string("Tournament/Current/"), std::string("Tournament/Best/")}) {
            EXPECT_EQ(Shows(which + "Medal"), c.text.empty()) << c.rank;
            EXPECT_EQ(Shows(which + "Number"), !c.text.empty()) << c.rank;
            // The sprite list is indexed by the rank itself, which works because the rows with an
            // empty text are ranks 0 to 2. A further row with an empty text would need a sprite of
            // its own.
            if (c.text.empty())
                EXPECT_EQ(SpriteOf(which + "Medal"), Assets::Load<Sprite>(std::vector<std::string>{
                                                         "windows/endings/art#first", "windows/endings/art#second",
                                                         "windows/endings/art#third"}[c.rank]));
            else
                EXPECT_EQ(TextOf(which + "Number"), c.text);
        }
    }
    // The button shows for ids of zero and below, the link mark for ids other than zero. A
    // negative id such as -5 therefore shows both, and the two flags cannot be folded into one.
    const struct {
        std::int64_t id;
        bool button, linked;
    } ids[] = {{0, true, false}, {-5, true, true}, {7, false, true}};
    for (const auto& c : ids) {
        Popup()->OnShowUserProfile(UserProfileS{.usertag = Me(), .facebookid = c.id});
        EXPECT_EQ(Shows("Head/Connect"), c.button) << c.id;
        EXPECT_EQ(Shows("Head/Frame/Linked"), c.linked) << c.id;
        EXPECT_TRUE(Shows("Head/Rename"));
        EXPECT_TRUE(Shows("Clan/MyClan"));
        EXPECT_TRUE(Shows("Stickers/HowTo"));
    }
    // The same id of 0 that showed the button on the own profile must not show it on someone
    // else's.
    Popup()->SetData(Other, false);
    Popup()->OnShowUserProfile(UserProfileS{.usertag = Other, .facebookid = 0});
    EXPECT_FALSE(Shows("Head/Connect"));
}

TEST_F(UserProfilePopupTest, OnlyTheFounderSeesTheRemoveButtonAndOnlyForAnotherMemberOfTheirClan)
{
    // Sets up one combination and reports whether the remove button shows. The player's own clan
    // stays C2, so the arguments vary who is shown, which clan they are in and who founded C2.
    // Both the own profile and the clan info are written again on each call, so the order of the
    // calls does not matter.
    const auto shows = [&](const std::string& tag, const std::string& clan, const std::string& founder) {
        social->MyProfileInfo->clantag = "C2";
        social->MyClanInfoS = ClanInfoS{.clantag = "C2", .foundertag = founder};
        Popup()->SetData(tag, false);
        Popup()->OnShowUserProfile(UserProfileS{.usertag = tag, .nick = "Wren", .clantag = clan, .clanname = "Otters"});
        return Shows("Clan/HasClan/Kick");
    };
    Open(Other);
    Settle();
    // The one case where everything holds. Each case after it breaks a single condition: a
    // different clan, a different founder, the player's own profile, and no clan at all.
    EXPECT_TRUE(shows(Other, "C2", Me()));
    EXPECT_FALSE(shows(Other, "C3", Me()));
    EXPECT_FALSE(shows(Other, "C2", "Q1"));
    EXPECT_FALSE(shows(Me(), "C2", Me()));
    EXPECT_FALSE(shows(Other, "", Me()));
    EXPECT_TRUE(Shows("Clan/NoClan"));
    EXPECT_FALSE(Shows("Clan/HasClan"));
    EXPECT_EQ(TextOf("Clan/HasClan/Tag"), "");
    EXPECT_FALSE(Shows("Clan/HasClan/Info"));
    // The own profile still says C2, but without the clan info no founder is known, so the button
    // must stay away.
    social->MyClanInfoS.reset();
    Popup()->OnShowUserProfile(UserProfileS{.usertag = Other, .clantag = "C2"});
    EXPECT_FALSE(Shows("Clan/HasClan/Kick"));

    // A removal that the server refuses says so and keeps both windows.
    EXPECT_TRUE(shows(Other, "C2", Me()));
    // Opened so that the successful removal further down has a clan screen to close.
    Window<UIMyClanPopup>(UIMyClanPopup::NameId)->OpenPopup();
    Answer("social.clanmembermanage", Json(), "error");
    // The button merely opens the question; the request goes out once the alert is accepted.
    Popup()->OnClickButtonKickClanMember();
    ASSERT_TRUE(Alert()->IsWindowVisible());
    Alert()->OnAcceptButtonClick();
    Settle();
    const Ref<UIBaseWindow> notice = UIMainController::Instance()->GetWindow("LostConnection");
    ASSERT_TRUE(notice && notice->IsWindowVisible());
    EXPECT_TRUE(Popup()->IsWindowVisible());
    // Closed again so that the second attempt starts without the notice on top.
    notice->CloseWindow();
    Settle();

    // The founder removes the member after saying yes: the clan screen and the profile close.
    Answer("social.clanmembermanage", Json());
    Popup()->OnClickButtonKickClanMember();
    ASSERT_TRUE(Alert()->IsWindowVisible());
    Alert()->OnAcceptButtonClick();
    Settle();
    const Json removal = Sent("social.clanmembermanage").at(0);
    EXPECT_EQ(removal["clantag"], Json("C2"));
    EXPECT_EQ(removal["usertag"], Json(Other));
    // The flag tells a removal from a joining, so its value matters as much as the two tags.
    EXPECT_EQ(removal["join"], Json(false));
    // Put together from the shown profile's nick and tag, not from the server's answer, which is
    // empty.
    EXPECT_EQ(Information(), "Wren(#P7) has left the clan.");
    EXPECT_FALSE(Window<UIMyClanPopup>(UIMyClanPopup::NameId)->IsWindowVisible());
    EXPECT_FALSE(Popup()->IsWindowVisible());
}

TEST_F(UserProfilePopupTest, AnErrorOrNoServerShowsTheLostBlockAndAnErrorIsAskedAgainTenSecondsLater)
{
    Answer("social.requestuserprofile", Json(), "error");
    Open(Other);
    Settle();
    EXPECT_FALSE(Shows("Panel/Wait"));
    EXPECT_TRUE(Shows("Panel/Lost"));
    // Requests add up over the whole test, so the later counts include this one.
    EXPECT_EQ(Sent("social.requestuserprofile").size(), 1u);

    // The new answer has to be in place before the repeat goes out. Running 10.5 seconds passes
    // the ten-second delay by half a second, yet is too short for a second repeat.
    Answer("social.requestuserprofile", Profile(Other));
    RunSeconds(10.5);
    Settle();
    EXPECT_EQ(Sent("social.requestuserprofile").size(), 2u);
    EXPECT_FALSE(Shows("Panel/Lost"));
    EXPECT_EQ(TextOf("Head/Nick"), "Wren");

    // A controller made anew answers the next opening.
    Popup()->CloseWindow();
    Answer("social.requestuserprofile", Json(), "error");
    Open(Other);
    // The controller goes away while the popup is still open and its request has not been
    // answered. The popup must not hold on to the old controller, or the next opening would wait
    // for an answer that cannot come.
    DestroyImmediately(social->Owner());
    // The fixture's reference is renewed too, because the object it pointed to has just been
    // destroyed.
    social = KelpSocialController::CreateInstance(true);
    Popup()->CloseWindow();
    Answer("social.requestuserprofile", Profile(Other, {{"nick", "Pip"}}));
    Open(Other);
    Settle();
    EXPECT_EQ(TextOf("Head/Nick"), "Pip");

    // An error after a profile that came still shows the lost block.
    Popup()->CloseWindow();
    Answer("social.requestuserprofile", Json(), "error");
    Open(Other);
    Settle();
    EXPECT_FALSE(Shows("Panel/Wait"));
    EXPECT_TRUE(Shows("Panel/Lost"));

    // An empty tag asks nothing and says so at once.
    Popup()->CloseWindow();
    Settle();
    Open("");
    EXPECT_FALSE(Shows("Panel/Wait"));
    EXPECT_TRUE(Shows("Panel/Lost"));
    EXPECT_TRUE(Window<UIBaseWindow>(UIConstants::POPUP_LOST_CONNECTION)->IsWindowVisible());
    Settle();
    // The five are the first error, its repeat, the request cut off with the old controller, the
    // one that brought Pip, and the last error. The empty tag adds none.
    EXPECT_EQ(Sent("social.requestuserprofile").size(), 5u);

    // So does a request that is held back without a session, which would never answer.
    Window<UIBaseWindow>(UIConstants::POPUP_LOST_CONNECTION)->CloseWindow();
    Popup()->CloseWindow();
    Settle();
    GameServer::Instance().GetAccount()->UpdateSessionId("0");
    Open(Other);
    Settle();
    EXPECT_FALSE(Shows("Panel/Wait"));
    EXPECT_TRUE(Shows("Panel/Lost"));
    // The notice from the empty tag was closed above, so this one must have been opened by the
    // held-back request.
    EXPECT_TRUE(Window<UIBaseWindow>(UIConstants::POPUP_LOST_CONNECTION)->IsWindowVisible());
    // Still five, as the request was stopped before it reached the server.
    EXPECT_EQ(Sent("social.requestuserprofile").size(), 5u);
}

TEST_F(UserProfilePopupTest, ANewNameIsKeptShownAndSentButASkipOrAnEmptyOneChangesNothing)
{
    Game().SetUserInput("name", "Robin");
    Answer("social.requestuserprofile", Profile(Me()));
    Answer("social.saveusernick", Profile(Me(), {{"nick", "Marigold"}}));
    Open(Me());
    Settle();
    Popup()->OnChangeNameButtonClick();
    const auto input = Window<UIUserInputWindow>(UIConstants::POPUP_USER_INPUT);
    ASSERT_TRUE(input->IsWindowVisible());
    EXPECT_EQ(input->Owner()->Find("Panel/Prompt")->GetComponent<Text>()->GetText(), "Choose a new name");

    // The skip carries a name on purpose: the callback type decides, not the text. The second call
    // is the reverse, accepted but empty.
    Popup()->OnNameChanged({PopupCallbackType::Skip, std::string("Oskar")});
    Popup()->OnNameChanged({PopupCallbackType::Accepted, std::string()});
    Settle();
    // Checked after settling, so that a request sent with a delay would be caught as well.
    EXPECT_TRUE(Sent("social.saveusernick").empty());
    EXPECT_EQ(Game().GetUserInput("name"), "Robin");

    Popup()->OnNameChanged({PopupCallbackType::Accepted, std::string("Marigold")});
    // Read before settling: the label and the stored name change at once, without waiting for the
    // server.
    EXPECT_EQ(TextOf("Head/Nick"), "Marigold");
    EXPECT_EQ(Game().GetUserInput("name"), "Marigold");
    Settle();
    EXPECT_EQ(Sent("social.saveusernick").at(0)["nick"], Json("Marigold"));
    EXPECT_EQ(social->MyProfileInfo->nick, "Marigold");
}

TEST_F(UserProfilePopupTest, OnlyWebPicturesAreFetchedAndAFetchedOneIsShownAndCached)
{
    server.Serve("/avatars/p7.png", Png(128));
    const Asset<Sprite> standIn = Assets::Load<Sprite>("windows/endings/art#friend");
    // The order matters because both rounds use the id 77. The file address goes first, while
    // nothing is cached; after the web round the cached picture would be found for either address.
    for (const std::string& address : {std::string("file:///etc/hosts"), server.Url("/avatars/p7.png")}) {
        Answer("social.requestuserprofile", Profile(Other, {{"facebookid", 77}, {"fbavatarurl", address}}));
        Open(Other);
        // The download starts only once the profile has arrived, so this allows time for two
        // requests in a row.
        RunSeconds(2);
        const bool web = address.starts_with("http");
        EXPECT_EQ(SpriteOf("Head/Frame/Round/Picture") != standIn, web) << address;
        // The cache is keyed by the Facebook id as text. After the file address it must still be
        // empty.
        EXPECT_EQ(static_cast<bool>(FacebookActions::LoadFriendIconFormCache("77")), web) << address;
        Popup()->CloseWindow();
        Settle();
    }
    EXPECT_EQ(server.Requests("/avatars/p7.png").size(), 1u);
    // The whole picture, not a corner of it.
    EXPECT_EQ(FacebookActions::LoadFriendIconFormCache("77")->Size(), Vec2(128, 128));
    EXPECT_EQ(SpriteOf("Head/Frame/Round/Picture")->Size(), Vec2(128, 128));
}

TEST_F(UserProfilePopupTest, FollowingAndTheClanButtonsAskWhatTheyShould)
{
    Answer("social.requestuserprofile", Profile(Other, {{"clantag", "C2"}}));
    Open(Other);
    Settle();
    // Denied first and accepted second, so the single request found below must come from the
    // accepted question.
    Popup()->OnClickButtonUnFollow();
    ASSERT_TRUE(Alert()->IsWindowVisible());
    Alert()->OnDenyButtonClick();
    Settle();
    EXPECT_TRUE(Sent("social.followsomeone").empty());
    Popup()->OnClickButtonUnFollow();
    Alert()->OnAcceptButtonClick();
    Settle();
    const Json unfollow = Sent("social.followsomeone").at(0);
    // The tags travel as a list, even when there is just one.
    EXPECT_EQ(unfollow["someonetag"], Json::Array({Json(Other)}));
    EXPECT_EQ(unfollow["action"], Json("unfollow"));
    EXPECT_EQ(Information(), "You no longer follow Wren(#P7).");
    EXPECT_FALSE(Popup()->IsWindowVisible());

    // The clan button opens the shown player's clan, unless the popup came from the player's own avatar.
    const auto clan = Window<UIClanInfoPopup>(UIClanInfoPopup::NameId);
    // The avatar round comes first because the clan window must be seen to stay closed. After the
    // other round it would already be open.
    for (const bool fromMyAvatar : {true, false}) {
        Open(Other, fromMyAvatar);
        Settle();
        EXPECT_NE(Shows("Clan/HasClan/Info"), fromMyAvatar);
        Popup()->OnClickClanDetailButton();
        EXPECT_NE(clan->IsWindowVisible(), fromMyAvatar);
        Popup()->CloseWindow();
    }
    EXPECT_EQ(clan->ClanToRequestTag, "C2");

    // Playing on to be able to follow asks first, with the clans' level.
    Popup()->PassMoreLevelToFollow();
    // Looks for the level number alone, so the wording of the message can change freely.
    EXPECT_NE(Alert()->Owner()->FindDescendant("Message")->GetComponent<Text>()->GetText().find(
                  std::to_string(Game().GameSettings()->ClanOpenMatch3Level)),
              std::string::npos);
}

TEST_F(UserProfilePopupTest, AFacebookLinkThatSucceedsClosesThePopupAndOneThatFailsKeepsIt)
{
    auto& facebook = platform::Facebook::Use<platform::DesktopFacebook>();
    Answer("social.requestuserprofile", Profile(Me()));
    AcceptLogins();
    // Failure comes first, since it leaves the account unlinked and the connect button in place
    // for the second round. After a success the button might no longer be offered.
    for (const platform::Outcome outcome : {platform::Outcome::Fail, platform::Outcome::Succeed}) {
        facebook.outcome = outcome;
        Open(Me());
        Settle();
        // The profile has no Facebook id, which is what brings the button up; without it the rest
        // of the round would prove nothing.
        ASSERT_TRUE(Shows("Head/Connect"));
        Popup()->OnClickFBConnect();
        RunSeconds(3);
        EXPECT_EQ(Popup()->IsWindowVisible(), outcome == platform::Outcome::Fail) << EnumName(outcome);
        Popup()->CloseWindow();
        Settle();
    }
}

TEST_F(UserProfilePopupTest, EveryCloseRunsTheStarTourCallbackAndReportsNone)
{
    int runs = 0;
    std::vector<PopupCallbackType> reports;
    // Set once, before the loop, so the second round also proves that the callback is kept after
    // it has run.
    Popup()->SetEventStarTourCallback([&] { ++runs; });
    for (int i = 0; i < 2; ++i) {
        Popup()->SetData(Other, false);
        // Opens the popup itself instead of using Open, because the helper passes no callback for
        // the result.
        Popup()->OpenPopup([&](const PopupCallbackParameters& result) { reports.push_back(result.CallbackType); },
                           false);
        RunSeconds(1);
        Popup()->TryCloseWindowByEscapeButton();
        Settle();
    }
    EXPECT_EQ(runs, 2);
    // One report for each close: a missing or doubled one changes the length of the list.
    EXPECT_EQ(reports, (std::vector<PopupCallbackType>{PopupCallbackType::None, PopupCallbackType::None}));
}

} // namespace
