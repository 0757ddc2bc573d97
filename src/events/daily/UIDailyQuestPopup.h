#pragma once

#include "core/Basics.h"
#include "engine/tween/Tween.h"
#include "player/gifts/GiftBoxSize.h"
#include "player/save/sections/DailyQuestData.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class QuestTargetIconConfigure;
class UIDailyQuestSliderPanel;
class WeightedGiftNode;

namespace engine {
class SpriteRenderer;
}

/// One step of the ladder in the quest popup: its number, its reward, a lock or a tick.
class DailyquestRewards : public Component {
public:
    struct DailyQuestPanel {
        static void Describe(TypeBuilder<DailyQuestPanel>& type);

        Ref<engine::Image> IndexSp;
        Ref<engine::Text> Index;
        Ref<SceneObject> line;
        Ref<SceneObject> reward;
        Ref<SceneObject> rewardBoxSpine;
        Ref<SceneObject> Lock;
        Ref<SceneObject> toggle;
    };

    static void Describe(TypeBuilder<DailyquestRewards>& type);

    void StartFx();
    void StopFx();
    void SetIndex(int index);
    void SetLock(bool state);
    void SetClaim(bool state);

    DailyQuestPanel dailyquestpanel;
    /// Not paid, paid.
    std::vector<Asset<engine::Sprite>> indexsp;
    Ref<engine::Image> highlight;
    engine::Tween _highlightSq;
};

/// Shows the whole ladder of the quest of the period, with the panel and its explanation.
class UIDailyQuestPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "DailyQuestPopup";
    /// Where the ladder's content stands with the first step current, and how far one step moves it.
    static constexpr float LadderFirstStepY = 5849;
    static constexpr float LadderStepPitch = 258;

    static void Describe(TypeBuilder<UIDailyQuestPopup>& type);

    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenPopup;
    void CloseWindow() override;
    void OpenPopup() override;
    void SwitchState(WindowState state) override;

    void SetData();
    void SetPosition();
    void SetRewardItemUnlocked();
    void SetRewardItemIcon();
    void SetIndex();
    void SetCollectDes();
    void SetFx();
    void SetDailyQuestTitle(int index);
    void AttachSingleRewardItemToParent(const Asset<WeightedGiftNode>& gift, int num);
    void AttachRewardBoxToParent(GiftBoxSize boxSize, int num);
    void OpenExplain();
    void CloseExplain();
    void WindowAnmation();
    void Reset();
    void OnClickPlayButton();
    void OcClickTaskForLevel();
    void SetCallback(Action action) { callback = std::move(action); }

    Ref<UIDailyQuestSliderPanel> dailyQuestSliderItem;
    Action callback;
    Ref<SceneObject> TopPanelExplain;
    Ref<SceneObject> TopPanel;
    Ref<SceneObject> BoxObj;
    Ref<engine::RectTransform> connent;
    Ref<UIDailyQuestSliderPanel> sliderPanel;
    Ref<UIDailyQuestSliderPanel> sliderPanelexplain;
    Ref<engine::Text> title;
    Ref<engine::Text> dscribe;
    Ref<SceneObject> bg;
    std::vector<Ref<DailyquestRewards>> dailyquestrewards;
    DailyQuestData::CurrentQuestConfigure questConfigure;

private:
    /// How many whole steps the ladder's view holds.
    int StepsInView() const;

    /// Set from the close until the rows are gone: they stay while the window closes, so that the ladder does not
    /// empty before the eyes.
    bool resetWhenClosed = false;
};

/// The small explanation of daily quests.
class UIDailyQuestExplainPopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIDailyQuestExplainPopup>& type);

    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    void OnClickExplain();
};

/// A daily quest's target drawn in the world: its chip, background and difficulty digit.
class DailyQuestCollectItem : public Component {
public:
    static void Describe(TypeBuilder<DailyQuestCollectItem>& type);

    void SetChipIcon(int chipType, int chipColor, int difflevel);

    Asset<QuestTargetIconConfigure> iconConfigure;
    Ref<engine::SpriteRenderer> ChipImage;
    Ref<engine::SpriteRenderer> CollectItemBGSr;
    Ref<engine::SpriteRenderer> DigitSr;
    Ref<engine::ClipPlayer> animController;
};

/// A daily target of a number of wins, kept in the key-value store.
class DailyTaegetItem : public Component {
public:
    static void Describe(TypeBuilder<DailyTaegetItem>& type);

    void OnCreate() override;
    void SetData(int count, int need);
    void ResetData(int count, int need);
    void SetField(float) {}

    Ref<engine::Slider> slider;
    Ref<engine::Text> currentText;
    Ref<SceneObject> GetBtn;
    Ref<engine::Button> playBtn;
    Ref<SceneObject> coins;
    int currentNum = 0;
    int targetNum = 0;
    bool isGet = false;
};
