/*
 * Shows the profile of the player whose tag SetData stored, asking for it each time the window
 * opens. The answer comes through listeners on the social controller and ends in
 * OnShowUserProfile, which fills the window or shows the lost-connection block and arms another
 * try. SetData has to come before the opening, since the request and the rules for the buttons
 * read `userTag` and `_fromMyAvatar`. The button handlers talk to the server or open other
 * windows, and their callbacks hold a Ref and test it, because the popup may be gone by then.
 */
#include "social/profile/UIUserProfilePopup.h"

#include "content/localization/Language.h"
#include "core/InvokeHelper.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/app/AppUtils.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "player/StorageController.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"
#include "social/KelpSocialController.h"
#include "social/clans/ClanBadgeView.h"
#include "social/clans/ClanRequests.h"
#include "social/clans/UIClanInfoPopup.h"
#include "social/clans/UIMyClanPopup.h"
#include "social/profile/UIUserInputWindow.h"
#include "social/ranking/RankRowParts.h"
#include "ui/badges/UINotificationController.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr float RetrySeconds = 10;
constexpr double DownloadPause = 0.3;
constexpr float StallSeconds = 30;
// This many frames must be exceeded as well before a download counts as stalled, so that one very
// long frame does not end it.
constexpr int MinStalledFrames = 5;
constexpr int NameLimit = 15;
// Ranks count from 0, so ranks 0 to 2 show a logo in place of a number.
constexpr int RankLogos = 3;
constexpr int LastCountedRank = 500;
constexpr char Referrer[] = "UIUserProfilePopup";
constexpr char NameKey[] = "name";
constexpr char Stickers[] = "0/16";

Ref<KelpSocialController> Social()
{
    return KelpSocialController::Instance();
}

Ref<UIMainController> Windows()
{
    return UIMainController::Instance();
}

std::string Sheet(const char* key)
{
    return Language::Get(key, "Social");
}

} // namespace

ENGINE_TYPE(UIUserProfilePopup, UIPopupWindow);

void UIUserProfilePopup::Describe(TypeBuilder<UIUserProfilePopup>& type)
{
    ENGINE_REQUIRED(type, _lostConnectionBlock, _waitBlock, _changeNameButton, _followButton, _unfollowButton,
                    _clankickButton, _clanButton, _fbConnectButtn, _joinClanButton, Content, usertag, nick, level,
                    country, clantag, clanname, totalstars, totalwins, tristarwins, totalscore, collectedCountText,
                    currentStarTournamentRanking, bestStarTournamentRanking, userPicImage, facebookIcon, clanbadgeBG,
                    clanbadgeIcon, clanbadgeCamp, currentStarTournamentRankingImage, bestStarTournamentRankingImage,
                    totalstarsSL, tristarwinsSL, hasClan, noClan, attackNpcRoot, releaseNpcRoot, stickersDesIcon,
                    HowToCollectStickersWindow, defaultSp, rankLogoSp);
    ENGINE_METHODS(type, OnChangeNameButtonClick, OnClickButtonFollow, OnClickButtonUnFollow, PassMoreLevelToFollow,
                   OnClickButtonKickClanMember, OnClickJoinClanBtn, OnClickClanDetailButton, OnClickFBConnect,
                   OnClickOpenHowToCollectStickersWindow, OnClickCloseButton);
}

void UIUserProfilePopup::CreateWindow()
{
    UIPopupWindow::CreateWindow();
}

void UIUserProfilePopup::SetData(const std::string& tag, bool fromMyAvatar)
{
    // The profile shown before is dropped, so that until the answer comes the kick and the clan
    // details, which both stop on an empty profile, cannot act on the wrong player.
    _currentUserProfile.reset();
    userTag = tag;
    HideProfileButtons();
    _clanButton->SetActive(false);
    _fromMyAvatar = fromMyAvatar;
}

