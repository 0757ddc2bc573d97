#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// One row of a level's friend ranking: place as a medal or a number, picture, name and score, and a mark for the
/// player. The picture comes from the avatar cache, a picture file kept from an earlier download, or the network.
class RankFriendItem : public Component {
public:
    static void Describe(TypeBuilder<RankFriendItem>& type);

    /// Ranks count from 1.
    void SetData(int rank, const std::string& name, int points, const std::string& picture, bool isMine);
    /// A medal for the first three, else the number; the frame and colours stay.
    void SetRank(int rank);
    /// 0 the player's look, 1 another player's, 2 the leader's.
    void SetBgDiff(int index);
    void EnableItemOutline(bool enable) { itemOutline->SetActive(enable); }
    Routine TryLoadPlayerIcon();
    /// True when it could show the picture kept under that name.
    bool TryGetImageFromLocal(const std::string& imageName);
    Routine GetUserImage(std::string fbavatarurl);

private:
    enum Look { Player, Other, Leader };

    void ShowPicture(const std::shared_ptr<engine::Sprite>& picture);

    /// The row's player is the one who plays, whose picture is not kept in a file.
    bool isMe = false;
    Ref<SceneObject> isMeMark, rankTextPanel, rankLogoPanel, itemOutline;
    Ref<engine::Image> bgImg, rankLogo, itemBg, playerIcon;
    std::vector<Asset<engine::Sprite>> bgSprite, rankLogoSprite, itemSprite;
    Ref<engine::Text> rankText, score, userNick;
    std::vector<Color> scoreTextColor, nameTextColor;

    /// The full name, which also names the cached and kept picture.
    std::string fbName;
    std::string url;
};
