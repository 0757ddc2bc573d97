/*
 * Tests the windows that share cards, level links and pictures of the town. Desktop versions of
 * the share sheet and Facebook take the place of real dialogs: a test sets the outcome, lets the
 * dialog's seconds pass, then reads what was shared. An analytics probe records the calls made
 * along the way. The coin tests also follow the flight from the card to the town's counter,
 * because the card, the top bar and the balance have to agree at its end.
 */
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsProbe.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "engine/assets/Template.h"
#include "engine/audio/PlayedSounds.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "match3/level/Match3Type.h"
#include "platform/DesktopFacebook.h"
#include "platform/ShareSheet.h"
#include "player/ProgressData.h"
#include "player/SoftCurrencyType.h"
#include "social/sharing/SharingManager.h"
#include "social/sharing/SharingSettings.h"
#include "social/sharing/UIMatch3FBSharingWindow.h"
#include "social/sharing/UIShareWindow.h"
#include "social/sharing/UISysSharePopup.h"
#include "social/sharing/UIZooShareWindow.h"
#include "support/WindowTest.h"
#include "ui/animation/UIElementBaseAnimation.h"
#include "ui/animation/UITweenMoveAnimation.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/windows/UIConstants.h"
#include <filesystem>

using namespace engine;
using namespace platform;

namespace {

// The town, the sharing manager and the share sheet are set up by their initializers before the
// constructor body runs. The sheet is a reference to the instance in use, so setting its outcome
// affects the next share.
class ShareWindowsTest : public WindowTest {
protected:
    ShareWindowsTest()
    {
        // The list is static and would otherwise still hold the calls of an earlier test. The
        // probe is then attached to the newly made controller.
        AnalyticsProbe::calls.clear();
        AnalyticsController::CreateInstance(true)->Owner()->AddComponent<AnalyticsProbe>();
        RunSeconds(1);
    }

    static int Coins() { return GameController::Instance()->GetCoins(); }
    // Keeps the calls that start with "A.Share", so that unrelated analytics do not upset the
    // counts.
    static std::vector<std::string> Shares()
    {
        std::vector<std::string> shares;
        std::ranges::copy_if(AnalyticsProbe::calls, std::back_inserter(shares),
                             [](const std::string& call) { return call.starts_with("A.Share"); });
        return shares;
    }
    // The last number given to SetData comes back in the analytics call, as the 30 in
    // "A.Share:sysShare:GotFirstPlace:30:". The second of waiting lets the card finish opening.
    Ref<UISysSharePopup> OpenCard(SysShareType type)
    {
        const auto card = manager->GetWindow<UISysSharePopup>(UISysSharePopup::NameId);
        card->SetData(type, 7, 30);
        card->OpenPopup();
        RunSeconds(1);
        return card;
    }
    // Waits slightly longer than the sheet takes, so its outcome has reached the card on return.
    void Share(const Ref<UISysSharePopup>& card)
    {
        card->OnClickShareButton();
        RunSeconds(DesktopShareSheet::SheetSeconds + 0.2);
    }

