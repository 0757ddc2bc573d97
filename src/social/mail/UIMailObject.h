#pragma once

#include "core/Basics.h"
#include "engine/tween/Tween.h"
#include "ui/UiFwd.h"

#include <optional>

class MailInfo;
class GiftsPack;
class UIBaseGift;
class TextStyleLocalizedFontAsset;

namespace engine {
class TextStyle;
}

/// The view of one letter inside "MailPopup", made from the template that the letter's kind names.
class UIMailObject : public Component {
public:
    static void Describe(TypeBuilder<UIMailObject>& type);

    virtual void SetOrigin(Asset<MailInfo> originInfo) { origin = std::move(originInfo); }
    virtual Asset<MailInfo> GetOrigin() const { return origin; }
    /// What plays once the action button was tapped; this one waits a frame.
    virtual Routine SendGiftEnd();
    virtual void OnActionButtonClick() = 0;
    /// Closes "MailPopup", which destroys this view.
    virtual void CloseWindow();

protected:
    /// The sender's portrait into `image`, when both are there.
    void LoadSenderIcon(const Ref<engine::Image>& image, bool serving = false) const;
    /// The letter's "key.LetterText" of sheet "Mails".
    void SetLetterText(const Ref<engine::Text>& letterText) const;

    Asset<MailInfo> origin;
};

/// A letter with a main text.
class UIMailWithText : public UIMailObject {
public:
    static void Describe(TypeBuilder<UIMailWithText>& type);

    void SetOrigin(Asset<MailInfo> originInfo) override;
    void OnActionButtonClick() override { CloseWindow(); }

    Ref<engine::Text> letterText, mainText;
    Ref<engine::Image> senderImage;
};

/// A letter with a photo.
class UIMailWithPhoto : public UIMailObject {
public:
    static void Describe(TypeBuilder<UIMailWithPhoto>& type);

    void SetOrigin(Asset<MailInfo> originInfo) override;
    void OnActionButtonClick() override { CloseWindow(); }

    Ref<engine::Text> letterText;
    Ref<engine::Image> senderImage, mainImage;
};

/// A letter with gifts: its button grants them all, and the first one, when it is a currency, flies into the town's
/// counter before the letter closes.
class UIMailWithRewards : public UIMailObject {
public:
    static void Describe(TypeBuilder<UIMailWithRewards>& type);

    void SetOrigin(Asset<MailInfo> originInfo) override;
    Routine SendGiftEnd() override;
    void OnActionButtonClick() override;

    Ref<engine::Image> senderImage;
    Ref<SceneObject> layout;
    Asset<GiftsPack> pack;
    std::vector<Ref<UIBaseGift>> listBaseGift;
    std::vector<engine::Tween> _startedTweens;
    /// Where the flying icons go while they are under way.
    Ref<SceneObject> CurrencyContainer;
    std::optional<bool> isPlayingAnimation;
    Asset<engine::TextStyle> textMaterial;

private:
    void GrantGifts();

    /// The balance of each currency gift before it was granted, in pack order.
    std::vector<int> _balancesBefore;
};
