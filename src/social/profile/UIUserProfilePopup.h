#pragma once

#include "engine/net/HttpRequest.h"
#include "social/records/SocialRecords.h"
#include "ui/windows/UIPopupWindow.h"

namespace engine {
class Image;
class Slider;
class Sprite;
class Text;
class Button;
} // namespace engine

class KelpSocialController;
struct RequestInfo;

/// One player's public profile as the game server has it: tag, nick, level, country, picture, clan and badge, star
/// and win figures and star-tournament ranks. It serves the player's own profile, from which they change their nick,
/// connect Facebook and open their clan, and other players' profiles, from which they open that player's clan and, as
/// founder of the same clan, remove them from it. A caller sets the tag with `SetData` and then opens it.
class UIUserProfilePopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "UserProfilePopup";

    static void Describe(TypeBuilder<UIUserProfilePopup>& type);

    /// Forgets the profile on display and hides the buttons that only a profile can show.
    void SetData(const std::string& tag, bool fromMyAvatar);
    /// Runs at every close from now on.
    void SetEventStarTourCallback(Action callback) { eventStarTourcallback = std::move(callback); }
    /// Opens at once, not queued, for an opener that wants no result.
    void OpenPopupCustom(const std::vector<std::shared_ptr<RequestInfo>>& requests);

    void OpenWindow() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    /// Closes as the close button does, whatever state the window is in.
    void TryCloseWindowByEscapeButton() override { OnClickCloseButton(); }

    /// Fills the view; none means the server could not be heard.
    void OnShowUserProfile(const std::optional<UserProfileS>& profile);
    /// Asks again after `delay` seconds, while the popup is open.
    void RepeatRequest(float delay);
    Routine GetUserImage(std::string url, std::string facebookId);

    void OnChangeNameButtonClick();
    void OnNameChanged(const PopupCallbackParameters& result);
    void MyProfileCallback(const KelpGamesUserProfileResponse& answer);

    void OnClickButtonFollow();
    void ClanFollowSomeoneCallback(const BaseServerResponce& answer);
    void OnClickButtonUnFollow();
    void OnUnFollowAlertWindowClosed(const PopupCallbackParameters& result);
    void ClanUnFollowSomeoneCallback(const BaseServerResponce& answer);
    void PassMoreLevelToFollow();
    void OnPassMoreLevelToFollowAlertWindowClosed(const PopupCallbackParameters& result);

    void OnClickButtonKickClanMember();
    void OnKickClanMemberAlertWindowClosed(const PopupCallbackParameters& result);
    void ClanMemberManageCallback(const BaseServerResponce& answer);

    void OnClickJoinClanBtn();
    void OnClickClanDetailButton();
    void OnClickFBConnect();
    void FbLoginCallBack(bool success);
    void OnClickOpenHowToCollectStickersWindow(bool show);
    void OnClickCloseButton();

    const std::optional<UserProfileS>& CurrentUserProfile() const { return _currentUserProfile; }
    const std::string& UserTag() const { return userTag; }

protected:
    void CreateWindow() override;

private:
    /// The nick, then the tag in brackets, as every message names the player.
    std::string DisplayName() const;
    bool IsMine() const;
    void HideProfileButtons();
    void ShowLost();
    /// Adds the popup to the controller's answer and failure slots, unless it waits there already.
    void Listen();
    void AskForProfile();
    void ShowOwnButtons(const UserProfileS& profile);
    void ShowClan(const UserProfileS& profile);
    void ShowFigures(const UserProfileS& profile);
    void ShowRank(int rank, const Ref<engine::Text>& text, const Ref<engine::Image>& image);
    void Inform(const std::string& text);
    void Ask(const std::string& title, const std::string& description, PopupCallback answer);

    std::string userTag;
    bool _fromMyAvatar = false;
    std::optional<UserProfileS> _currentUserProfile;
    bool gotRequestsError = false;
    bool awaitingProfile = false;
    bool awaitingFailure = false;
    Ref<KelpSocialController> listenedTo;
    Action eventStarTourcallback;

    Ref<SceneObject> _lostConnectionBlock, _waitBlock;
    Ref<SceneObject> _changeNameButton, _followButton, _unfollowButton, _clankickButton, _clanButton;
    Ref<engine::Button> _fbConnectButtn, _joinClanButton;
    Ref<SceneObject> Content;
    Ref<engine::Text> usertag, nick, level, country, clantag, clanname, totalstars, totalwins, tristarwins, totalscore,
        collectedCountText, currentStarTournamentRanking, bestStarTournamentRanking;
    Ref<engine::Image> userPicImage, facebookIcon, clanbadgeBG, clanbadgeIcon, clanbadgeCamp,
        currentStarTournamentRankingImage, bestStarTournamentRankingImage;
    Ref<engine::Slider> totalstarsSL, tristarwinsSL;
    Ref<SceneObject> hasClan, noClan, attackNpcRoot, releaseNpcRoot, stickersDesIcon, HowToCollectStickersWindow;
    Asset<engine::Sprite> defaultSp;
    std::vector<Asset<engine::Sprite>> rankLogoSp;

    // The picture download.
    std::optional<engine::HttpRequest> request;
    bool isTimeOut = false;
    int frameCount = 0;
    float lastProgress = 0;
    float waitedSeconds = 0;
};