    Ref<UIGameWindow> town = gametool::StageTownScreen();
    Ref<SharingManager> sharing = SharingManager::CreateInstance(true);
    DesktopShareSheet& sheet = ShareSheet::Use<DesktopShareSheet>();
};

TEST_F(ShareWindowsTest, ACardThatPaysPaysItsCoinsOnceAndOnlyForAShare)
{
    struct Case {
        SysShareType type;
        int coins;
    };
    for (const auto [type, coins] : {Case{SysShareType::FromSettings, 0}, Case{SysShareType::CommonShare, 0},
                                     Case{SysShareType::NewHighCoins, 100}, Case{SysShareType::GotFirstPlace, 100}}) {
        // Taken anew for each card, since the coins paid in one round stay for the next.
        const int before = Coins();
        const Ref<UISysSharePopup> card = OpenCard(type);
        EXPECT_EQ(card->PaysCoins(), coins > 0);
        // A dismissed sheet leaves the card open and pays nothing.
        sheet.outcome = Outcome::Cancel;
        Share(card);
        EXPECT_TRUE(card->IsWindowVisible());
        sheet.outcome = Outcome::Succeed;
        // Two presses in a row and one late callback must still count as a single share and a
        // single payment.
        card->OnClickShareButton();
        card->OnClickShareButton();
        RunSeconds(DesktopShareSheet::SheetSeconds + 0.2);
        card->OnShareCallback();
        // A card that pays stays open until its coins have landed, so it needs longer to close
        // than one that does not.
        RunSeconds(coins > 0 ? 5 : 0.5);
        EXPECT_TRUE(card->IsWindowCompletelyClosed()) << EnumName(type);
        EXPECT_EQ(Coins(), before + coins) << EnumName(type);
    }
    // Four cards were shared once each. The cancelled sheets and the second presses leave no
    // record here or in the analytics.
    EXPECT_EQ(sheet.shared.size(), 4u);
    EXPECT_EQ(sheet.shared.back().text, Language::Get("share.customShareTextGotFirstPlace"));
    EXPECT_EQ(Shares().size(), 4u);
    EXPECT_EQ(Shares().back(), "A.Share:sysShare:GotFirstPlace:30:");
    EXPECT_EQ(KeyValueStore::GetInt(UISysSharePopup::LastShareLevelKey), GameController::GetProgress().MaxMatch3Level);
}

TEST_F(ShareWindowsTest, ACardClosedDuringItsCoinFlightStillPaysOnce)
{
    const int before = Coins();
    const Ref<UISysSharePopup> card = OpenCard(SysShareType::ChainWin);
    Share(card);
    RunSeconds(1);
    // The coins are still in the air at this point. The five seconds that follow leave room for a
    // late or doubled payment to show up.
    card->CloseWindow();
    RunSeconds(5);
    EXPECT_EQ(Coins(), before + UISysSharePopup::RewardCoins);
}

TEST_F(ShareWindowsTest, TheCardGivesTheTownsTopBarBackAsItFoundIt)
{
    const Ref<UITweenMoveAnimation> bar = town->Owner()->Find("Hud/Top")->GetComponent<UITweenMoveAnimation>();
    struct Case {
        bool shownBefore;
        bool closedDuringFlight;
    };
    for (const auto [shownBefore, closedDuringFlight] : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        // The immediate versions leave no slide running, so the card finds the bar in a settled
        // state.
        shownBefore ? town->ShowTopElementsImmediate() : town->HideTopElementsImmediate();
        const Ref<UISysSharePopup> card = OpenCard(SysShareType::Milestone);
        Share(card);
        RunSeconds(1);
        // The coins fly to the bar's counter, so it is out for the flight.
        EXPECT_TRUE(bar->isElementShown) << "shown before " << shownBefore << ", closed in flight "
                                         << closedDuringFlight;
        if (closedDuringFlight)
            card->CloseWindow();
        RunSeconds(5);
        EXPECT_TRUE(card->IsWindowCompletelyClosed());
        // A bar that was hidden must go back in, even if the card was closed in mid-flight, and
        // one that was out must stay out.
        EXPECT_EQ(bar->isElementShown, shownBefore)
            << "shown before " << shownBefore << ", closed in flight " << closedDuringFlight;
    }
}

TEST_F(ShareWindowsTest, TheCoinCounterCountsUpToTheRewardWithoutSteppingBack)
{
    const int before = Coins();
    const Ref<UISysSharePopup> card = OpenCard(SysShareType::NewHighCoins);
    const Ref<Text> badge = card->Owner()->FindDescendant("Reward")->FindDescendant("Count")->GetComponent<Text>();
    EXPECT_EQ(badge->GetText(), "×100");
    // Pressed directly instead of through Share, because the helper would let time pass before the
    // counter is watched.
    card->OnClickShareButton();
    const Ref<Text> counter = town->currencyController->GetCurrencyItem(SoftCurrencyType::Coins)->text;
    std::vector<int> shown;
    // Steps one frame at a time so that no value is missed. The limit of 480 frames ends the loop
    // if the card never closes.
    for (int frame = 0; frame < 60 * 8 && !card->IsWindowCompletelyClosed(); ++frame) {
        RunFrames(1);
        // The counter groups its digits with no-break spaces. Left in, they would end the parsing
        // early and "1 100" would be read as 1.
        shown.push_back(std::stoi(engine::Replace(counter->GetText(), "\u00a0", "")));
    }
    EXPECT_TRUE(card->IsWindowCompletelyClosed());
    EXPECT_EQ(shown.front(), before);
    EXPECT_EQ(shown.back(), before + UISysSharePopup::RewardCoins);
    // Equal neighbours pass, so the counter may rest on a value but not drop.
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << "the counter never shows less than it showed before";
    // The badge counts down while the counter goes up, from ×100 to ×0.
    EXPECT_EQ(badge->GetText(), "×0");
    EXPECT_EQ(Coins(), before + UISysSharePopup::RewardCoins);
}

TEST_F(ShareWindowsTest, TheCardShowsTheFacebookPictureOfASignedInPlayer)
{
    DesktopFacebook& facebook = Facebook::Use<DesktopFacebook>();
    facebook.LogIn({}, [](const FacebookResult&) {});
    ASSERT_TRUE(RunUntil([&] { return facebook.IsLoggedIn(); }, 5));
    const auto card = manager->GetWindow<UISysSharePopup>(UISysSharePopup::NameId);
    const Ref<Image> face = card->Owner()->FindDescendant("Avatar")->FindDescendant("Face")->GetComponent<Image>();
    // The picture from before the opening is kept for comparison. The real one arrives later, so
    // the check below polls for up to five seconds.
    const auto fox = face->GetSprite();
    OpenCard(SysShareType::Milestone);
    EXPECT_TRUE(RunUntil([&] { return face->GetSprite() != fox; }, 5));
}

TEST_F(ShareWindowsTest, TheLevelPictureWindowShowsItsTitlePictureAndTheButtonsThatTheSettingsAllow)
{
    // One switch off and the other on shows that each button follows its own setting.
    ResourceManager::GetGameSettings()->sharingSettings.enableShare = false;
    ResourceManager::GetGameSettings()->sharingSettings.enableFBShare = true;
    const auto window =
        manager->LoadWindowByPrefab(LoadTemplate<UIBaseWindow>("social/Match3ShareWindow"), true).As<UIShareWindow>();
    // A copy, because the next lines change the sprite and the loaded asset is shared with other
    // users.
    const auto picture = std::make_shared<Sprite>(*Assets::Load<Sprite>("windows/social/cards#milestone"));
    // The pivot and scale are deliberately unlike the 0.5 and 100 expected at the end, so the
    // check fails if the window shows the sprite as it was given.
    picture->pivot = Vec2(0);
    picture->pixelsPerUnit = 50;
    window->SetData("Level done!", "", "", "level_share.png", picture);
    window->OpenWindow();
    RunSeconds(1);
    gametool::Play("expect text \"Level done!\"\nexpect not object Match3ShareWindow/Buttons/Share\n"
                   "expect object Match3ShareWindow/Buttons/Post");
    const Asset<Sprite>& shown =
        window->Owner()->FindDescendant("Frame")->FindDescendant("Picture")->GetComponent<Image>()->GetSprite();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pivot, Vec2(0.5f));
    EXPECT_EQ(shown->pixelsPerUnit, 100);
}

