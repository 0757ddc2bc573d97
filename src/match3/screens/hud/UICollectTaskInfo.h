#pragma once

#include "core/Basics.h"

namespace engine {
class ClipPlayer;
class Image;
class Skeleton;
class Text;
} // namespace engine

/// The middle of a UI object, in the plane of the board.
Vec3 CenterOf(Ref<SceneObject> uiObject);

/// One goal with its icon and numbers, on the goal panel or in a window. Its templates are in "match3/hud/goal_slots".
class UICollectTaskInfo : public Component {
public:
    static constexpr char HITTED[] = "TargetItemHitted";
    static constexpr char HITTED_START[] = "TaskItemHitted_start";
    static constexpr char HITTED_LOOP[] = "TaskItemHitted_loop";
    static constexpr char HITTED_END[] = "TaskItemHitted_end";

    static void Describe(TypeBuilder<UICollectTaskInfo>& type);

    /// Shows just a number.
    void SetData(int count, bool hide);
    /// Shows what is missing, or a check mark when nothing is.
    void SetData(int count, int need, bool hide);
    /// Shows "count/need".
    void SetData(const std::string& task, int count, int need);
    void SetData(const std::string& task, int count);
    /// Shows the count, the need, and whether it is met; the count is red while it falls short.
    void SetTwoData(int count, int need);
    void ResetData();
    void AddOne();
    void RefreshData();
    void CounterState(bool state);
    void HideCheckMark();
    void SetIcon(int id);
    void SetTaskPanelFontDiff(int /*diff*/) {}
    void HideBG() {}

    void PlayItemAppearAnimation(int index);
    /// The slot keeps bouncing for as long as items keep arriving.
    void PlaySlotHittedAnimation();
    void PlayEnergyChipHittedAnimation() { PlaySlotHittedAnimation(); }
    void BroadCastHittedAction();
    /// Where items land, in the world.
    Vec3 GetPos() const;

    int Need = 0;
    int Count = 0;
    Ref<engine::Image> Icon;
    Ref<engine::Text> Counter, redCount;
    Ref<engine::Image> CompleteIcon, NotCompleteIcon;
    bool isPlyingHittedAnimation = false;

private:
    void ShowCount(int count);
    void ShowCountOfNeed();
    void HideWindowParts();
    void PlayCheckmarkSkeletonAni();
    void ExtendHitLoop(float seconds);
    Routine HitRoutine();

    Ref<engine::Skeleton> checkmarkSkeleton;
    Ref<SceneObject> _collectionComplete;
    Ref<engine::ClipPlayer> animController;
    bool _onlyCount = false;
    /// The colour `redCount` has in its template, for a goal that falls short.
    std::optional<engine::Color> shortCountColor;
    /// How much longer the slot bounces.
    float readyToAcceptHittedDelay = 0;
    float readyToAcceptHittedDelayMax = 0.6f;
};
