#pragma once

#include "core/Basics.h"
#include "social/records/SocialRecords.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

/// A row of a list of players: a ranking, the friends, or a clan's members. Each fill sets only texts, images and
/// what shows, so one template serves several lists, and it decides which of the texts exist.
class UIGlobalRankPlayerItem : public Component {
public:
    static void Describe(TypeBuilder<UIGlobalRankPlayerItem>& type);

    /// A member of a clan at place `j`, counted from 0; the founder carries a mark.
    void UpdateClanMemberListItemUI(const FriendInfoS& friendInfoS, int j, bool isFunder);

    /// Medals for the first three places, a number after them.
    void ShowRank(int j);
    /// An empty nick shows as "Guest#" and the tag.
    static std::string ListedNick(const FriendInfoS& player);

    int playerRank = 0;

private:
    static void Write(const Ref<engine::Text>& text, const std::string& value);

    std::optional<FriendInfoS> _playerProfile;
    Ref<engine::Image> _rankSr;
    std::vector<Asset<engine::Sprite>> _topThreeRank;
    Ref<engine::Text> rank, nick, usertag, level, livesdonated, livesreceived;
    Ref<SceneObject> funderTagObj;
};
