/*
 * Fills ranking rows for players, clans, friends and tournament places with made-up records and
 * reads back what their widgets show. Rows come either from the game's own templates, through
 * Make, or from the small JSON scenes below, through Build. The fixture's helpers find a row's
 * children by path and return their text, sprite or active state. Several tests fill one row again
 * and again, so anything left over from an earlier record shows up as a failure. The last test
 * follows a refused join into the alert window and has to close that window between cases.
 */
#include "content/localization/Language.h"
#include "engine/assets/Template.h"
#include "engine/data/Format.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/tournaments/UIEventStarTournament.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsPack.h"
#include "player/popups/UIBaseGift.h"
#include "server/facebook/FacebookActions.h"
#include "social/KelpSocialController.h"
#include "social/SocialServerTest.h"
#include "social/ranking/UIGlobalRankClanItem.h"
#include "social/ranking/UIGlobalRankPlayerItem.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

/// A star tournament row: every look in two versions and four rewards.
constexpr char TournamentRow[] = R"({"UIGlobalRankPlayerItem": {
    "_rankSr": "Medal", "_topThreeRank": ["ui/icons#star", "ui/icons#heart", "ui/icons#coin"],
    "rank": "Number/Label", "rankTextContainer": "Number", "rankTextBg": "Number", "rankTextBgSp": ["ui/icons#check", "ui/icons#cross"],
    "rankTextColor": ["#22600f", "#8a4216"], "nick": "Nick", "nickTextColor": ["#22600f", "#8a4216"],
    "itemBg": "/", "itemBgSp": ["ui/icons#plus", "ui/icons#lock"], "isMeTag": "You", "totalstars": "Stars",
    "rewardObject": "Reward", "rewardImage": "Reward", "rewardSp": ["ui/icons#star", "ui/icons#heart", "ui/icons#coin", "ui/icons#clock"],
    "bubbleContainer": "Bubbles", "bubbleObject": ["Bubbles/A", "Bubbles/B", "Bubbles/C", "Bubbles/D"]},
  "Image": {}, "children": {
    "Medal": {"Image": {}}, "Number": {"Image": {}, "children": {"Label": {"Text": {}}}}, "Nick": {"Text": {}},
    "You": {}, "Stars": {"Text": {}}, "Reward": {"Image": {}},
    "Bubbles": {"children": {"A": {}, "B": {}, "C": {}, "D": {}}}}})";

/// Rows that show the reward of their place, at half their size.
constexpr char PlayerGiftRow[] =
    R"({"UIGlobalRankPlayerItem": {"giftRoot": "Gifts", "Isize": 2}, "children": {"Gifts": {"active": false}}})";
// Differs from PlayerGiftRow in the component alone, so one reader of amounts serves both. Gifts
// starts inactive, which means a row that does not turn it on counts as hidden.
constexpr char ClanGiftRow[] =
    R"({"UIGlobalRankClanItem": {"giftRoot": "Gifts", "Isize": 2}, "children": {"Gifts": {"active": false}}})";

// Takes the short name, so Icon("star") loads the same path that TournamentRow spells out as
// "ui/icons#star". The comparisons rely on two loads of one path being equal.
Asset<Sprite> Icon(const std::string& name)
{
    return Assets::Load<Sprite>("ui/icons#" + name);
}

// Keeps the staged windows and the social controller alive for the length of a test, and reads
// rows through their base component so that player and clan rows share the helpers.
class GlobalRankItemTest : public SocialServerTest {
protected:
    // The picture cache is reached through static calls and belongs to no fixture. Without this, a
    // picture kept under an id such as "8" could stand in for a download that the friend test
    // counts.
    GlobalRankItemTest() { FacebookActions::ClearUserImageCache(); }

