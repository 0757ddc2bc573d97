#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// One row of a level's ranking: place, picture, name and score.
class RankFriendItem : public Component {
public:
    static void Describe(TypeBuilder<RankFriendItem>& type);

    /// Ranks count from 1.
    void SetData(int rank, const std::string& name, int points, const std::string& picture, bool isMe);
    /// A medal for the first three, else the number.
    void SetRank(int rank);
    void SetBgDiff(int index);
    void EnableItemOutline(bool enable) { itemOutline->SetActive(enable); }
    Routine TryLoadPlayerIcon();

private:
    enum Look { Player, Other, Leader };

    std::string fbName, url;
    Ref<SceneObject> isMeMark, itemOutline;
    Ref<engine::Image> bgImg, rankLogo, playerIcon;
    std::vector<Asset<engine::Sprite>> bgSprite, rankLogoSprite;
    Ref<engine::Text> rankText, score, userNick;
    std::vector<Color> scoreTextColor, nameTextColor;
};
