#pragma once

#include "engine/base/Event.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "ui/windows/UIBaseWindow.h"

namespace engine {
class Animator;
}

/// An overlay over which rewards fly: objects travel along paths of points at an even speed, and a reward box waits
/// for a tap before it shrinks away. `QuestAnimationManager` starts the flights and opens and closes the window.
class UIMoveWindow : public UIBaseWindow, public engine::PressHandler {
public:
    static constexpr char NameId[] = "UIMoveWindow";

    static void Describe(TypeBuilder<UIMoveWindow>& type);

    /// Flies the object through the points in `duration` seconds, then calls `finshCallback`. A path without length
    /// ends at once.
    void Move(Ref<SceneObject> object, std::vector<Vec3> path, float duration, Action finshCallback);
    void DelayMove(Ref<SceneObject> object, std::vector<Vec3> path, float duration, float delay, Action finshcallback);
    void Invoke(float delay, Action action);
    /// Shrinks the object to nothing in `duration` seconds.
    void ScaleChange(Ref<SceneObject> object, float duration);
    /// Tells the reward's parts to close and returns how long that takes; 0 while the reward is hidden.
    float PlayDisappear();
    /// 0 for a clip that the animator lacks.
    static float GetLengthByName(const engine::Animator& animator, const std::string& name);

    void OpenWindow() override;
    void OnPointerClick(const engine::PointerEvent& pointer) override;

    /// The reward box's stage: each direct child has an animator that closes on the trigger "close".
    Ref<SceneObject> Reward;
    int MoveCount = 0;
    /// Where the flying objects are.
    Ref<SceneObject> Root;
    /// Called at the next tap only.
    engine::Event<> PointOnceClick;

private:
    Routine MoveRoutine(Ref<SceneObject> object, std::vector<Vec3> path, float duration, Action finshCallback);
    Routine DelayMoveRoutine(Ref<SceneObject> object, std::vector<Vec3> path, float duration, float delay,
                             Action finshcallback);
    Routine InvokeRoutine(float delay, Action action);
    Routine ScaleRoutine(Ref<SceneObject> object, float duration);
};
