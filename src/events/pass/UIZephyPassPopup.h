#pragma once

#include "player/gifts/GiftBoxSize.h"
#include "player/save/sections/ZephyPassDatas.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class WeightedGiftNode;
class ZephyPassPressSettings;
class ZephyPassReward;

/// The season pass's ladder: a row for each step with its free and its paid reward, what can be claimed and what
/// was, the points of the current step, the climb of newly won points step by step, and the claim of a reward with
/// its gifts flying up. Column 0 of a row is the free track's reward, column 1 the paid track's.
class UIZephyPassPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "ZephyPassPopup";
    static constexpr int FreeColumn = 0;
    static constexpr int PaidColumn = 1;
    static constexpr float RowHeight = 400;
    static constexpr float PointSeconds = 0.3f;
    static constexpr float StateSeconds = 0.3f;
    static constexpr float LevelUpSeconds = 1.5f;

    static void Describe(TypeBuilder<UIZephyPassPopup>& type);

    void SetData();
    void SetButton();
    void SetIcon();
    void SetSlider();
    void SetRewardState();
    void AttachSingleRewardItemToParent(const Asset<WeightedGiftNode>& gift, int num, int index);
    void AttachRewardBoxToParent(GiftBoxSize boxSize, int num, int index);
    float IconSlider() const { return ZephyDatas.IconSlider; }
    void SetCallback(Action action) { callback = std::move(action); }

    /// Climbs by the points of the level just won, from where the step stood before them.
    Routine UpDateZephyPassStats(int lastcollectnum);
    Routine ZephyPassSlier(int lastnum, int currentnum);
    Routine ZephyPassAnimation();
    float ZephySliderAnmation(float slider, float text, float time);

    /// Claims the reward of row `level` in `column`, once the step is reached and while it is unclaimed.
    void ClainButton(int level, int column);
    bool CanClaim(int level, int column) const;
    Routine ClainReward(int level, int column);
    void SetClain(int column, int level);
    void CreatClain(int num, int level, int index);
    void Clain(const Asset<WeightedGiftNode>& gift, int level, int index);
    void ClainAnimation(Ref<SceneObject> object);

    using UIPopupWindow::OpenPopup;
    void OpenPopup() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;

    void OnStart() override;
    void OnDisable() override;

    const std::vector<Ref<ZephyPassReward>>& Rows() const { return zephyPassRewards; }
    ZephyPassDatas::ZephyPassData ZephyDatas;

protected:
    void CreateWindow() override;

private:
    void BuildRows();
    /// The gift's view, with its amount, under `parent`; empty when it has none.
    Ref<SceneObject> MakeGiftView(const Asset<WeightedGiftNode>& gift, Ref<SceneObject> parent) const;
    const ZephyPassReward* Row(int level) const;
    /// Completes at once a climb that the popup's closing cut short.
    void SettleClimb();
    /// Leaves `left` points in the current step and saves the pass.
    void FinishClimb(int left);

    Action callback;
    Ref<SceneObject> explain, Reward, Bank;
    Ref<engine::RectTransform> content;
    Ref<engine::Text> level;
    Ref<engine::Slider> ZephyPassSlider;
    Ref<engine::Text> ZephyPassText;
    Ref<engine::Slider> SliderValue;
    Ref<engine::Text> SliderText;
    Ref<engine::Text> LevelText;
    std::vector<Ref<ZephyPassReward>> zephyPassRewards;
    Asset<ZephyPassPressSettings> settings;
    bool built = false;
    /// The points that the running climb still has to place, from the current step on; -1 without a climb.
    int climbPoints = -1;
};
