#pragma once

#include "core/Basics.h"
#include "social/records/SocialRecords.h"

namespace engine {
class Button;
class Image;
class Slider;
class Sprite;
class Text;
} // namespace engine

class UIMyClanPopup;

/// A member's request for lives in the clan chat. Another member's help sends the asker one life through the server
/// and, once the server accepts it, pays the helper 5 coins; each request is helped once from this device.
class UIClanChatRequestLifeItem : public Component {
public:
    /// The coins that a help earns.
    static constexpr int HelpReward = 5;

    static void Describe(TypeBuilder<UIClanChatRequestLifeItem>& type);

    void UpdateRequstLifeItemUI(const std::optional<ClanChatMsgRequestLife>& message);
    /// The player has helped this request before.
    bool isThisMemberRuqestFilled() const;
    void OnButtonClick();
    void SendLifeToClanMember();
    static void TargetClanSendLifeCallback(const BaseServerResponce& answer);
    Routine UpdatelifeAnimation();

    const std::optional<ClanChatMsgRequestLife>& Message() const { return _clanChatMsgRequestLife; }

private:
    /// Gives the row back its button after a help that did not go through. A help the server refused stays counted as
    /// given; any other is no longer counted, and the player is told that the server could not be reached.
    static void HelpFailed(const Ref<UIClanChatRequestLifeItem>& row, std::int64_t stamp, bool refused);
    /// Pays the coins of a help that the server took, and saves them; the counters show them later.
    static void PayHelp();
    void Draw();

    std::optional<ClanChatMsgRequestLife> _clanChatMsgRequestLife;
    std::string _usertag;
    std::string _timestamp;
    Ref<engine::Text> nameText, countText;
    Ref<engine::Image> helpButtonImage, bubbleImage;
    Ref<engine::Button> helpButton;
    /// 0 may help, 1 helped.
    std::vector<Asset<engine::Sprite>> helpButtonSprites;
    /// 0 another member's request, 1 the player's own.
    std::vector<Asset<engine::Sprite>> bubbleSprites;
    Ref<engine::Slider> slider;
    Ref<UIMyClanPopup> clanPopup;
};