void UIUserProfilePopup::HideProfileButtons()
{
    for (const Ref<SceneObject>& button : {_followButton, _unfollowButton, _clankickButton, _changeNameButton})
        button->SetActive(false);
}

void UIUserProfilePopup::OpenPopupCustom(const std::vector<std::shared_ptr<RequestInfo>>& /*requests*/)
{
    // The list is not used, because OpenWindow makes its own request. The callback is empty, as
    // this opener waits for no result.
    OpenPopup([](const PopupCallbackParameters&) {}, false);
}

void UIUserProfilePopup::OpenWindow()
{
    HowToCollectStickersWindow->SetActive(false);
    UIPopupWindow::OpenWindow();
    _lostConnectionBlock->SetActive(false);
    gotRequestsError = true;
    _waitBlock->SetActive(true);
    // Comes after the wait block is shown: a request that cannot go out swaps that block for the
    // lost-connection one at once, and in the other order both would show.
    AskForProfile();
    collectedCountText->SetText(Stickers);
    // Puts the content back at its start, as an earlier opening may have left it scrolled.
    if (const auto content = Content->GetComponent<RectTransform>())
        content->SetAnchoredPosition(Vec2(0, 0));
    if (const Ref<GameController> game = GameController::Instance(); game && game->UINotificationController())
        game->UINotificationController()->RemoveNotifier(UINotificationNames::Names::NPCIcon, "");
}

// Adds a profile listener and a failure listener, each only when none is still waiting. The two
// flags record that, and std::exchange reads the old flag and raises it in one step, so calling
// this again before an answer adds nothing. A listener lowers its own flag when it runs, and the
// next call then adds it anew.
void UIUserProfilePopup::Listen()
{
    const Ref<KelpSocialController> social = Social();
    // A controller made anew holds none of the listeners added to the one before.
    if (std::exchange(listenedTo, social) != social)
        awaitingProfile = awaitingFailure = false;
    // An answer of an earlier opening or try is still awaited: that one listener serves this one too.
    if (!std::exchange(awaitingProfile, true))
        social->OnTargetUserProfileInfoReady += [self = Ref(this)](const std::optional<UserProfileS>& profile) {
            if (!self)
                return;
            self->awaitingProfile = false;
            // A profile that came empties the failure slot too, and this popup's listener with it.
            if (self->listenedTo && self->listenedTo->OnTargetUserProfileInfoFailed.IsEmpty())
                self->awaitingFailure = false;
            self->OnShowUserProfile(profile);
        };
    if (!std::exchange(awaitingFailure, true))
        social->OnTargetUserProfileInfoFailed += [self = Ref(this)] {
            if (!self)
                return;
            self->awaitingFailure = false;
            // A failure that arrives after the popup closed is ignored, or it would start the
            // chain of retries for a window nobody sees.
            if (self->IsActiveAndEnabled())
                self->OnShowUserProfile(std::nullopt);
        };
}

void UIUserProfilePopup::AskForProfile()
{
    // The listeners are in place before the request, so that an answer given at once is not
    // missed.
    Listen();
    if (Social()->TryGetTargetUserProfileInfo(userTag, true))
        return;
    // Nothing went out, so nothing will answer: the player sees why at once.
    ShowLost();
    GameController::Instance()->OnOpenLostConnectionPopup();
}

void UIUserProfilePopup::ShowLost()
{
    _waitBlock->SetActive(false);
    _lostConnectionBlock->SetActive(true);
}

void UIUserProfilePopup::CloseWindow()
{
    // The callbacks run only while the window shows, so closing it again reports nothing a second
    // time.
    if (IsWindowVisible()) {
        if (eventStarTourcallback)
            eventStarTourcallback();
        Report({PopupCallbackType::None});
    }
    UIPopupWindow::CloseWindow();
    attackNpcRoot->DestroyChildren();
    releaseNpcRoot->DestroyChildren();
}

void UIUserProfilePopup::OnClickCloseButton()
{
    CloseWindow();
}

