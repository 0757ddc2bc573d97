#pragma once

#include "core/Basics.h"

#include <map>

class UICollectTaskInfo;

namespace engine {
class ClipPlayer;
class Text;
} // namespace engine

/// The top of the HUD: the moves or the time left, and a slot for each goal.
class UILevelProgressPanel : public Component {
public:
    static void Describe(TypeBuilder<UILevelProgressPanel>& type);

    /// The last five moves pulse.
    void SetMovesCount(int count);
    void PlayMovesHittedAni();
    void StopMovesAnimator();
    void SetTimeLeft(float time);
    void SetTimeLimitMode(bool enabled);
    static std::string ToTimerFormat(float t);

    /// The goal's slot, made if it has none.
    Ref<UICollectTaskInfo> AddSlot(int chipId);
    Ref<UICollectTaskInfo> GetSlot(int id) const;
    /// The moves label for the id of the cap, else none.
    Ref<engine::Text> GetSlot(int id, bool cap) const;
    /// For a goal that was met and is open again.
    void ResetSlot(int chipId);
    void ResetAll();
    void HideCollectSlots();
    void Show();
    void Hide();

    // Levels have no score.
    int ScoreCount() const { return _scoreCount; }
    void SetLevelNum(int /*levelNum*/) {}
    void AddScoreCount(int /*numToAdd*/) {}
    void ResetScoreAndStar() {}
    void CollectStar(int /*star*/, Vec3 /*position*/) {}

    void OnStart() override;

    Ref<engine::Text> MovesCountLabel, TimeLeftLabel, scoreNumLabel;
    Ref<SceneObject> CollectSlotsContainer;

private:
    Ref<engine::ClipPlayer> stepAni;
    Ref<SceneObject> CollectSlotTemplate, BotButton;
    std::map<int, Ref<UICollectTaskInfo>> _slots;
    int _scoreCount = 0;
};
