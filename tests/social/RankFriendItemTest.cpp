/*
 * Checks a row of the ranking: how place, name and score are shown, and how the player's picture
 * is fetched, kept and read back. SetData fills the row and hands over the picture's address;
 * TryLoadPlayerIcon is then started as a routine and needs that data. A picture can come from the
 * cache in memory, from the Images folder or from the network, so tests clear the cache to see the
 * other two at work.
 */
#include "social/ranking/RankFriendItem.h"

#include "engine/assets/Template.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "server/facebook/FacebookActions.h"
#include "social/SocialServerTest.h"

using namespace engine;

namespace {

class RankFriendItemTest : public SocialServerTest {
protected:
    RankFriendItemTest() { FacebookActions::ClearUserImageCache(); }

    Ref<RankFriendItem> Row()
    {
        return Instantiate(LoadTemplate<RankFriendItem>("windows/endings/parts#RankRow"))
            ->GetComponent<RankFriendItem>();
    }
    // "/" stands for the image on the row itself, which a search among its children would not
    // give.
    static Ref<Image> ImageOf(const Ref<RankFriendItem>& row, const char* child)
    {
        return child[0] == '/' ? row->Owner()->GetComponent<Image>() : row->Owner()->Find(child)->GetComponent<Image>();
    }
    static std::string TextOf(const Ref<RankFriendItem>& row, const char* child)
    {
        return row->Owner()->Find(child)->GetComponent<Text>()->GetText();
    }
    // Makes a plain square in memory, so the test server has a real PNG to send.
    static std::string Png(int side) { return Picture(side, side, {200, 80, 40, 255}).EncodePng(); }
};

TEST_F(RankFriendItemTest, PlacesShowAsMedalsOrNumbersWithTheirLooks)
{
    // One row takes all the data in turn, so each SetData must also undo the look that the last
    // one left.
    const Ref<RankFriendItem> row = Row();
    const auto& art = [](const char* name) { return Assets::Load<Sprite>("windows/endings/art#" + std::string(name)); };

    row->SetData(4, "Rosalind", 1200, "", false);
    EXPECT_EQ(TextOf(row, "Place"), "4");
    EXPECT_FALSE(row->Owner()->Find("Medal")->IsActive());
    EXPECT_EQ(ImageOf(row, "Frame")->GetSprite(), art("frame"));
    EXPECT_EQ(ImageOf(row, "/")->GetSprite(), art("row"));
    // The thousands are set off by a no-break space, U+00A0; an ordinary space would fail here.
    EXPECT_EQ(TextOf(row, "Score"), "1\u00a0200");
    EXPECT_FALSE(row->Owner()->Find("You")->IsActive());

    row->SetData(1, "Mia", 5, "", false);
    EXPECT_TRUE(row->Owner()->Find("Medal")->IsActive());
    EXPECT_FALSE(row->Owner()->Find("Place")->IsActive());
    EXPECT_EQ(ImageOf(row, "Medal")->GetSprite(), art("first"));
    EXPECT_EQ(ImageOf(row, "/")->GetSprite(), art("row_leader"));

    row->SetData(2, "Me", 5, "", true);
    // The player's own look goes by the last argument and not by the place.
    EXPECT_EQ(ImageOf(row, "/")->GetSprite(), art("row_mine"));
    EXPECT_EQ(ImageOf(row, "Frame")->GetSprite(), art("frame_mine"));
    EXPECT_TRUE(row->Owner()->Find("You")->IsActive());

    // Up to six characters are shown as they are; from seven on, the first seven are followed by
    // dots, so "Abigail" gets them although nothing is cut. Characters count and not bytes: "Zoë
    // Åsa" is seven characters but nine bytes in UTF-8.
    for (const auto& [name, shown] : std::vector<std::pair<std::string, std::string>>{{"Robin", "Robin"},
                                                                                      {"Abigai", "Abigai"},
                                                                                      {"Abigail", "Abigail..."},
                                                                                      {"Rosalind", "Rosalin..."},
                                                                                      {"Zoë Åsaël", "Zoë Åsa..."},
                                                                                      {"", ""}}) {
        row->SetData(5, name, 0, "", false);
        EXPECT_EQ(TextOf(row, "Nick"), shown) << name;
    }
}

TEST_F(RankFriendItemTest, APictureIsDownloadedOnceKeptUnderASafeNameAndReadBackLater)
{
    server.Serve("/avatars/a.png", Png(128));
    // Used as a file name unchanged, this would lead out of the Images folder and into a folder
    // Ann beside it.
    const std::string name = "../Ann/..";
    Ref<RankFriendItem> row = Row();
    const Asset<Sprite> before = ImageOf(row, "Picture")->GetSprite();
    row->SetData(2, name, 10, server.Url("/avatars/a.png"), false);
    row->StartRoutine(row->TryLoadPlayerIcon());
    ASSERT_TRUE(RunUntil([&] { return ImageOf(row, "Picture")->GetSprite() != before; }, 5));
    // The server sends 128 by 128, so the sprite's size shows that the picture was scaled.
    EXPECT_EQ(ImageOf(row, "Picture")->GetSprite()->Size(), Vec2(100, 100));
    RunFrames(5);
    const std::vector<std::string> kept = Files::List(DataFolder() + "/Images");
    ASSERT_EQ(kept.size(), 1u);
    // An empty folder part means that the file lies directly in Images.
    EXPECT_EQ(Files::FolderOf(kept[0]), "") << kept[0];
    EXPECT_FALSE(Files::Exists(DataFolder() + "/Ann"));

    // The next row of that player reads the kept file instead of the network.
    FacebookActions::ClearUserImageCache();
    row = Row();
    row->SetData(2, name, 10, server.Url("/avatars/a.png"), false);
    row->StartRoutine(row->TryLoadPlayerIcon());
    // No frame has run since the routine started, so the kept file is read in its first step.
    EXPECT_NE(ImageOf(row, "Picture")->GetSprite(), before);
    // Gives a needless second download time to reach the server's record before it is counted.
    RunFrames(30);
    EXPECT_EQ(server.Requests("/avatars/a.png").size(), 1u);
}

TEST_F(RankFriendItemTest, AMissingRefusedOrNonWebPictureLeavesTheTemplatesAvatarAndStoresNothing)
{
    server.Serve("/avatars/gone.png", "", 404);
    // No address, one the server answers with 404, and two whose schemes are not for the web. Each
    // must leave the row's picture as the template made it.
    for (const std::string& address : {std::string(), server.Url("/avatars/gone.png"), std::string("file:///etc/hosts"),
                                       std::string("ftp://pictures/a.png")}) {
        const Ref<RankFriendItem> row = Row();
        const Asset<Sprite> before = ImageOf(row, "Picture")->GetSprite();
        row->SetData(3, "Nobody", 0, address, false);
        row->StartRoutine(row->TryLoadPlayerIcon());
        RunSeconds(2);
        EXPECT_EQ(ImageOf(row, "Picture")->GetSprite(), before) << address;
    }
    // Not even the folder is made, so none of the four addresses got as far as storing a file.
    EXPECT_FALSE(Files::FolderExists(DataFolder() + "/Images"));
}

} // namespace
