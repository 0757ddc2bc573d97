#pragma once

#include "core/Basics.h"
#include "engine/base/Enum.h"
#include "player/gifts/GiftBoxSize.h"
#include "player/popups/UIAnimatedGift.h"
#include "ui/UiFwd.h"

class GiftsInBoxPack;
class GiftNode;
class UIBaseGift;

/// The view of a gift box of the daily bonus calendar.
class UIDailyBonusGiftBox : public Component {
public:
    ENGINE_NESTED_ENUM(GiftBoxTitle, DailyBonus, DailyQuest, MapReward, RndLevelReward, RndWatchAdReward, StarReward,
                       StarTourReward, ClanReward, ClanTourReward, Area);

    /// Describes any gift box of the game.
    struct GiftBoxConfigure {
        int Day = 0;
        Asset<GiftsInBoxPack> GiftsPack;
        bool isOpened = false;
        GiftBoxTitle boxTitle{};
    };

    static void Describe(TypeBuilder<UIDailyBonusGiftBox>& type);

    void SetData(const GiftBoxConfigure& configure);
    Routine SetGiftBoxLive();
    Routine SetGiftBoxToOpened();
    Routine PlayTearTodayAnimation();
    Routine EnableTomorrowGiftBox();
    /// Shows or hides the page's day, slogan and mark; a page lying under another hides them, or they would show
    /// through it while the window fades.
    void ShowFace(bool shown);
    virtual Routine SendGiftStart();
    virtual Routine OpenGift();
    void PlaySlideinAnimation() {}
    void OnGiftClick() {}

    GiftBoxConfigure boxConfigure;
    Ref<engine::Text> DayTitle;
    Ref<engine::Text> Slogan;
    Ref<engine::CanvasGroup> giftboxBGLightCanvas;
    Ref<SceneObject> giftboxParticle;
    Ref<engine::CanvasGroup> giftboxCanvas;
    Ref<engine::Image> GiftBoxSp;
    std::vector<Asset<engine::Sprite>> GiftBoxSr;
    std::vector<Asset<engine::Sprite>> GiftBoxOpenSr;
    Ref<engine::Image> GiftBoxOutlineSp;
    std::vector<Asset<engine::Sprite>> GiftBoxOutlineSr;
    Ref<engine::Image> GiftBoxMarkSp;
    std::vector<Asset<engine::Sprite>> GiftBoxMarkSr;
    Ref<engine::ClipPlayer> animController;
    std::function<void(UIDailyBonusGiftBox&)> callback;
    Asset<GiftNode> Origin;
    Ref<UIBaseGift> gift;

private:
    GiftBoxSize Size() const;
};

/// A coming day in the list under the calendar.
class UIDailyBonusGiftBoxItem : public Component {
public:
    static void Describe(TypeBuilder<UIDailyBonusGiftBoxItem>& type);

    void SetData(const UIDailyBonusGiftBox::GiftBoxConfigure& configure);

    UIDailyBonusGiftBox::GiftBoxConfigure boxConfigure;
    Ref<engine::Text> DayTitle;
    Ref<engine::CanvasGroup> giftboxOutlineCanvas;
    Ref<engine::Image> GiftBoxOutlineSp;
    std::vector<Asset<engine::Sprite>> GiftBoxOutlineSr;
    Ref<engine::ClipPlayer> animController;
    Action callback;
};

/// A gift of the calendar that comes out without flying in first.
class UIDailyGift : public UIAnimatedGift {
protected:
    Routine SendGiftStart() override;
};