bool UIUserProfilePopup::IsMine() const
{
    return userTag == AppUtils::GetUserTag();
}

std::string UIUserProfilePopup::DisplayName() const
{
    const std::string name = _currentUserProfile ? _currentUserProfile->nick : std::string();
    // A player "Ann" with the tag 8QK reads "Ann(#8QK)"; while no profile is loaded only "(#8QK)"
    // is left.
    return name + "(#" + userTag + ")";
}

void UIUserProfilePopup::OnShowUserProfile(const std::optional<UserProfileS>& profile)
{
    _waitBlock->SetActive(false);
    if (!profile) {
        _lostConnectionBlock->SetActive(true);
        // A try that fails comes back to this branch and arms the next one, so the popup keeps
        // asking while it stays open.
        RepeatRequest(RetrySeconds);
        HideProfileButtons();
        return;
    }
    _lostConnectionBlock->SetActive(false);
    _currentUserProfile = profile;
    const UserProfileS& shown = *profile;

    ShowOwnButtons(shown);
    // The default picture goes in first, so that a slow or failed download does not leave the
    // previous player's face beside this player's name.
    userPicImage->SetSprite(defaultSp);
    if (!shown.fbavatarurl.empty())
        StartRoutine(GetUserImage(shown.fbavatarurl, std::to_string(shown.facebookid)));

    usertag->SetText("#" + shown.usertag);
    nick->SetText(shown.nick);
    // The language's name is lowered before the search, so "zh_cn" hides the nick however the name
    // is capitalised.
    nick->Owner()->SetActive(ToLower(EnumName(Language::CurrentLanguage())).find("zh_cn") == std::string::npos);
    facebookIcon->Owner()->SetActive(shown.facebookid != 0);
    level->SetText(std::to_string(shown.level));
    country->SetText(Language::GetCountryFullName(shown.country));

    ClanBadgeView::Draw(shown.clanbadge, clanbadgeCamp, clanbadgeBG, clanbadgeIcon);
    ShowClan(shown);

    attackNpcRoot->DestroyChildren();
    releaseNpcRoot->DestroyChildren();
    stickersDesIcon->SetActive(IsMine());
    ShowFigures(shown);
    ShowRank(shown.startourrank, currentStarTournamentRanking, currentStarTournamentRankingImage);
    ShowRank(shown.beststrank, bestStarTournamentRanking, bestStarTournamentRankingImage);
}

// Needs the loaded profile, not just the tag: the Facebook button shows only on the player's own
// profile and only while its `facebookid` is below 1. The buttons for the name and for joining a
// clan depend on ownership alone.
void UIUserProfilePopup::ShowOwnButtons(const UserProfileS& profile)
{
    // Following has no button yet: both stay hidden for every profile.
    _followButton->SetActive(false);
    _unfollowButton->SetActive(false);
    const bool mine = IsMine();
    _changeNameButton->SetActive(mine);
    _fbConnectButtn->Owner()->SetActive(mine && profile.facebookid < 1);
    _joinClanButton->Owner()->SetActive(mine);
}

void UIUserProfilePopup::ShowClan(const UserProfileS& profile)
{
    const bool inClan = !profile.clantag.empty();
    hasClan->SetActive(inClan);
    noClan->SetActive(!inClan);
    if (!inClan) {
        clantag->SetText("");
        clanname->SetText("");
        _clanButton->SetActive(false);
        // Hidden here too, because the branch returns before the founder test, and the button may
        // still show from an earlier profile.
        _clankickButton->SetActive(false);
        return;
    }
    clantag->SetText("#" + profile.clantag);
    clanname->SetText(profile.clanname);
    // Hidden when the popup was opened from the player's own avatar, a case that
    // OnClickClanDetailButton refuses as well.
    _clanButton->SetActive(!_fromMyAvatar);
    const Ref<KelpSocialController> social = Social();
    const std::string me = AppUtils::GetUserTag();
    // Kicking is offered only to the founder, only for a member of the founder's own clan, and not
    // for the founder's own profile. The player's clan and profile are tested first, because the
    // terms after them read from both; while either is not loaded the button stays hidden.
    const bool founderOfTheirClan =
        social->MyClanInfoS && social->MyProfileInfo && profile.usertag != social->MyProfileInfo->usertag &&
        profile.clantag == social->MyClanInfoS->clantag && me == social->MyClanInfoS->foundertag;
    _clankickButton->SetActive(founderOfTheirClan);
}

