#include "social/sharing/SharingManager.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsProbe.h"
#include "engine/app/Application.h"
#include "engine/base/Folders.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "match3/level/Match3Type.h"
#include "platform/DesktopFacebook.h"
#include "platform/ShareSheet.h"
#include "social/sharing/UISharingFacebookButton.h"
#include "support/WindowTest.h"
#include <filesystem>
#include <fstream>

using namespace engine;
using namespace platform;

namespace {

class SharingManagerTest : public WindowTest {
protected:
    SharingManagerTest() { RunFrames(1); }

    static std::string Server() { return OpenGraphSharingSettings::ServerLink(); }

    Ref<SharingManager> sharing = SharingManager::CreateInstance(true);
    DesktopFacebook& facebook = Facebook::Use<DesktopFacebook>();
    DesktopShareSheet& sheet = ShareSheet::Use<DesktopShareSheet>();
};

TEST_F(SharingManagerTest, LinksFillTheirTemplatesInTheOrderOfTheirKind)
{
    OpenGraphSharingSettings links;
    // The second Enclosure entry is there to be passed over: the first entry of a kind wins, so
    // "second/{0}" must not turn up in a link.
    links.items = {{SharingType::Enclosure, "", "s/{0}/{1}"},
                   {SharingType::Match3, "", "m/{0}/{1}"},
                   {SharingType::Enclosure, "", "second/{0}"},
                   {SharingType::Code, "", "c/{0}/{1}"},
                   {SharingType::Location, "", "l/{0}/{1}"}};
    ASSERT_TRUE(Server().ends_with("/"));
    EXPECT_EQ(links.GetLinkArea("Lake"), Server() + "s/Lake/EN");
    EXPECT_EQ(links.GetLinkLocation("Harbour"), Server() + "l/Harbour/EN");
    // Here the language fills {0} and the level number fills {1}, so "m/{0}/{1}" with level 42
    // ends in "m/EN/42". Area and location links put the name first and the language second.
    EXPECT_EQ(links.GetLinkMatch3("key", Match3Type::Event, 42), Server() + "m/EN/42");
    EXPECT_EQ(links.GetLinkCode("7KQ3M9TXC"), Server() + "c/EN/7KQ3M9TXC");
    // Index 1 is the only Match3 entry. Without a template the link is empty, not the bare server
    // address.
    links.items.erase(links.items.begin() + 1);
    EXPECT_EQ(links.GetLinkMatch3("", Match3Type::Default, 1), "");

    // Both icons share a name, so only a lookup that compares the type as well finds "b". The name
    // must match in case too: "Spring" finds nothing.
    links.match3Icons = {{Match3Type::Event, "spring", "a"}, {Match3Type::Default, "spring", "b"}};
    EXPECT_EQ(links.GetMatch3Icon(Match3Type::Default, "spring")->match3IconPath, "b");
    EXPECT_EQ(links.GetMatch3Icon(Match3Type::Training, "spring"), nullptr);
    EXPECT_EQ(links.GetMatch3Icon(Match3Type::Event, "Spring"), nullptr);

    SharingSettings texts;
    texts.items = {{SharingType::Zoo, "a"}, {SharingType::Zoo, "b"}};
    EXPECT_EQ(texts.GetItem(SharingType::Zoo)->title, "a");
    EXPECT_EQ(texts.GetItem(SharingType::Code), nullptr);
    // The game's own settings give the town its texts.
    ASSERT_TRUE(sharing->settings && sharing->ogSettings);
    EXPECT_NE(sharing->settings->GetItem(SharingType::Zoo), nullptr);
}

TEST_F(SharingManagerTest, AShareCallsBackOnlyOnceTheAppHasTheFocusAgain)
{
    // `Share` is given only the file name, so the picture has to be saved where `GetFullPath`
    // places that name.
    const std::string picture = SharingManager::GetFullPath("picture.png");
    Picture(4, 4, Pixel{1, 2, 3, 255}).SavePng(picture);
    for (const Outcome outcome : {Outcome::Succeed, Outcome::Cancel, Outcome::Fail}) {
        sheet.outcome = outcome;
        int back = 0;
        sharing->Share("title", "subject", "body", "picture.png", [&] { ++back; });
        // Two frames are too few for a shown sheet to close, so with Succeed and Cancel the
        // callback must still be waiting here.
        RunFrames(2);
        // Only a sheet that failed to show gives the focus no reason to go.
        EXPECT_EQ(back, outcome == Outcome::Fail ? 1 : 0) << EnumName(outcome);
        // The extra 0.1 seconds leave some frames after the sheet's end for the focus to return
        // and the callback to run.
        RunSeconds(DesktopShareSheet::SheetSeconds + 0.1);
        EXPECT_EQ(back, 1) << EnumName(outcome);
    }
    // Three shares ran, but the sheet records only the one that succeeded.
    ASSERT_EQ(sheet.shared.size(), 1u);
    EXPECT_EQ(sheet.shared[0].picturePath, picture);
    EXPECT_EQ(sheet.shared[0].text, "body");
    EXPECT_GT(sheet.shared[0].pictureBytes, 0u);

    // Whatever took the focus away, the callback waits for it.
    sheet.outcome = Outcome::Fail;
    // With a failing sheet the loop above got its callback within two frames. Here the lost focus
    // alone can hold it back, even for a whole second.
    Application::SetFocus(false);
    int back = 0;
    sharing->Share("", "", "", "", [&] { ++back; });
    RunSeconds(1);
    EXPECT_EQ(back, 0);
    Application::SetFocus(true);
    RunFrames(2);
    EXPECT_EQ(back, 1);
}

TEST_F(SharingManagerTest, ALaterLinkShareTakesOverTheCallback)
{
    std::vector<std::string> heard;
    // Both shares start before either dialog can end. The second callback replaces the first, yet
    // each share still gets an answer, so "later" is heard twice and "first" not at all.
    sharing->ShareToFaceBook("https://a", [&](const FacebookResult&) { heard.push_back("first"); });
    sharing->ShareToFaceBook("https://b", [&](const FacebookResult& result) {
        // "empty" would show that an answer came without a post id, which the comparison below
        // would catch.
        heard.push_back(result.Parsed()["postId"].AsString().empty() ? "empty" : "later");
    });
    RunSeconds(DesktopFacebook::DialogSeconds + 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"later", "later"}));
    EXPECT_EQ(facebook.sharedLinks, (std::vector<std::string>{"https://a", "https://b"}));
    EXPECT_EQ(facebook.shareDialogMode, ShareDialogMode::Feed);

    facebook.outcome = Outcome::Cancel;
    bool cancelled = false;
    // A cancel has to show twice: in the result's own flag and in the parsed answer text.
    sharing->ShareToFaceBook("https://c", [&](const FacebookResult& result) {
        cancelled = result.cancelled && result.Parsed()["cancelled"].AsBool();
    });
    RunSeconds(DesktopFacebook::DialogSeconds + 0.1);
    EXPECT_TRUE(cancelled);
    // A dismissed app request says so in the same words.
    cancelled = false;
    facebook.SendRequest({.message = "hi"}, [&](const FacebookResult& result) {
        cancelled = result.cancelled && result.Parsed()["cancelled"].AsBool();
    });
    RunSeconds(DesktopFacebook::DialogSeconds + 0.1);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(facebook.sentRequests.empty());
}

