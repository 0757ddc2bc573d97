/*
 * Movement, scaling and delayed calls run as routines that the public methods start and that go on
 * after those methods return. A flight turns path length and duration into one speed, steps the
 * object along each frame and reports its end through a callback. The tap side is separate: a
 * click raises PointOnceClick and empties it, and PlayDisappear tells the waiting code how long
 * the stage takes to close.
 */
#include "quests/rewards/UIMoveWindow.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

#include <cctype>
#include <numeric>

using namespace engine;

ENGINE_TYPE(UIMoveWindow, UIBaseWindow);

namespace {

constexpr char CloseTrigger[] = "close";
constexpr char RewardPart[] = "reward";
constexpr char TapPart[] = "taptocontinue";
constexpr char RewardClip[] = "RewardDisappear";
constexpr char TapClip[] = "TaptocontinueDisappear";

std::string Lower(std::string text)
{
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

float PathLength(const std::vector<Vec3>& path)
{
    // Adds up the straight stretches: (0,0,0), (3,4,0), (3,10,0) gives 5 + 6 = 11. An empty path
    // or a single point gives 0.
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    return length;
}

} // namespace

void UIMoveWindow::Describe(TypeBuilder<UIMoveWindow>& type)
{
    ENGINE_REQUIRED(type, Reward, Root);
    ENGINE_FIELDS(type, MoveCount);
}

void UIMoveWindow::Move(Ref<SceneObject> object, std::vector<Vec3> path, float duration, Action finshCallback)
{
    StartRoutine(MoveRoutine(std::move(object), std::move(path), duration, std::move(finshCallback)));
}

void UIMoveWindow::DelayMove(Ref<SceneObject> object, std::vector<Vec3> path, float duration, float delay,
                             Action finshcallback)
{
    StartRoutine(DelayMoveRoutine(std::move(object), std::move(path), duration, delay, std::move(finshcallback)));
}

void UIMoveWindow::Invoke(float delay, Action action)
{
    StartRoutine(InvokeRoutine(delay, std::move(action)));
}

void UIMoveWindow::ScaleChange(Ref<SceneObject> object, float duration)
{
    StartRoutine(ScaleRoutine(std::move(object), duration));
}

Routine UIMoveWindow::MoveRoutine(Ref<SceneObject> object, std::vector<Vec3> path, float duration, Action finshCallback)
{
    const float length = PathLength(path);
    // A length of 11 in 0.5 seconds makes 22 units a second, the same on every stretch. Without a
    // duration the speed is infinite, and the object jumps from point to point, one each frame.
    const float speed = duration > 0 ? length / duration : std::numeric_limits<float>::infinity();
    size_t target = 0;
    // Waiting first means that the callback never runs inside the call to Move, so a caller can
    // start a whole group before the first landing is counted.
    co_await NextFrame();
    // A flight that has nowhere to go, or whose object is gone, still has to end, or its window would stay open.
    while (object && !path.empty() && length > 0) {
        const float step = Time::Delta() * speed;
        const Vec3 position = object->WorldPosition();
        // A point closer than one step is taken exactly, and the rest of the step is dropped. This
        // also keeps a distance of zero away from the normalize below, which has no direction for
        // it.
        if (glm::distance(position, path[target]) < step) {
            object->SetWorldPosition(path[target]);
            if (++target == path.size())
                break;
        } else {
            object->SetWorldPosition(position + glm::normalize(path[target] - position) * step);
        }
        co_await NextFrame();
    }
    // A path without length skips the loop, yet its object still ends on the last point. The
    // callback follows even when the object is gone, as callers count landings by it.
    if (object && !path.empty())
        object->SetWorldPosition(path.back());
    if (finshCallback)
        finshCallback();
}

Routine UIMoveWindow::DelayMoveRoutine(Ref<SceneObject> object, std::vector<Vec3> path, float duration, float delay,
                                       Action finshcallback)
{
    co_await Seconds(delay);
    co_await MoveRoutine(std::move(object), std::move(path), duration, std::move(finshcallback));
}

Routine UIMoveWindow::InvokeRoutine(float delay, Action action)
{
    co_await Seconds(delay);
    if (action)
        action();
}

// Treats the scale as a point moving straight to zero, so the proportions stay. From 1.5 on each
// axis with a duration of 0.5, every axis loses 3 a second, or 0.3 in a frame of 0.1 seconds.
Routine UIMoveWindow::ScaleRoutine(Ref<SceneObject> object, float duration)
{
    if (!object)
        co_return;
    const float speed =
        duration > 0 ? glm::length(object->LocalScale()) / duration : std::numeric_limits<float>::infinity();
    // The object is checked again after each frame, since its owner may destroy it while it
    // shrinks, as the reward box's release does.
    while (object) {
        const Vec3 scale = object->LocalScale();
        const float step = Time::Delta() * speed;
        // A scale that is already nothing is done.
        if (glm::length(scale) <= step || glm::length(scale) == 0) {
            object->SetLocalScale(Vec3(0));
            co_return;
        }
        object->SetLocalScale(scale - glm::normalize(scale) * step);
        co_await NextFrame();
    }
}

float UIMoveWindow::GetLengthByName(const Animator& animator, const std::string& name)
{
    return animator.ClipLength(name);
}

float UIMoveWindow::PlayDisappear()
{
    if (!Reward->IsActiveSelf())
        return 0;
    float seconds = 0;
    for (const Ref<SceneObject>& child : Reward->Children()) {
        const Ref<Animator> animator = child->GetComponent<Animator>();
        if (!animator)
            continue;
        animator->SetTrigger(CloseTrigger);
        // Names are compared in lower case, so "TapToContinue" matches too. Other children with an
        // animator also get the trigger but add nothing to the waiting time.
        const std::string part = Lower(child->Name());
        if (part == TapPart)
            seconds = GetLengthByName(*animator, TapClip);
        else if (part == RewardPart)
            seconds = std::max(seconds, GetLengthByName(*animator, RewardClip));
    }
    return seconds;
}

void UIMoveWindow::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    if (!Reward->IsActiveSelf())
        return;
    // A box that was shrunk to nothing earlier gets its full size back before it is shown again.
    if (const Ref<SceneObject> box = Reward->Find("Reward"))
        box->SetLocalScale(Vec3(1));
}

void UIMoveWindow::OnPointerClick(const PointerEvent&)
{
    // The list is emptied after the handlers have run, so one that is added during the call is
    // dropped as well and does not wait for the next tap.
    PointOnceClick.Raise();
    PointOnceClick.Clear();
}
