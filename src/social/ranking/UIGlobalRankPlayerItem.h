#pragma once

#include "core/Basics.h"
#include "social/records/SocialRecords.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

/// A row of a list of players: a ranking, the friends, a clan's members or the star tournament. Each fill sets only
/// texts, images and what shows, so one template serves several lists, and it decides which of the texts exist.
/// Two-entry lists hold the player's own look first and everyone else's second.
class UIGlobalRankPlayerItem : public Component {
public:
    static void Describe(TypeBuilder<UIGlobalRankPlayerItem>& type);

    /// Entry `j` of a ranking, counted from 0; the first ten may show their reward.
    void UpdatePlayerListItemUI(const FriendInfoS& friendInfoS, int j, bool isWithRewards);
    /// Always a number, never a medal.
    void UpdateFriendListItemUI(const FriendInfoS& friendInfoS, int j);
    /// A member of a clan at place `j`; the founder carries a mark.
    void UpdateClanMemberListItemUI(const FriendInfoS& friendInfoS, int j, bool isFunder);
    void UpdatePlayerItemInTournament(const FriendInfoS& friendInfoS, int j, bool isMe);
    /// `rank` counts from 0; the first three show medals.
    void SetRank(int rank, bool isMe);
    void EnableItemOutline(bool enable);
    void EnableBubble(bool enable);
    void CloseBubble();
    /// Starts the download of the entry's picture when it has one from the web.
    void TryLoadUserImage();
    void OnClickBubbleButton();
    void OnButtonClick() {}

    /// Medals for the first three places, a number after them.
    void ShowRank(int j);
    /// An empty nick shows as "Guest#" and the tag.
    static std::string ListedNick(const FriendInfoS& player);

    const std::optional<FriendInfoS>& Profile() const { return _playerProfile; }
    bool BubbleIsShown() const { return bubbleIsShow; }

    int playerRank = 0;

private:
    void ShowTexts(const FriendInfoS& player, const std::string& shownNick);
    void ShowBadge(const std::string& badge);

    std::optional<FriendInfoS> _playerProfile;

    Ref<engine::Image> _rankSr;
    std::vector<Asset<engine::Sprite>> _topThreeRank;
    Ref<engine::Text> rank;
    Ref<SceneObject> rankTextContainer;
    Ref<engine::Image> rankTextBg;
    std::vector<Asset<engine::Sprite>> rankTextBgSp;
    std::vector<Color> rankTextColor;

    Ref<engine::Image> itemBg;
    std::vector<Asset<engine::Sprite>> itemBgSp;
    Ref<engine::Text> nick;
    std::vector<Color> nickTextColor;
    Ref<engine::Image> starBg;
    std::vector<Asset<engine::Sprite>> starSp;
    Ref<SceneObject> isMeTag, itemOutline;

    Ref<engine::Text> usertag, level, totalstars, leaguescore, clantag, clanname, clanlevel, livesdonated,
        livesreceived;
    Ref<SceneObject> funderTagObj;

    Ref<engine::Image> clanbadgeBG, clanbadgeIcon, clanbadgeCamp;
    Ref<engine::Image> playerPicImage;

    Ref<SceneObject> rewardObject;
    Ref<engine::Image> rewardImage;
    std::vector<Asset<engine::Sprite>> rewardSp;
    Ref<SceneObject> bubbleContainer;
    std::vector<Ref<SceneObject>> bubbleObject;
    bool bubbleIsShow = false;

    Ref<SceneObject> giftRoot;
    float Isize = 1;
};
