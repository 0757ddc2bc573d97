#pragma once

// The clan screen of the town. It shows one of three views: locked below the clan level, the recommended clans and
// the founding form for a player in no clan, and the chat with its life requests and the member list for a member.
// For a member it asks, one after the other, for the clan, its members and its chat; the clan record it gets becomes
// the social controller's `MyClanInfoS`. Joining and leaving end in a close and a reopen with the new clan tag.

#include "ui/windows/UIPopupWindow.h"

namespace engine {
class Image;
class Scrollbar;
class Sprite;
class Text;
class Toggle;
} // namespace engine

class TabRecommendedClan;
class UIClanCreateModifyTab;
class UIClanChatMsgItem;
class UIClanChatRequestLifeItem;
class UIClanInfoItem;
class UIGlobalRankPlayerItem;
class UIUpdater;
struct ClanInfoS;
struct ClanChatMsgListDataS;
struct ClanMemberInfoListDataS;
template <class T>
struct GameServerResponse;
template <class T>
struct ListResponse;

/// The player's clan, or the clans to join.
class UIMyClanPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "MyClanPopup";
    /// How many members a clan may have, as the screens show it.
    static constexpr int MaxMembers = 50;
    /// The tabs, in the order of `tabs`.
    enum Tab { Recommended, Create, Chat, Members, Both, TabCount };
    enum class Title { Clans, ClanInfo, MyClan };

    static void Describe(TypeBuilder<UIMyClanPopup>& type);

    void SetData(const std::string& clanTag);
    void OpenWindow() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    /// The back key closes as the close button does, with the one report of `CloseWindow`.
    void TryCloseWindowByEscapeButton() override;

    void setClanUnlocked();
    void SetChatAndClanTabsActive(bool inClan);
    void TopTitle(Title title);
    /// False, asking nothing, while offline or without a tag.
    bool TryGetTargetClanInfo(const std::string& clanTag, bool forceGet);
    bool TryGetTargetClanMemberList(const std::string& clanTag, bool forceGet);
    void OnClanInfoReceived(const std::optional<ClanInfoS>& clan);
    void OnClanMemberListReceived(const std::optional<ClanMemberInfoListDataS>& members);
    void LeftClan();
    void OnClickModifyClan();
    /// Leaves the editing form for the member list.
    void OnClickExitModifyClan();
    /// Opens the making of a clan of the player's own.
    void OnClickCreateClan();
    /// The founding or editing form has stored the clan.
    void OnClanInfoMofied(const ClanInfoS& clan);
    void OnClickInfo();
    void OnClickCloseInfo();
    void OnClickButtonPlayOn();
    void HudTopClanNotOpen();
    void ShowTopClanNotOpen();
    void showClanInfoOnChat();

    // The chat and the life requests (UIMyClanPopupChat.cpp).

    bool TryGetTargetClanChatMsgList(const std::string& clanTag, bool forceGet);
    void TargetClanMsgListCallback(const GameServerResponse<ClanChatMsgListDataS>& answer);
    void OnClanChatMsgReceived(const std::optional<ClanChatMsgListDataS>& chat);
    /// `requestNumber` comes from the button's binding: 1 tells the player why a second ask is refused.
    void OnClickButtonRequestLife(int requestNumber);
    static void SaveNextRequestTime();
    void UpdateCountDownText();
    /// Shows a pending request's countdown; runs at every opening, so that a restart keeps the wait going.
    void Enable();
    void OnClickResetData();
    /// Stops every life request row's flight, so that only one help plays at a time.
    void StopChatItemsRoutines();
    void ScrollbarMoveToBottom();
    /// Keeps the newest stamps of the requests that the player helped once the list grows long.
    static void TrimLifeSendStamps();
    /// The profile's user tag, or the account's before the profile came.
    static std::string MyProfileTag();

    std::string ClanToRequestTag;
    bool isFirstPopup = false;
    int totalClanMember = 0;
    int onlineClanMember = 0;
    bool gotRequestsError = false;
    bool gotClanChatMsgRequestsError = false;
    int lifeRequested = 0;
    /// A request for lives that the server has not answered yet.
    static inline bool lifeRequestInFlight = false;

    Ref<TabRecommendedClan> tabRecommendedClan;
    Ref<UIClanCreateModifyTab> clanCreateModifyTab;

private:
    void TargetClanInfoCallback(const GameServerResponse<ClanInfoS>& answer);
    void TargetClanMemberListCallback(const ListResponse<ClanMemberInfoListDataS>& answer);
    void OnLeftClanAnswered(PopupCallbackParameters result);
    void ShowLostConnectionAndRetry();
    void OnRequestsRetry();
    void OnChatRetry();
    void CountDownTick();
    void ShowRequestLifeLook(bool requested);
    void RefuseLifeRequest(bool tooManyLives);
    static void LockLifeRequest(const Ref<UIMyClanPopup>& popup);
    void ShowInformation(const std::string& text);

    Ref<SceneObject> openView, lockView;
    /// Its first child holds the title text, the second shows in the no-clan view.
    Ref<SceneObject> titleObject;
    Ref<engine::Text> titleText;
    std::vector<Ref<engine::Toggle>> tabs;
    Ref<SceneObject> noClanParts, chatParts;
    Ref<SceneObject> _lostConnectionBlock, _waitBlock;
    Ref<engine::Image> requestLifeButton;
    std::vector<Asset<engine::Sprite>> requestLifeSprites;
    Ref<SceneObject> requestLifeLabel, requestLifeCountDown;
    Ref<engine::Text> countDownText;
    Ref<UIUpdater> countDownUpdater;
    Ref<SceneObject> debugResetButton, leaveClanButton, clanInfoOnChat;
    Ref<engine::Text> clanNameText, onlineMembersText, totalMembersText;
    Ref<engine::Image> clanBadgeBG, clanBadgeIcon, clanBadgeCamp;
    Ref<SceneObject> chatRoot, memberRoot, modifyTabRoot;
    Ref<UIClanInfoItem> clanInfoItemTemplate;
    Ref<UIGlobalRankPlayerItem> memberItemTemplate;
    Ref<UIClanChatRequestLifeItem> myRequestLifeTemplate, otherRequestLifeTemplate;
    Ref<UIClanChatMsgItem> commonMessageTemplate;
    /// The chat's bar; 0 is the bottom, where the newest line stands.
    Ref<engine::Scrollbar> chatScrollbar;
};
