/*
 * Checks when the avatar asks Facebook for the player's picture and what it shows meanwhile. Tests
 * set the fetch flag or switch the object off and on, run some frames, then compare the number of
 * picture queries with the icon's sprite and the wait sign. The fixture empties the picture cache
 * and logs in first, since a cached picture needs no query and without a login none is made.
 */
#include "social/profile/PlayerAvatarUI.h"

#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/DesktopFacebook.h"
#include "server/facebook/FacebookActions.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Counts the pictures asked for.
class CountingFacebook : public platform::DesktopFacebook {
public:
    void Query(const std::string& graphPath, Callback done) override
    {
        // Other queries pass uncounted, and all are handed on so that they still get their answer.
        if (graphPath.starts_with("/me/picture"))
            ++pictureQueries;
        DesktopFacebook::Query(graphPath, std::move(done));
    }

    int pictureQueries = 0;
};

class PlayerAvatarUITest : public EngineTest {
protected:
    PlayerAvatarUITest()
    {
        FacebookActions::ClearUserImageCache();
        facebook.LogIn({}, [](const platform::FacebookResult&) {});
        RunUntil([this] { return facebook.IsLoggedIn(); }, 5);
    }

    Ref<Image> Icon() const { return avatar->Owner()->Find("Icon")->GetComponent<Image>(); }
    bool Waiting() const { return avatar->Owner()->Find("Wait")->IsActive(); }

    // Declared before the avatar, so the counting platform is in place when the avatar is built.
    CountingFacebook& facebook = platform::Facebook::Use<CountingFacebook>();
    Ref<PlayerAvatarUI> avatar = Build(R"({"PlayerAvatarUI": {"iconImage": "Icon", "waitIcon": "Wait"},
        "children": {"Icon": {"Image": {}}, "Wait": {}}})")
                                     ->GetComponent<PlayerAvatarUI>();
};

TEST_F(PlayerAvatarUITest, OneFetchForEachEnabledPeriodAndOnlyWhileActive)
{
    ASSERT_TRUE(facebook.IsLoggedIn());
    avatar->Owner()->SetActive(false);
    avatar->SetFBGetImageFlag(true);
    RunFrames(5);
    EXPECT_EQ(facebook.pictureQueries, 0);

    avatar->Owner()->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(facebook.pictureQueries, 1);
    EXPECT_TRUE(Waiting());
    // Asking again while the first query is under way adds none.
    avatar->SetFBGetImageFlag(true);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Icon()->GetSprite()); }, 5));
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(facebook.pictureQueries, 1);

    // Enabled again, the picture comes from the cache at once.
    avatar->Owner()->SetActive(false);
    // Emptied so that the sprite found below must have been set anew.
    Icon()->SetSprite(nullptr);
    avatar->Owner()->SetActive(true);
    avatar->SetFBGetImageFlag(true);
    RunFrames(2);
    EXPECT_TRUE(Icon()->GetSprite());
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(facebook.pictureQueries, 1);
}

TEST_F(PlayerAvatarUITest, AFailedPictureKeepsTheWaitSignAndWithoutALoginNothingChanges)
{
    facebook.outcome = platform::Outcome::Fail;
    avatar->SetFBGetImageFlag(true);
    RunSeconds(2);
    // Two seconds bring one query: a failure is not retried by itself.
    EXPECT_EQ(facebook.pictureQueries, 1);
    EXPECT_TRUE(Waiting());
    EXPECT_FALSE(Icon()->GetSprite());

    facebook.outcome = platform::Outcome::Succeed;
    facebook.LogOut();
    avatar->Owner()->SetActive(false);
    avatar->Owner()->SetActive(true);
    // The failure left the sign on. Hidden by hand, it would show again if the avatar began a
    // fetch without a login.
    avatar->Owner()->Find("Wait")->SetActive(false);
    avatar->SetFBGetImageFlag(true);
    RunSeconds(1);
    EXPECT_EQ(facebook.pictureQueries, 1);
    EXPECT_FALSE(Waiting());
}

} // namespace
