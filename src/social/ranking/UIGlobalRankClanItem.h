#pragma once

#include "core/Basics.h"
#include "social/records/SocialRecords.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

/// A row of a clan ranking. A tap opens the clan's page; the join button first tells why the clan cannot be joined.
class UIGlobalRankClanItem : public Component {
public:
    static void Describe(TypeBuilder<UIGlobalRankClanItem>& type);

    /// Entry `j` of the ranking, counted from 0; the first five may show their reward.
    void UpdateClanListItemUI(const ClanInfoS& clanInfoS, int j, bool isWithRewards);
    void OnButtonClick();
    void OnJoinClanButtonClick();

    const std::optional<ClanInfoS>& Profile() const { return _clanProfile; }

    int clanRank = 0;

private:
    void ShowRefusal() const;

    Ref<engine::Image> _rankSr;
    std::vector<Asset<engine::Sprite>> _topThreeRank;
    std::optional<ClanInfoS> _clanProfile;
    Ref<engine::Text> rank, clantag, clanname, clanlevel, leaguescore;
    Ref<engine::Image> clanbadgeBG, clanbadgeIcon, clanbadgeCamp;
    Ref<SceneObject> giftRoot;
    float Isize = 1;
};
