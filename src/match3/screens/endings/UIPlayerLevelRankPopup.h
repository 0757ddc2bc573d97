#pragma once

#include "engine/tween/Curve.h"
#include "game/FBPlayerLevelScoreLocalData.h"
#include "ui/UiFwd.h"
#include "ui/windows/PopupCallbackParameters.h"
#include "ui/windows/UIBaseWindow.h"

class RankFriendItem;

/// Shows the player climbing a level's ranking of friends. Their scores are invented the first time, and then kept.
class UIPlayerLevelRankPopup : public UIBaseWindow {
public:
    static constexpr int Places = 30;

    static void Describe(TypeBuilder<UIPlayerLevelRankPopup>& type);

    /// `callback` hears `Denied` without friends, `Skip` for a place not worth showing unasked, else `Accepted`.
    void SetData(int score, int level, int currentStarCount, PopupCallback callback, bool clicked, bool noShare);
    void OpenWindow() override;
    void CloseWindow() override;

    void OnClickCloseWindow() { CloseWindow(); }
    void SpeedUpAni(bool isSpeedUp);
    void EnaleBtns(bool enable);
    void DebugAni() { ShareFirstPlace(); }

private:
    using Table = std::vector<FBPlayerScoreData>;

    void Report(PopupCallbackType result) const;
    static void ShareFirstPlace();

    Table GetPlayerScoreWithFacebookInfo();
    Table UpdateTable(Table table);
    std::vector<int> GeneratePlayerScoreList(int rank) const;
    int GetRandomFBPlayerId();
    const FacebookPlayerSimpleData* GetPlayerDataByIndex(int index) const;
    void SetPlayerInfoToUIItem(const Table& table, const std::string& myName, const std::string& myPicUrl);
    Ref<RankFriendItem> AddRankItem();

    void Present();
    void ItemImageLoading();
    Routine ScrollToItem(int preIndex, int newIndex);
    Routine Climb(int preIndex, int newIndex);
    Routine Travel(int preIndex, int newIndex);
    void CountPlaces(int fromIndex, int toIndex, float seconds);
    float RowPitch() const;
    /// The list's position at which that row lies on the panel's lower edge, and a position kept within the list.
    float BottomScroll(int index) const;
    float Limited(float scroll) const;

    int currentLevel = 0;
    int currentLevelScore = 0;
    int curStarCount = 0;
    PopupCallback _callback;
    /// The player has asked for the ranking.
    bool isClicked = false;
    bool disableSysShare = false;
    float preSpeed = 1;
    // From 1.
    int myRank = 0;
    int preRank = 0;
    std::vector<FacebookPlayerSimpleData> fbPlayerData;
    /// The friends who have no row yet.
    std::vector<int> randomIndex;
    std::vector<Ref<RankFriendItem>> rankItemList;
    Ref<RankFriendItem> myRankInListItem;

    Ref<engine::RectTransform> RankItemRoot, friendPanelRectTransform;
    Ref<RankFriendItem> myRankItem;
    Ref<SceneObject> itemAniContainer, maskContainer, itemRoseFX;
    engine::Curve scaleUpItemCurve, scaleDownItemCurve;
    Ref<engine::Image> blackScreen;
    Ref<engine::Button> continueBtn, closeBtn;
};