TEST_F(SharingManagerTest, APhotoIsPostedAfterALoginThatMayPostAndARefusedLoginAnswersToo)
{
    const auto texture = Sprite::FromPicture(Picture(8, 6, Pixel{200, 100, 50, 255}));
    std::vector<std::string> errors;
    // Each answer adds one entry, even when its error text is empty, so the size of `errors`
    // counts the answers.
    const auto note = [&](const FacebookResult& result) { errors.push_back(result.error); };
    facebook.outcome = Outcome::Cancel;
    sharing->PostToFaceBook("title", "My town", "town.png", texture, note);
    RunSeconds(DesktopFacebook::DialogSeconds + 0.2);
    // The refused login must answer exactly once, and no photo may have been posted.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(facebook.photos.empty());

    facebook.outcome = Outcome::Succeed;
    sharing->PostToFaceBook("title", "My town", "town.png", texture, note);
    RunSeconds(DesktopFacebook::DialogSeconds + 0.2);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], "");
    ASSERT_EQ(facebook.photos.size(), 1u);
    const DesktopFacebook::Photo& photo = facebook.photos[0];
    // The caption comes first, then a line break and a link that the service adds itself.
    EXPECT_TRUE(photo.message.starts_with("My town\nhttps://"));
    EXPECT_EQ(photo.image.name, "town.png");
    EXPECT_EQ(photo.image.contentType, "image/png");
    // Decoding the posted bytes shows that they really hold the image, which the name and content
    // type alone don't. The width of 8 ties it to the texture made above.
    const auto decoded = Picture::Decode(photo.image.bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 8);
}

