#pragma once

#include "social/records/SocialRecords.h"
#include "ui/windows/UIPopupWindow.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class UIClanCreateModifyTab;
class UIClanInfoItem;
class UIGlobalRankPlayerItem;

/// One clan's page: its details, its members, and the buttons to join, leave or, for its founder, edit it.
class UIClanInfoPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "ClanInfoPopup";

    static void Describe(TypeBuilder<UIClanInfoPopup>& type);

    void SetData(const std::string& clanTag);
    void SetClaninfo(bool value) { clanInfo = value; }
    void OpenWindow() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    /// The back key closes as the close button does, with the one report of `CloseWindow`.
    void TryCloseWindowByEscapeButton() override;
    bool TryGetTargetClanInfo(const std::string& clanTag, bool forceGet);
    bool TryGetTargetClanMemberList(const std::string& clanTag, bool forceGet);
    void JoinClan();
    void LeftClan();
    void OnClickModifyClan();
    void OnClickExitModifyClan();
    /// True while the editing form is not shown.
    bool ModifyClan() const;
    /// The result callback of an opener that hid the town's HUD for this popup. The town keeps its HUD hidden while
    /// the popup is visible, and the result comes before the close begins, so the HUD comes back a frame later.
    static PopupCallback ShowTownHudOnceClosing();
    /// The answer of a join: the new profile, and the clan screen again with the clan.
    static void JoinClanCallback(const KelpGamesUserProfileResponse& answer);
    /// Draws the clan and asks for its members.
    void ShowClan(const ClanInfoS& clan);
    void TargetClanMemberListCallback(const ListResponse<ClanMemberInfoListDataS>& answer);

    std::string ClanToRequestTag;
    std::optional<ClanInfoS> TargetClanInfo;

private:
    void TargetClanInfoCallback(const GameServerResponse<ClanInfoS>& answer);
    void ShowMissingAndRetry();
    void DestroyRows();
    static Routine DelayOpenMyClanAgain();

    bool gotRequestsError = false;
    bool clanInfo = false;
    Ref<UIClanCreateModifyTab> clanCreateModifyTab;
    Ref<SceneObject> memberRoot, headerRoot, _lostConnectionBlock, _waitBlock;
    Ref<SceneObject> joinButton, closeButton, editButton, leaveButton;
    Ref<engine::Text> tagText, nameText, descText, requiredLevelText, statusText, locationText, memberCountText;
    Ref<engine::Image> clanBadgeCamp, clanBadgeBG, clanBadgeIcon;
    Ref<UIGlobalRankPlayerItem> memberItemTemplate;
    Ref<UIClanInfoItem> headerItemTemplate;
};