TEST_F(ShareWindowsTest, TheLevelShareWindowSharesTheLevelsLinkAndGoesOnOnce)
{
    DesktopFacebook& facebook = Facebook::Use<DesktopFacebook>();
    const auto window = manager->GetWindow<UIMatch3FBSharingWindow>(UIConstants::WINDOW_MATCH3_FB_SHARE);
    int goneOn = 0;
    // Sets the callback again for each opening. The callback closes the window itself, so going on
    // and closing are one step here.
    const auto open = [&] {
        window->callback = [&] {
            ++goneOn;
            window->CloseWindow();
        };
        window->SetLevelInfo("", Match3Type::Default, 12, false);
        window->OpenWindow();
        RunSeconds(1);
    };
    open();
    const OpenGraphSharingInfoItem* item = sharing->ogSettings->GetItem(SharingType::Match3);
    ASSERT_TRUE(item);
    gametool::Play("expect text \"" + Language::Get(item->ogTitle, "Facebook") + "\"");
    // Both presses come before any time passes, while the window is still closing. The second must
    // not run the callback again.
    window->TryCloseWindowByEscapeButton();
    window->TryCloseWindowByEscapeButton();
    RunSeconds(1);
    EXPECT_EQ(goneOn, 1) << "the back key goes on once";
    EXPECT_TRUE(window->IsWindowCompletelyClosed());

    open();
    gametool::Play("tap Match3FBSharingWindow/Panel/Share");
    RunSeconds(DesktopFacebook::DialogSeconds + 0.5);
    EXPECT_EQ(goneOn, 2) << "a share goes on";
    ASSERT_EQ(facebook.sharedLinks.size(), 1u);
    EXPECT_EQ(facebook.sharedLinks[0], sharing->ogSettings->GetLinkMatch3("", Match3Type::Default, 12));
    EXPECT_EQ(Shares().back(), "A.Share:fb:match3_Default__12:userTag:" +
                                   sharing->ogSettings->GetLinkMatch3("", Match3Type::Default, 12).substr(8));
}