void UIUserProfilePopup::ShowFigures(const UserProfileS& profile)
{
    const int levels = GameController::Instance()->GameSettings()->GetMaxMatch3Level(Match3Type::Default, "");
    // Three stars a level are the most there can be: 200 levels give 600, so a player with 150
    // stars fills a quarter of the bar.
    const int stars = levels * 3;
    // The casts keep the fraction, which whole-number division would cut to 0 for anything short
    // of the full count. Without levels the division is skipped and the bar is empty.
    totalstarsSL->SetValue(stars > 0 ? static_cast<float>(profile.totalstars) / static_cast<float>(stars) : 0.0f);
    tristarwinsSL->SetValue(levels > 0 ? static_cast<float>(profile.tristarwins) / static_cast<float>(levels) : 0.0f);
    totalstars->SetText(Language::Get("userprofile.totalstars") + " (" + NumberTexts::Amount(profile.totalstars) + "/" +
                        NumberTexts::Amount(stars) + ")");
    tristarwins->SetText(Language::Get("userprofile.tristarwins") + " (" + NumberTexts::Amount(profile.tristarwins) +
                         "/" + NumberTexts::Amount(levels) + ")");
    totalwins->SetText(NumberTexts::Amount(profile.totalwins));
    totalscore->SetText(NumberTexts::Amount(profile.totalscore));
}

// Shows a rank that counts from 0, with -1 for none. Rank 0 shows the first logo, 3 reads "4", 499
// reads "500", 500 reads "500+" and -1 reads "-". Both objects are switched in either branch,
// since the popup is reused and the other one may still show from the last profile.
void UIUserProfilePopup::ShowRank(int rank, const Ref<Text>& text, const Ref<Image>& image)
{
    if (rank >= 0 && rank < RankLogos) {
        text->Owner()->SetActive(false);
        image->Owner()->SetActive(true);
        // Keeps a sprite list shorter than the number of logos from being read past its end.
        if (rank < std::ssize(rankLogoSp))
            image->SetSprite(rankLogoSp[rank]);
        return;
    }
    image->Owner()->SetActive(false);
    text->Owner()->SetActive(true);
    if (rank == -1)
        text->SetText("-");
    else
        text->SetText(rank + 1 > LastCountedRank ? std::to_string(LastCountedRank) + "+" : std::to_string(rank + 1));
}

void UIUserProfilePopup::RepeatRequest(float delay)
{
    // The popup can be destroyed during the delay, so the call holds a Ref and tests it before
    // touching a member.
    InvokeHelper::Invoke(
        [self = Ref(this)] {
            if (!self || !self->gotRequestsError)
                return;
            // Comes before the test for an active popup, so that a picture download still being
            // followed is dropped for a closed one too.
            self->StopAllRoutines();
            if (!self->IsActiveAndEnabled())
                return;
            // A failure that came through the listener has lowered its flag, so the listener is
            // added again here; without it a failure of this try would go unheard and the retries
            // would end.
            self->Listen();
            Social()->GetUserProfile(self->userTag);
        },
        delay);
}

