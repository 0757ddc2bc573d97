#pragma once

#include "core/Basics.h"
#include "engine/tween/Tween.h"
#include "player/gifts/GiftBoxSize.h"
#include "player/save/sections/DailyQuestData.h"
#include "ui/UiFwd.h"

class QuestTargetIconConfigure;
class UIUpdater;
class WeightedGiftNode;

/// The strip of the quest of the period: its target, the current step's bar and reward, and the time left. After a
/// level it plays the level's gain into the bar, pays each step whose goal is reached and carries the rest over.
class UIDailyQuestSliderPanel : public Component {
public:
    static void Describe(TypeBuilder<UIDailyQuestSliderPanel>& type);

    void OnCreate() override;
    void OnStart() override;

    void SetData();
    void UpdateDailyQuestIcon();
    void SetSliderBar();
    void SetQuestIcon();
    void SetRewardsIcon();
    void SetQuestDescText() {}
    void UpdateDailyQuestCountDownText();
    Ref<SceneObject> AddIconObject(Ref<SceneObject> icon);
    void AttachSingleRewardItemToParent(const Asset<WeightedGiftNode>& gift);
    void AttachRewardBoxToParent(GiftBoxSize boxSize);

    /// The after-level chain; the map entry waits for it.
    Routine UpdateDailyQuestStatsStep0();
    Routine ShowCollectedItemRoutineStep1();
    Routine UpdateSliderRountineStep2(int before, int after);
    Routine FlyingRewardsToMiddleRoutineStep3();
    /// Waits for the gift-box popup to be closed.
    Routine NullIEnumerator();
    Routine CoinRewardsRoutineStep4(Asset<WeightedGiftNode> gift);
    Routine LivesRewardsRoutineStep4(Asset<WeightedGiftNode> gift);
    Routine BoosterRewardsRoutineStep4(Asset<WeightedGiftNode> gift);
    Routine DoubleCollectRewardsRoutineStep4();

    float GetDailyQuestSliderValue() const;
    void UpdateDailyQuestSlider(float value);
    void UpdateDailyQuestSliderText(int current, int need);
    Routine PlayDotweenAni();
    /// The target's picture, fresh from the quest.
    Asset<engine::Sprite> CollectItem();
    void OnClickRewardBox();
    void OnClickDailyQuestButton();

    Ref<SceneObject> DailyQuestPanel;
    Ref<SceneObject> tplQuestObj;
    Ref<SceneObject> CollectText;
    Ref<engine::Image> CollectItemSp;
    Ref<SceneObject> CollectItemTrans;
    Ref<SceneObject> CollectObjInMiddleTrans;
    Ref<SceneObject> CollectObjInMiddle;
    Ref<engine::Image> CollectObjInMiddleImage;
    Ref<SceneObject> RewardItemTrans;
    Ref<SceneObject> RewardPos;
    Ref<engine::Skeleton> RewardBoxSpineTrans;
    Ref<SceneObject> itemsInBox;
    Ref<SceneObject> middleTransform;
    Ref<SceneObject> ControlTranform;
    std::vector<engine::Tween> _startedTweens;
    Ref<engine::Slider> questPrgressbar;
    Ref<engine::Text> progressText;
    Ref<engine::ClipPlayer> animationController;
    Ref<UIUpdater> questRefreshUpdater;
    Ref<engine::Text> questRefreshCountdownText;
    Ref<engine::Text> questDescText;
    Asset<engine::Sprite> nullImage;
    Ref<SceneObject> heartPos;
    Ref<SceneObject> heartPrefab;
    Ref<SceneObject> HeartControl;
    Ref<SceneObject> coinpos;
    Ref<SceneObject> coinPrefab;
    Ref<SceneObject> coinControl;
    Ref<SceneObject> CollectFx;
    Ref<SceneObject> mapPos;
    DailyQuestData::CurrentQuestConfigure questConfigure;
    Asset<QuestTargetIconConfigure> iconConfigure;

private:
    int StepCount() const;
    /// Moves the record past the step and pays its gifts, in one save.
    void PayStep(const std::vector<Asset<WeightedGiftNode>>& gifts);
    void TickCountdown();
    /// The gift's view under `parent`, with its amount written as a panel shows it.
    Ref<SceneObject> MakeGiftIcon(const Asset<WeightedGiftNode>& gift);
};