    template <class Row>
    Ref<Row> Make(const std::string& name)
    {
        // The template keyword is required because the object's type depends on Row; without it
        // the compiler would read the angle bracket as a comparison.
        return Instantiate(LoadTemplate<Row>("windows/ranking/parts#" + name))->template GetComponent<Row>();
    }
    // The child is a path from the row, such as "Number/Label". It must exist and carry a Text,
    // since neither lookup is checked here.
    static std::string TextOf(const Ref<Component>& row, const std::string& child)
    {
        return row->Owner()->Find(child)->GetComponent<Text>()->GetText();
    }
    static bool Shown(const Ref<Component>& row, const std::string& child)
    {
        return row->Owner()->Find(child)->IsActive();
    }
    static Asset<Sprite> SpriteOf(const Ref<Component>& row, const std::string& child)
    {
        // A lone slash means the row itself, the same notation TournamentRow uses for itemBg.
        const Ref<SceneObject> object = child == "/" ? row->Owner() : row->Owner()->Find(child);
        return object->GetComponent<Image>()->GetSprite();
    }

    // Members are built in the order they are declared, so the windows are staged before the
    // controller exists, and both are there before the constructor body runs.
    Ref<UIMainController> manager = gametool::StageWindows();
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
};

TEST_F(GlobalRankItemTest, PlacesNamesAndBadgesOfPlayerAndClanRows)
{
    const auto player = Make<UIGlobalRankPlayerItem>("PlayerRow");
    const auto clan = Make<UIGlobalRankClanItem>("ClanRow");
    // Works for the three medal places only: 0 gives first, 1 gives second and anything else gives
    // third, so callers check j < 3 beforehand.
    const auto medal = [](int j) {
        return Assets::Load<Sprite>("windows/endings/art#" + std::string(j == 0   ? "first"
                                                                         : j == 1 ? "second"
                                                                                  : "third"));
    };
    // Places count from 0. The values sit on both sides of the medal limit: 0 and 2 show a medal
    // and an empty label, 3 shows "4" and 11 shows "12".
    for (int j : {0, 2, 3, 11}) {
        // The score is larger than 32 bits can hold (4294967295 at most), so a narrower type
        // anywhere on the way to the label would change the digits.
        player->UpdatePlayerListItemUI(FriendInfoS{.usertag = "T1", .totalscore = 5000000000}, j, false);
        clan->UpdateClanListItemUI(ClanInfoS{.clantag = "C", .seasoncore = 77}, j, false);
        for (const Ref<Component>& row : {Ref<Component>(player), Ref<Component>(clan)}) {
            EXPECT_EQ(Shown(row, "Medal"), j < 3) << j;
            EXPECT_EQ(TextOf(row, "Number/Label"), j < 3 ? "" : std::to_string(j + 1)) << j;
            if (j < 3)
                EXPECT_EQ(SpriteOf(row, "Medal"), medal(j));
        }
    }
    // The record had no nick, so the name is put together from "Guest#" and the user tag.
    EXPECT_EQ(TextOf(player, "Nick"), "Guest#T1");
    // Thousands are parted by no-break spaces, which are written as escapes because they look like
    // plain spaces in an editor.
    EXPECT_EQ(TextOf(player, "Score/Label"), "5\u00a0000\u00a0000\u00a0000");
    EXPECT_FALSE(Shown(player, "ClanName"));
    EXPECT_EQ(TextOf(clan, "Score/Label"), "77");

    player->UpdatePlayerListItemUI(FriendInfoS{.usertag = "T1", .nick = "Ann", .clanname = "Otters"}, 0, false);
    EXPECT_EQ(TextOf(player, "Nick"), "Ann");
    EXPECT_TRUE(Shown(player, "ClanName"));

    // A badge number without a sprite, or one that cannot be read, shows the first real entry.
    for (const auto& [badge, camp, background, icon] : std::vector<std::tuple<std::string, int, int, int>>{
             {"2_3_4", 2, 3, 4}, {"7_99_x", 1, 1, 1}, {"", 0, 0, 0}, {"-1_2", 1, 2, 1}}) {
        // The three parts fall back separately. "7_99_x" gives entry 1 three times, while "-1_2"
        // gives 1 for the camp, keeps 2 for the background and gives 1 for the absent icon. An
        // empty badge is a case of its own and gives entry 0 throughout.
        clan->UpdateClanListItemUI(ClanInfoS{.clantag = "C", .badge = badge}, 5, false);
        EXPECT_EQ(SpriteOf(clan, "Badge/Camp"), social->ClanBadgeCampSprites.at(camp)) << badge;
        EXPECT_EQ(SpriteOf(clan, "Badge/Background"), social->ClanBadgeBGSprites.at(background)) << badge;
        EXPECT_EQ(SpriteOf(clan, "Badge/Icon"), social->ClanBadgeIconSprites.at(icon)) << badge;
    }
}