TEST_F(ShareWindowsTest, TheTownShareTakesAPictureWithTheLogoAndClosesAfterTheShare)
{
    const auto sharingSettings = ResourceManager::GetGameSettings();
    sharingSettings->sharingSettings.enableShare = false;
    sharingSettings->sharingSettings.enableFBShare = true;
    town->OnShareButtonClick();
    RunSeconds(1);
    gametool::Play("expect window ZooShareWindow\nexpect not object ZooShareWindow/Frame/Buttons/Share\nexpect object "
                   "ZooShareWindow/Frame/Buttons/Post");
    const std::string file = SharingManager::GetFullPath(sharing->settings->GetItem(SharingType::Zoo)->imagePath);
    // Removes a picture left by an earlier run, so finding the file afterwards proves that this
    // snap wrote it.
    std::filesystem::remove(file);
    gametool::Play("tap ZooShareWindow/Bar/Snap\nwait 1.5");
    EXPECT_TRUE(std::filesystem::is_regular_file(file));

    // The window was opened without its share button, so the handler is called directly instead of
    // being tapped.
    sharingSettings->sharingSettings.enableShare = true;
    const auto window = manager->GetWindow<UIZooShareWindow>(UIConstants::WINDOW_SHARE);
    window->OnShareButtonAction();
    RunSeconds(DesktopShareSheet::SheetSeconds + 0.5);
    EXPECT_TRUE(window->IsWindowCompletelyClosed());
    EXPECT_EQ(Shares(), (std::vector<std::string>{"A.Share:app:game_ui:user:"}));
    ASSERT_EQ(sheet.shared.size(), 1u);
    // The sheet must receive the very file that the snap wrote.
    EXPECT_EQ(sheet.shared[0].picturePath, file);
    EXPECT_EQ(sheet.shared[0].text, Language::Get("Share.Town.Body"));
}

TEST_F(ShareWindowsTest, APictureTakenAtOnceShowsNoneOfTheHudAndClicksLikeACamera)
{
    std::vector<std::string> sliding;
    town->OnShareButtonClick();
    // Two frames are too few for the HUD to slide out by itself, so the picture is taken at the
    // worst moment.
    RunFrames(2);
    const auto window = manager->GetWindow<UIZooShareWindow>(UIConstants::WINDOW_SHARE);
    // After the town's own handler: what still moves when the picture is taken.
    window->onCaptureScreenShot.Add([&] {
        for (const Ref<UIElementBaseAnimation>& group :
             town->Owner()->Find("Hud")->GetComponentsInChildren<UIElementBaseAnimation>())
            if (group->IsAnimationPlaying())
                sliding.push_back(group->Owner()->Name());
    });
    // The result is dropped on purpose: taking the sounds here leaves those from opening the
    // window out of the later check.
    PlayedSounds::Take();
    gametool::Play("tap ZooShareWindow/Bar/Snap\nwait 1.5");
    // Comparing with an empty list makes a failure print the names of the groups that were still
    // moving.
    EXPECT_EQ(sliding, std::vector<std::string>{});
    EXPECT_THAT(PlayedSounds::Take(), testing::Contains("camera_shutter"));
}

} // namespace
