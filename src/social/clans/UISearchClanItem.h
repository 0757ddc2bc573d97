#pragma once

#include "core/Basics.h"
#include "social/records/SocialRecords.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// A row of a clan that the player may join, in the recommended list or among search results.
class UISearchClanItem : public Component {
public:
    static void Describe(TypeBuilder<UISearchClanItem>& type);

    void UpdateClanListItemUI(const ClanInfoS& clan, int index);
    void OnClickShowClanDetails();
    void JoinClan();
    static void JoinOrLeftClanCallback(const KelpGamesUserProfileResponse& answer);

    const std::optional<ClanInfoS>& Clan() const { return _clanInfo; }
    bool isJoin = false;
    Ref<SceneObject> joinButton;

private:
    std::optional<ClanInfoS> _clanInfo;
    int _index = 0;
    Ref<engine::Text> tagText, nameText, memberText;
    Ref<engine::Image> clanBadgeCamp, clanBadgeBG, clanBadgeIcon;
};