TEST_F(GlobalRankItemTest, FriendRowsNumberEveryPlaceAndFetchOnlyWebPictures)
{
    server.Serve("/avatars/f.png", Picture(64, 64, {200, 80, 40, 255}).EncodePng());
    const auto row = Make<UIGlobalRankPlayerItem>("FriendRow");
    // Taken before the row is filled for the first time, so later checks can tell a loaded picture
    // from the one in the template.
    const Asset<Sprite> placeholder = SpriteOf(row, "Picture");

    // The address is good but the facebook id is 0, and that alone must keep the picture from
    // being fetched.
    row->UpdateFriendListItemUI(
        FriendInfoS{.usertag = "F1", .totalscore = 12, .facebookid = 0, .fbavatarurl = server.Url("/avatars/f.png")},
        0);
    // Friend rows write the number even for the first place, where the ranking rows above leave
    // the label empty.
    EXPECT_EQ(TextOf(row, "Number/Label"), "1");
    EXPECT_EQ(TextOf(row, "Nick"), "#F1");
    // The friend row has its score in the child called ClanName.
    EXPECT_EQ(TextOf(row, "ClanName"), "Score:12");
    // The reverse case: the id is set, but the address is not a web address, so the picture must
    // stay as it was.
    row->UpdateFriendListItemUI(FriendInfoS{.usertag = "F1", .facebookid = 8, .fbavatarurl = "file:///etc/passwd"}, 1);
    // Gives a wrongly started download time to arrive; checking at once would pass even if one
    // were on its way.
    RunSeconds(2);
    EXPECT_EQ(SpriteOf(row, "Picture"), placeholder);
    EXPECT_TRUE(server.Requests("/avatars/f.png").empty());

    // With both an id and a web address the picture is fetched, and the count of one below also
    // covers the two fills before it.
    row->UpdateFriendListItemUI(
        FriendInfoS{.usertag = "F1", .facebookid = 8, .fbavatarurl = server.Url("/avatars/f.png")}, 1);
    ASSERT_TRUE(RunUntil([&] { return SpriteOf(row, "Picture") != placeholder; }, 5));
    EXPECT_EQ(server.Requests("/avatars/f.png").size(), 1u);

    // A row filled on a page that is not shown yet has its picture when the page comes up.
    server.Serve("/avatars/g.png", Picture(64, 64, {40, 80, 200, 255}).EncodePng());
    const auto hidden = Make<UIGlobalRankPlayerItem>("FriendRow");
    hidden->Owner()->SetActive(false);
    hidden->UpdateFriendListItemUI(
        FriendInfoS{.usertag = "F2", .facebookid = 9, .fbavatarurl = server.Url("/avatars/g.png")}, 2);
    // The cache is keyed by the facebook id as text. Waiting for it proves the download ended
    // while the row was still inactive.
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(FacebookActions::LoadFriendIconFormCache("9")); }, 5));
    hidden->Owner()->SetActive(true);
    // Checked right after activation with no frame run in between, so the row must take the
    // picture from the cache at that moment.
    EXPECT_EQ(SpriteOf(hidden, "Picture"), FacebookActions::LoadFriendIconFormCache("9"));
}