TEST_F(SharingManagerTest, AScreenshotReplacesItsFileAndComesBackAsAPicture)
{
    const std::string file = SharingManager::GetFullPath("shot.png");
    // An output stream creates no folders, so the folder must be there before the stale file is
    // written.
    std::filesystem::create_directories(DataFolder());
    {
        // The unnamed stream closes at the end of this statement, so the old text is on the disk
        // before the screenshot starts.
        std::ofstream(file) << "stale";
    }
    const Ref<Camera> camera = Camera::Main();
    // Starts disabled so that the last check can tell that taking the screenshot enabled the
    // camera.
    camera->SetEnabled(false);
    std::shared_ptr<Sprite> texture;
    sharing->StartRoutine(
        sharing->GetScreenShot("shot.png", camera, true, [&](std::shared_ptr<Sprite> picture) { texture = picture; }));
    RunFrames(3);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), Vec2(Screen::Width(), Screen::Height()));
    // The text "stale" is no picture, so a file that decodes must have been replaced as a whole.
    EXPECT_TRUE(Picture::Decode(
        std::string(std::istreambuf_iterator<char>(std::ifstream(file, std::ios::binary).rdbuf()), {})));
    EXPECT_TRUE(camera->IsEnabled());
}

TEST_F(SharingManagerTest, AScreenshotWhoseCameraIsGoneByTheFramesEndTakesNothing)
{
    const std::string file = SharingManager::GetFullPath("gone.png");
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    bool delivered = false;
    sharing->StartRoutine(
        sharing->GetScreenShot("gone.png", camera, true, [&](std::shared_ptr<Sprite>) { delivered = true; }));
    // The routine has started but no frame has run since. The camera therefore disappears while
    // the routine waits for the frame's end, and neither the callback nor the file may follow.
    DestroyImmediately(camera->Owner());
    RunFrames(3);
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SharingManagerTest, TheLinkButtonSharesItsLinkAndReportsItWithoutTheScheme)
{
    // The list belongs to the class rather than to one probe, so calls noted by earlier tests
    // could still be in it.
    AnalyticsProbe::calls.clear();
    AnalyticsController::CreateInstance(true)->Owner()->AddComponent<AnalyticsProbe>();
    RunFrames(2);
    const Ref<UISharingFacebookButton> button = SceneObject::Create("Button")->AddComponent<UISharingFacebookButton>();
    button->SetLinkMatch3("", Match3Type::Default, 12);
    // The empty key keeps its separators, hence the two underscores before 12.
    EXPECT_EQ(button->ScreenSource(), "match3_Default__12");
    EXPECT_EQ(button->Link(), sharing->ogSettings->GetLinkMatch3("", Match3Type::Default, 12));
    // Replaces the match-3 link set above, so the share below must carry the code's link.
    button->SetLinkCode("7KQ3M9TXC");
    int answers = 0;
    button->callback = [&](const FacebookResult&) { ++answers; };
    button->OnShareButtonAction();
    RunSeconds(DesktopFacebook::DialogSeconds + 0.1);
    EXPECT_EQ(answers, 1);
    ASSERT_EQ(facebook.sharedLinks.size(), 1u);
    EXPECT_EQ(facebook.sharedLinks[0], button->Link());

    std::vector<std::string> shares;
    // The probe notes other calls as well; only those that start with "A.Share" matter here.
    std::ranges::copy_if(AnalyticsProbe::calls, std::back_inserter(shares),
                         [](const std::string& call) { return call.starts_with("A.Share"); });
    EXPECT_EQ(button->Link(), "https://play.orvandel.example/share/invite/EN/7KQ3M9TXC");
    EXPECT_EQ(shares, (std::vector<std::string>{
                          "A.Share:fb:7KQ3M9TXC:userTag:play.orvandel.example/share/invite/EN/7KQ3M9TXC"}));

    // Without the sharing service the button does nothing.
    DestroyImmediately(sharing->Owner());
    button->OnShareButtonAction();
    RunSeconds(DesktopFacebook::DialogSeconds + 0.1);
    // The one link is from the first press; the second press added none.
    EXPECT_EQ(facebook.sharedLinks.size(), 1u);
}

} // namespace