// Downloads a player's picture, shows it and puts it into the picture cache under the Facebook id.
// The strings are taken by value because the routine goes on after its caller has returned, when
// references would dangle.
Routine UIUserProfilePopup::GetUserImage(std::string url, std::string facebookId)
{
    // The address comes from the server's record of a player, so only pictures of the web are fetched.
    if (!RankRowParts::IsWebAddress(url)) {
        Log("fbavatarurl Error: {}", "not a web address");
        co_return;
    }
    request = HttpRequest::Get(url).Send();
    // The waits below follow this local copy, so they stay with this download even when another
    // profile has put a new one into `request`.
    const HttpRequest download = *request;
    isTimeOut = false;
    co_await Seconds(DownloadPause);
    // A download that has not moved for half a minute is given up.
    frameCount = 0;
    lastProgress = 0;
    waitedSeconds = 0;
    while (!download.IsDone()) {
        co_await EndOfFrame();
        // Unscaled time goes on while the game's clock is slowed or paused, so a stall is noticed
        // then too.
        waitedSeconds += Time::UnscaledDelta();
        ++frameCount;
        if (waitedSeconds < StallSeconds)
            continue;
        // Progress is judged once per 30 seconds, against the bytes at the last look. With 40000
        // bytes at the first look and 40100 at the second, the wait starts over; with 40000 both
        // times the download is given up. The first look compares with 0, so a download that has
        // brought nothing by then ends there.
        const auto progress = static_cast<float>(download.DownloadedBytes());
        if (progress - lastProgress <= std::numeric_limits<float>::epsilon() && frameCount > MinStalledFrames) {
            // Set before the abort, so that the branch after the loop logs the stall and not the
            // error that the abort may leave.
            isTimeOut = true;
            download.Abort();
            break;
        }
        lastProgress = progress;
        waitedSeconds = 0;
        frameCount = 0;
    }
    co_await EndOfFrame();
    co_await Seconds(DownloadPause);
    // The two statuses are tested apart from a failed transfer, because such an answer can arrive
    // whole and still carry an error page instead of a picture.
    if (isTimeOut || download.Failed() || download.Status() == 404 || download.Status() == 403) {
        Log("fbavatarurl Error: {}", isTimeOut ? std::string("the download stalled") : download.Error());
        co_return;
    }
    if (download.Status() == 0)
        co_await NextFrame();
    // The whole picture, whatever its size: the frame fits it in.
    const Asset<Sprite> picture = Sprite::FromBytes(download.Body());
    // Bytes that make no picture leave the default one showing, and nothing goes into the cache.
    if (!picture)
        co_return;
    userPicImage->SetSprite(picture);
    FacebookActions::AddUserImageIntoCatche(facebookId, picture, false);
}

void UIUserProfilePopup::OnChangeNameButtonClick()
{
    const auto input = Windows()->GetWindow<UIUserInputWindow>(UIConstants::POPUP_USER_INPUT);
    if (!input)
        return;
    // Nothing is saved when the window opens: the typed name comes back to OnNameChanged, and only
    // an accepted one is kept.
    input->OpenPopup(
        [self = Ref(this)](const PopupCallbackParameters& result) {
            if (self)
                self->OnNameChanged(result);
        },
        UserInputPopupParameters{.Text = Language::Get("SettingsWindow.ChangeName"),
                                 .CharacterLimit = NameLimit,
                                 .InitialValue = GameController::Instance()->GetUserInput(NameKey).value_or("")});
}

void UIUserProfilePopup::OnNameChanged(const PopupCallbackParameters& result)
{
    const std::string* typed = std::any_cast<std::string>(&result.CustomData);
    // The close button of the input window reports `Skip` with an empty text, which ends here and
    // leaves the name as it was.
    if (result.CallbackType != PopupCallbackType::Accepted || !typed || typed->empty())
        return;
    const Ref<GameController> game = GameController::Instance();
    game->SetUserInput(NameKey, *typed);
    // Comes before the server is told, and nothing below takes the name back when the server's
    // answer is a failure.
    StorageController::Instance()->SaveAll(false);
    // Read back because the controller may keep something other than what was typed; the nick on
    // screen and the one sent to the server are then the same.
    const std::string stored = game->GetUserInput(NameKey).value_or(*typed);
    nick->SetText(stored);
    GameServer::Instance().SaveUserNick(stored, [self = Ref(this)](const KelpGamesUserProfileResponse& answer) {
        if (self)
            self->MyProfileCallback(answer);
    });
}