TEST_F(GlobalRankItemTest, TournamentRowsShortenNamesAndShareTheFourthReward)
{
    const auto row = Build(TournamentRow)->GetComponent<UIGlobalRankPlayerItem>();
    struct Case {
        int j;
        std::string nick, shown;
        const char* reward;
        const char* bubble;
    };
    // Up to six characters a name stays whole; a longer one keeps its first seven and gains three
    // dots, so "Abigail" loses nothing and still gets them. The count goes by characters, not
    // bytes, as "Zoë Åsa..." shows. Places 0 to 2 have rewards of their own, 3 and 9 share the
    // fourth, and 10 has none.
    for (const Case& c : std::vector<Case>{{0, "Abigai", "Abigai", "star", "A"},
                                           {2, "Abigail", "Abigail...", "coin", "C"},
                                           {3, "Rosalind", "Rosalin...", "clock", "D"},
                                           {9, "", "Guest#T...", "clock", "D"},
                                           {10, "Zoë Åsaël", "Zoë Åsa...", nullptr, nullptr}}) {
        row->UpdatePlayerItemInTournament(FriendInfoS{.usertag = "T9", .nick = c.nick}, c.j, false);
        EXPECT_EQ(TextOf(row, "Nick"), c.shown) << c.j;
        EXPECT_EQ(Shown(row, "Reward"), c.reward != nullptr) << c.j;
        if (c.reward)
            EXPECT_EQ(SpriteOf(row, "Reward"), Icon(c.reward)) << c.j;
        // Reads the bubble's own flag, so the choice of bubble is checked apart from whether the
        // container around it is open.
        for (const char* bubble : {"A", "B", "C", "D"})
            EXPECT_EQ(row->Owner()->Find(std::string("Bubbles/") + bubble)->IsActiveSelf(),
                      c.bubble && std::string(c.bubble) == bubble)
                << c.j << bubble;
        EXPECT_EQ(Shown(row, "Medal"), c.j < 3);
        EXPECT_EQ(Shown(row, "Number"), c.j >= 3);
    }
    // The last case was not the player's own row, so the second sprite of each pair is in use; the
    // own row below takes the first.
    EXPECT_EQ(SpriteOf(row, "Number"), Icon("cross"));
    EXPECT_EQ(SpriteOf(row, "/"), Icon("lock"));
    EXPECT_FALSE(Shown(row, "You"));

    row->UpdatePlayerItemInTournament(FriendInfoS{.usertag = "ME"}, 4, true);
    EXPECT_EQ(SpriteOf(row, "Number"), Icon("check"));
    EXPECT_EQ(SpriteOf(row, "/"), Icon("plus"));
    EXPECT_TRUE(Shown(row, "You"));
    EXPECT_FALSE(Shown(row, "Bubbles"));
    // The container starts closed and each tap flips it, so two taps lead back to the closed
    // state.
    row->OnClickBubbleButton();
    EXPECT_TRUE(Shown(row, "Bubbles"));
    row->OnClickBubbleButton();
    EXPECT_FALSE(Shown(row, "Bubbles"));
    EXPECT_FALSE(manager->HasWindow(UIEventStarTournament::NameId)) << "a bubble tap makes no tournament window";
}

