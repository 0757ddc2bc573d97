#pragma once

#include "core/Basics.h"
#include "social/records/SocialRecords.h"

namespace engine {
class Text;
}

class UIMyClanPopup;

/// The head of a clan's member list: its name, scores, helps and place, with the leave and edit buttons.
class UIClanInfoItem : public Component {
public:
    static void Describe(TypeBuilder<UIClanInfoItem>& type);

    void UpdateClanInfoItemUI(const ClanInfoS& clan);
    /// Only the founder edits the clan.
    void OnClickButtonModifyClan();

private:
    std::optional<ClanInfoS> _clanInfo;
    Ref<engine::Text> scoreText, nameText, tagText, levelText, descText, statusText, totalHelpsText, weeklyHelpsText,
        clanScoreText, bestRankText, bestScoreText, memberText, locationText;
    Ref<SceneObject> leaveButton, editButton;
    Ref<UIMyClanPopup> clanPopup;
};
