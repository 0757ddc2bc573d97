#pragma once

#include "player/BoosterType.h"
#include "player/popups/UIBaseGift.h"

// The kinds of reward view, which differ in how they show a gift's value.

/// Shows the value as a number.
class UIDayRewardGift : public UIBaseGift {
public:
    void SetOrigin(Asset<GiftNode> node) override;
};

/// Shows the value as a number; that of an episode photo also chooses the picture.
class UICommonRewardGift : public UIBaseGift {
public:
    static void Describe(TypeBuilder<UICommonRewardGift>& type);

    void SetOrigin(Asset<GiftNode> node) override;

    std::vector<Asset<engine::Sprite>> illustration;
};

/// Leaves its time text to the screen that shows it.
class UITimedBoosterGift : public UIBaseGift {
public:
    static void Describe(TypeBuilder<UITimedBoosterGift>& type);

    void PlayIdleAnimation() { PlayClip(IdleClip); }
    void DisableAnimation();

    BoosterType valueType{};
};

/// Shows the value as a duration.
class UIUnlimitedLivesGift : public UIBaseGift {
public:
    void SetOrigin(Asset<GiftNode> node) override;
    void UpdateText();
    void PlayIdleAnimation() { PlayClip(IdleClip); }
};

/// Knows the picture of a finished chapter.
class UIChapterRewardGift : public UIBaseGift {
public:
    static void Describe(TypeBuilder<UIChapterRewardGift>& type);

    /// From its bundle if that is loaded, else the built-in one.
    Asset<engine::Sprite> ChapterImage();

private:
    std::string bundleName;
    std::string iconPath;
    std::string extension;
    Asset<engine::Sprite> chapterImage;
};