TEST_F(GlobalRankItemTest, RankedRowsShowTheGiftOfTheirPlace)
{
    const auto packs = Game().AllGiftsPacks();
    const auto starPack = std::dynamic_pointer_cast<GiftsPack>(packs->GetPack("StarTourReward"));
    // The cast shares the pack it is given and makes no copy, so the swap of a gift below reaches
    // the clan rows that show this pack.
    const auto clanPack = std::dynamic_pointer_cast<GiftsPack>(packs->GetPack("ClanTourReward"));
    ASSERT_TRUE(starPack && clanPack);
    // A booster among the clans' coins, to see its sign.
    clanPack->giftList.at(1) = starPack->giftList.at(3);

    const auto amounts = [](const Ref<Component>& row) {
        std::vector<std::string> shown;
        const Ref<SceneObject> gifts = row->Owner()->Find("Gifts");
        for (const Ref<SceneObject>& gift : gifts->Children()) {
            const auto view = gift->GetComponent<UIBaseGift>();
            // The size of 2 in the row's JSON divides the scale, 1 / 2 = 0.5, in width and height
            // while depth stays 1.
            EXPECT_EQ(gift->LocalScale(), Vec3(0.5f, 0.5f, 1));
            shown.push_back(view->TMPText->GetText());
        }
        // Added after the gifts' texts, so a result of just "hidden" also proves that no gift was
        // created.
        if (!gifts->IsActiveSelf())
            shown.push_back("hidden");
        return shown;
    };
    struct Case {
        bool clan;
        int j;
        bool withRewards;
        std::vector<std::string> shown;
    };
    // Players are rewarded down to index 9 and clans down to index 4; the next index hides the
    // gifts, and so does withRewards set to false at the first place. The booster moved into the
    // clan pack reads "+2", where player rows write a multiplication sign.
    for (const Case& c : std::vector<Case>{{false, 0, true, {"1\u00a0000"}},
                                           {false, 3, true, {"\u00d72"}},
                                           {false, 9, true, {"\u00d71"}},
                                           {false, 10, true, {"hidden"}},
                                           {false, 0, false, {"hidden"}},
                                           {true, 0, true, {"6\u00a0000"}},
                                           {true, 1, true, {"+2"}},
                                           {true, 4, true, {"1\u00a0000"}},
                                           {true, 5, true, {"hidden"}},
                                           {true, 0, false, {"hidden"}}}) {
        if (c.clan) {
            // A new row for each case, so the amounts read back cannot include gifts from the case
            // before.
            const auto row = Build(ClanGiftRow)->GetComponent<UIGlobalRankClanItem>();
            row->UpdateClanListItemUI(ClanInfoS{.clantag = "C"}, c.j, c.withRewards);
            EXPECT_EQ(amounts(row), c.shown) << "clan " << c.j;
        } else {
            const auto row = Build(PlayerGiftRow)->GetComponent<UIGlobalRankPlayerItem>();
            row->UpdatePlayerListItemUI(FriendInfoS{.usertag = "P"}, c.j, c.withRewards);
            EXPECT_EQ(amounts(row), c.shown) << "player " << c.j;
        }
    }
}

TEST_F(GlobalRankItemTest, AClanThatCannotBeJoinedSaysWhy)
{
    // The player's level 20 is above the 18 at which clans open, so that limit does not get in the
    // way of the refusals under test.
    Progress().MaxMatch3Level = 20;
    Game().GameSettings()->ClanOpenMatch3Level = 18;
    const auto row = Make<UIGlobalRankClanItem>("ClanRow");
    const auto alert = manager->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    // Looks the text up at each call, since the same alert window is filled anew for each case.
    const auto description = [&] { return alert->Owner()->FindDescendant("Message")->GetComponent<Text>()->GetText(); };
    struct Case {
        int status, requiredLevel;
        std::string expected;
    };
    // The level is judged before the status: a clan that asks for 30 gives the level message for
    // status 0 and for status 2 alike. Status 4 has no text of its own and gets the general
    // sentence.
    for (const Case& c : std::vector<Case>{{1, 5, Language::Get("clan.statusinviteonly")},
                                           {2, 5, Language::Get("clan.statusclose")},
                                           {3, 5, Language::Get("clan.statusfull")},
                                           {4, 5, "You can't join this clan"},
                                           {0, 30, Format(Language::Get("clan.statuspasslevel"), 30)},
                                           {2, 30, Format(Language::Get("clan.statuspasslevel"), 30)}}) {
        row->UpdateClanListItemUI(ClanInfoS{.clantag = "C", .requiredlevel = c.requiredLevel, .status = c.status}, 0,
                                  false);
        row->OnJoinClanButtonClick();
        RunFrames(2);
        EXPECT_TRUE(alert->IsWindowVisible()) << c.status;
        EXPECT_EQ(description(), c.expected) << c.status << " " << c.requiredLevel;
        // The window must be gone before the next case, or its visibility check would pass on the
        // old alert.
        alert->CloseWindow();
        RunSeconds(1);
    }
    // An open clan of a reached level refuses nothing.
    row->UpdateClanListItemUI(ClanInfoS{.clantag = "C", .requiredlevel = 20, .status = 0}, 0, false);
    // Level 20 meets a requirement of exactly 20, so the limit is inclusive. The check covers the
    // missing alert and not what joining does.
    row->OnJoinClanButtonClick();
    RunFrames(2);
    EXPECT_FALSE(alert->IsWindowVisible());
}

} // namespace
