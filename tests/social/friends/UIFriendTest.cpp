#include "social/friends/UIFriend.h"

#include "engine/app/Application.h"
#include "engine/assets/Template.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "server/facebook/FacebookActions.h"
#include "social/SocialServerTest.h"

using namespace engine;

namespace {

class UIFriendTest : public SocialServerTest {
protected:
    UIFriendTest() { FacebookActions::ClearUserImageCache(); }

    FriendInfoS Record(const std::string& tag, std::int64_t facebookid = 0, const std::string& address = "")
    {
        return {.usertag = tag, .nick = "nick " + tag, .facebookid = facebookid, .fbavatarurl = address};
    }
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (const auto& [key, row] : list->GetAllItems())
            rows.push_back(row->nameText->GetText());
        return rows;
    }
    Ref<UIFriend> Row(const std::string& tag) const { return list->GetAllItems().at(tag); }
    static std::string Png(int side) { return Picture(side, side, {60, 160, 220, 255}).EncodePng(); }

    Ref<UIFriendsContainer> list =
        Instantiate(LoadTemplate<UIFriendsContainer>("social/friends/FriendsList"))->GetComponent<UIFriendsContainer>();
};

TEST_F(UIFriendTest, ATagListedTwiceGetsOneRowAndAFriendWithoutFacebookKeepsTheDefaultPicture)
{
    list->UpdateContainer({Record("A"), Record("B"), Record("A")});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"nick A", "nick B"}));
    const Ref<UIFriend> row = Row("A");
    EXPECT_EQ(row->image->GetSprite(), list->defaultPicture);
    EXPECT_EQ(row->Origin().Key, "A");
    EXPECT_TRUE(row->Active);
    EXPECT_TRUE(row->checkMark->IsActive());
    EXPECT_FALSE(row->waitIcon->IsActive());

    // A tap turns the mark off and on; while a picture is awaited, taps do nothing.
    row->OnButtonClick();
    EXPECT_FALSE(row->Active);
    EXPECT_FALSE(row->checkMark->IsActive());
    row->waitForImage = true;
    row->OnButtonClick();
    EXPECT_FALSE(row->Active);
    row->waitForImage = false;
    row->OnButtonClick();
    EXPECT_TRUE(row->checkMark->IsActive());

    row->SetInteractable(false);
    EXPECT_FLOAT_EQ(row->canvasGroup->alpha, 0.5f);
    EXPECT_FALSE(row->canvasGroup->interactable);
    EXPECT_TRUE(row->waitIcon->IsActive());
}

TEST_F(UIFriendTest, PicturesComeFromTheWebOnceAndAReleasedRowShowsTheDefaultPictureAgain)
{
    server.Serve("/avatars/a.png", Png(160));
    server.Serve("/avatars/gone.png", "", 404);
    list->UpdateContainer({Record("A", 11, server.Url("/avatars/a.png")),
                           Record("B", 12, server.Url("/avatars/gone.png")), Record("C", 13, "file:///etc/hosts")});
    RunSeconds(2);
    const Asset<Sprite> fetched = Row("A")->image->GetSprite();
    EXPECT_NE(fetched, list->defaultPicture);
    EXPECT_EQ(fetched->Size(), Vec2(160, 160)) << "the whole picture, not a corner of it";
    EXPECT_EQ(FacebookActions::LoadFriendIconFormCache("11"), fetched);
    for (const char* failed : {"B", "C"}) {
        EXPECT_EQ(Row(failed)->image->GetSprite(), list->defaultPicture) << failed;
        EXPECT_FALSE(Row(failed)->waitIcon->IsActive()) << failed;
        EXPECT_TRUE(Row(failed)->canvasGroup->interactable) << failed;
    }

    // The next list takes the cached picture at once, and reused rows start from the default picture.
    list->UpdateContainer({Record("D"), Record("A", 11, server.Url("/avatars/a.png"))});
    EXPECT_EQ(Row("A")->image->GetSprite(), fetched);
    EXPECT_EQ(Row("D")->image->GetSprite(), list->defaultPicture);
    RunSeconds(1);
    EXPECT_EQ(server.Requests("/avatars/a.png").size(), 1u);
}

TEST_F(UIFriendTest, ARowWithoutAPictureTriesAgainTwoSecondsAfterTheFocusComesBack)
{
    server.Serve("/avatars/late.png", "", 500);
    list->UpdateContainer({Record("A", 11, server.Url("/avatars/late.png"))});
    const Ref<UIFriend> row = Row("A");
    row->image->SetSprite(nullptr);
    RunSeconds(1);
    EXPECT_EQ(server.Requests("/avatars/late.png").size(), 1u);

    server.Serve("/avatars/late.png", Png(64));
    Application::SetFocus(false);
    RunFrames(2);
    Application::SetFocus(true);
    RunSeconds(1.5);
    EXPECT_EQ(server.Requests("/avatars/late.png").size(), 1u);
    RunSeconds(1.5);
    EXPECT_EQ(server.Requests("/avatars/late.png").size(), 2u);
    EXPECT_TRUE(row->image->GetSprite());
    EXPECT_EQ(row->image->GetSprite()->Size(), Vec2(64, 64));
}

} // namespace