void UIUserProfilePopup::MyProfileCallback(const KelpGamesUserProfileResponse& answer)
{
    if (answer.Status() != GameServerResponseStatus::Ok)
        return;
    // An answer without a record, or with one that names nobody, keeps the cached profile, which the clan screens
    // need.
    if (!ClanRequests::BringsProfile(answer))
        return OnShowUserProfile(std::nullopt);
    // Stored before the profile is shown, because ShowClan reads it to decide about the kick
    // button.
    Social()->MyProfileInfo = answer.data;
    OnShowUserProfile(answer.data);
}

void UIUserProfilePopup::OnClickButtonFollow()
{
    // Following and unfollowing use the same server call and differ in the action word. Following
    // goes out at once, while unfollowing asks the player first.
    GameServer::Instance().FollowSomeone(userTag, "follow", [self = Ref(this)](const BaseServerResponce& answer) {
        if (self)
            self->ClanFollowSomeoneCallback(answer);
    });
}

void UIUserProfilePopup::ClanFollowSomeoneCallback(const BaseServerResponce& answer)
{
    if (!answer.IsOk())
        return;
    Inform(Format(Sheet("userprofile.FollowAction"), DisplayName()));
    CloseWindow();
}

void UIUserProfilePopup::OnClickButtonUnFollow()
{
    Ask(Sheet("userprofile.UnfollowTitle"), Format(Sheet("userprofile.UnfollowDesc"), DisplayName()),
        [self = Ref(this)](const PopupCallbackParameters& result) {
            if (self)
                self->OnUnFollowAlertWindowClosed(result);
        });
}

void UIUserProfilePopup::OnUnFollowAlertWindowClosed(const PopupCallbackParameters& result)
{
    // Closing the question in any way but accepting it sends nothing.
    if (result.CallbackType != PopupCallbackType::Accepted)
        return;
    GameServer::Instance().FollowSomeone(userTag, "unfollow", [self = Ref(this)](const BaseServerResponce& answer) {
        if (self)
            self->ClanUnFollowSomeoneCallback(answer);
    });
}

void UIUserProfilePopup::ClanUnFollowSomeoneCallback(const BaseServerResponce& answer)
{
    if (!answer.IsOk())
        return;
    Inform(Format(Sheet("userprofile.UnfollowAction"), DisplayName()));
    CloseWindow();
}

// Tells the player which level following needs, taken from the game settings, and offers to play
// on. Accepting starts a level and closes the profile.
void UIUserProfilePopup::PassMoreLevelToFollow()
{
    const int clanLevel = GameController::Instance()->GameSettings()->ClanOpenMatch3Level;
    Ask(Sheet("userprofile.FollowTitle"), Format(Sheet("userprofile.FollowDesc"), clanLevel),
        [self = Ref(this)](const PopupCallbackParameters& result) {
            if (self)
                self->OnPassMoreLevelToFollowAlertWindowClosed(result);
        });
}

void UIUserProfilePopup::OnPassMoreLevelToFollowAlertWindowClosed(const PopupCallbackParameters& result)
{
    if (result.CallbackType != PopupCallbackType::Accepted)
        return;
    SceneLoader::Instance()->TryStartMatch3(false, false, false);
    CloseWindow();
}

void UIUserProfilePopup::OnClickButtonKickClanMember()
{
    Ask(Sheet("clan.KickMemberTitle"), Format(Sheet("clan.KickMemberDesc"), DisplayName()),
        [self = Ref(this)](const PopupCallbackParameters& result) {
            if (self)
                self->OnKickClanMemberAlertWindowClosed(result);
        });
}

void UIUserProfilePopup::OnKickClanMemberAlertWindowClosed(const PopupCallbackParameters& result)
{
    // The profile is tested along with the answer, because SetData may have emptied it while the
    // question was open.
    if (result.CallbackType != PopupCallbackType::Accepted || !_currentUserProfile)
        return;
    GameServer::Instance().PostClanMemberManage(_currentUserProfile->clantag, _currentUserProfile->usertag, false,
                                                [self = Ref(this)](const BaseServerResponce& answer) {
                                                    if (self)
                                                        self->ClanMemberManageCallback(answer);
                                                });
}

void UIUserProfilePopup::ClanMemberManageCallback(const BaseServerResponce& answer)
{
    // The member stays; the notice tells why nothing changed.
    if (!answer.IsOk())
        return GameController::Instance()->OnOpenLostConnectionPopup();
    Inform(Format(Sheet("userprofile.KickClanMemberAction"), DisplayName()));
    // The clan window closes as well, as it was opened before the member was removed.
    if (const auto clan = Windows()->GetWindow<UIMyClanPopup>(UIMyClanPopup::NameId))
        clan->CloseWindow();
    CloseWindow();
}

void UIUserProfilePopup::OnClickJoinClanBtn()
{
    if (const auto town = Windows()->GetWindow<UIGameWindow>("GameUI"))
        town->OnClickMyClan();
}

void UIUserProfilePopup::OnClickClanDetailButton()
{
    // The first test matches the hidden button; the second covers a profile that has not come yet
    // or was dropped by SetData.
    if (_fromMyAvatar || !_currentUserProfile)
        return;
    const auto info = Windows()->GetWindow<UIClanInfoPopup>(UIClanInfoPopup::NameId);
    if (!info)
        return;
    // Hidden only once the window is known to exist: the callback given to it below brings the HUD
    // back on closing, so without the window nothing would.
    GameController::Instance()->HideGameUIHud();
    info->SetData(_currentUserProfile->clantag);
    info->OpenPopup(UIClanInfoPopup::ShowTownHudOnceClosing(), false);
}

void UIUserProfilePopup::OnClickFBConnect()
{
    // Added before the login starts, so that a result given at once is heard.
    FacebookActions::OnFbLoginCallback.Add(this, [self = Ref(this)](bool success) {
        if (self)
            self->FbLoginCallBack(success);
    });
    FacebookActions::LoginToFbWithInternetChecking(FbLoginRewardedType::None, Referrer);
}

void UIUserProfilePopup::FbLoginCallBack(bool success)
{
    if (success) {
        CloseWindow();
        if (const auto back = Windows()->GetWindow<UIBaseWindow>("BackForFb"))
            back->CloseWindow();
        FacebookActions::RequestMyPicture();
    }
    // Stands outside the branch, so that failed logins are tracked as well as successful ones.
    FacebookActions::TrackConnection(FacebookActions::ResultPhase, success, Referrer);
}

void UIUserProfilePopup::OnClickOpenHowToCollectStickersWindow(bool show)
{
    // One method both opens and closes the explanation, by the value passed in; OpenWindow also
    // hides it, so that a new opening does not start with it showing.
    HowToCollectStickersWindow->SetActive(show);
}

void UIUserProfilePopup::Inform(const std::string& text)
{
    // Without the information window the notice is dropped, and the caller carries on with its own
    // closing.
    if (const auto information = Windows()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId)) {
        information->SetData(text);
        information->OpenWindow();
    }
}

void UIUserProfilePopup::Ask(const std::string& title, const std::string& description, PopupCallback answer)
{
    // When the alert window is missing, `answer` is not called, so the action asked about does not
    // happen unconfirmed.
    const auto alert = Windows()->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    if (!alert)
        return;
    AlertPopupParameters parameters{
        .TitleText = title, .DescriptionText = description, .ShowButtonDenied = true, .ShowButtonAccept = true};
    // Set before the opening, so that the window comes up with this question's texts and both
    // buttons.
    alert->SetData(parameters);
    alert->OpenPopup(std::move(answer));
}
