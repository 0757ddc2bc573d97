/*
 * Drives one goal slot: its numbers, its check mark and the bounce it makes when items land. The
 * SetData overloads and SetTwoData store the count, some also the need, and choose what is shown;
 * RefreshData repeats a display from the stored values. The hit methods share the timer
 * `readyToAcceptHittedDelay`, which hits extend and HitRoutine runs down before it plays the
 * closing clip.
 */
#include "match3/screens/hud/UICollectTaskInfo.h"

#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/session/rules/TaskDataBase.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace {

void SetShown(Ref<Component> part, bool shown)
{
    if (part)
        part->Owner()->SetActive(shown);
}

} // namespace

ENGINE_TYPE(UICollectTaskInfo, Component);

void UICollectTaskInfo::Describe(TypeBuilder<UICollectTaskInfo>& type)
{
    ENGINE_REQUIRED(type, Icon, Counter);
    ENGINE_FIELDS(type, redCount, CompleteIcon, NotCompleteIcon, checkmarkSkeleton, _collectionComplete, animController,
                  readyToAcceptHittedDelayMax);
}

void UICollectTaskInfo::HideWindowParts()
{
    SetShown(redCount, false);
    SetShown(NotCompleteIcon, false);
}

void UICollectTaskInfo::ShowCount(int count)
{
    Count = count;
    // A count of zero hides the counter, though its text is still written.
    SetShown(Counter, count != 0);
    Counter->SetNumber(count);
}

void UICollectTaskInfo::ShowCountOfNeed()
{
    Counter->SetText(fmt::format("{}/{}", Count, Need));
}

void UICollectTaskInfo::SetData(int count, bool)
{
    ShowCount(count);
    HideWindowParts();
}

void UICollectTaskInfo::SetData(int count, int need, bool hide)
{
    Need = need;
    SetData(count, hide);
    // One shows icon and counter, and zero does so unless `hide` is set. With (0, 3, false) the
    // counter, just hidden for its zero count, comes back to read 3.
    if (count == 0 || count == 1) {
        SetShown(Icon, count == 1 || !hide);
        SetShown(Counter, count == 1 || !hide);
    }
    if (need != count) {
        // Writes the remainder over the count: 2 of 5 reads 3.
        Counter->SetNumber(need - count);
        return;
    }
    SetShown(Counter, false);
    PlayCheckmarkSkeletonAni();
    if (_collectionComplete)
        UIAnimationAssistant::PlayChildParticles(_collectionComplete);
}

void UICollectTaskInfo::SetData(const std::string&, int count, int need)
{
    Log("0921-- SetData(string task, int count, int need)");
    Need = need;
    Count = count;
    ShowCountOfNeed();
}

void UICollectTaskInfo::SetData(const std::string&, int count)
{
    Log("0921-- SetData(string task, int count)");
    ShowCount(count);
    // From here on RefreshData picks the overload without a need.
    _onlyCount = true;
}

void UICollectTaskInfo::SetTwoData(int count, int need)
{
    Log("0921-- SetTwoData");
    Need = need;
    ShowCount(count);
    const bool met = need == count;
    SetShown(CompleteIcon, met);
    SetShown(NotCompleteIcon, !met);
    if (met)
        Log("0921-- 进入关卡目标完成逻辑");
    else
        SetShown(redCount, true);
    // ShowCount has hidden the counter if the count is zero, but here it carries the need, so it
    // is shown again.
    SetShown(Counter, true);
    Counter->SetText(fmt::format("/{}", need));
    // Two labels make one reading: 3 in `redCount` and "/5" in the counter.
    redCount->SetNumber(count);
    // A met goal reads as one number in the need's colour, beside its tick.
    if (!shortCountColor)
        shortCountColor = redCount->color;
    // The template's colour was saved before this line first overwrites it; otherwise a goal that
    // was met once could not get it back when it falls short again.
    redCount->color = met ? Counter->color : *shortCountColor;
}

void UICollectTaskInfo::ResetData()
{
    Log("0921-- ResetData()");
    Count = 0;
    // The need is kept, so a goal of 5 reads 0/5.
    ShowCountOfNeed();
}

void UICollectTaskInfo::AddOne()
{
    Log("0921-- AddOne()");
    ++Count;
    ShowCountOfNeed();
}

void UICollectTaskInfo::RefreshData()
{
    if (_onlyCount)
        SetData(Count, false);
    else
        SetData(Count, Need, false);
}

void UICollectTaskInfo::CounterState(bool state)
{
    SetShown(Counter, state);
    SetShown(redCount, state);
}

void UICollectTaskInfo::HideCheckMark()
{
    SetShown(checkmarkSkeleton, false);
}

void UICollectTaskInfo::PlayCheckmarkSkeletonAni()
{
    PlayUiSound("goalfinish");
    if (animController)
        animController->Play("TargetItemComplete");
    if (checkmarkSkeleton) {
        SetShown(checkmarkSkeleton, true);
        UIAnimationAssistant::ShowSkeletonAnimationWithIndex(checkmarkSkeleton, {{"animation"}}, true);
    }
}

void UICollectTaskInfo::SetIcon(int id)
{
    Icon->SetSprite(ResourceManager::GetTaskSettings()->GetIconByID(id));
    if (!Icon->GetSprite())
        Log(" 缺少任务图标  id={}", id);
}

void UICollectTaskInfo::PlayItemAppearAnimation(int)
{
    animController->Play(HITTED);
    SetShown(Icon, true);
    SetShown(Counter, true);
}

void UICollectTaskInfo::ExtendHitLoop(float seconds)
{
    // The cap keeps quick hits from piling up: with 0.5 left and a cap of 0.6, another 0.8 gives
    // 0.6, not 1.3.
    readyToAcceptHittedDelay = std::min(readyToAcceptHittedDelayMax, readyToAcceptHittedDelay + seconds);
}

void UICollectTaskInfo::BroadCastHittedAction()
{
    ExtendHitLoop(0.8f);
}

void UICollectTaskInfo::PlaySlotHittedAnimation()
{
    ExtendHitLoop(animController->Length(HITTED_LOOP));
    // There are three cases: a running loop is restarted; a running start clip plays on, with just
    // the timer extended; and if neither runs, a new bounce begins with its own routine.
    if (animController->IsPlaying(HITTED_LOOP)) {
        animController->Stop();
        animController->Play(HITTED_LOOP);
    } else if (!animController->IsPlaying(HITTED_START)) {
        // The start clip's length is added on top of the cap, so the loop still gets its time
        // afterwards.
        readyToAcceptHittedDelay += animController->Play(HITTED_START);
        animController->Queue(HITTED_LOOP);
        StartRoutine(HitRoutine());
    }
}

Routine UICollectTaskInfo::HitRoutine()
{
    isPlyingHittedAnimation = true;
    // Hits that come during the wait raise the same timer, and so prolong this loop without a
    // second routine.
    while (readyToAcceptHittedDelay > 0) {
        readyToAcceptHittedDelay -= Time::Delta();
        co_await EndOfFrame();
        co_await NextFrame();
    }
    animController->Play(HITTED_END);
    isPlyingHittedAnimation = false;
}

Vec3 UICollectTaskInfo::GetPos() const
{
    // Falls back to the owner's own rectangle when there is no image below it.
    const auto image = GetComponentInChildren<Image>();
    return CenterOf(image ? image->Owner() : Owner());
}

Vec3 CenterOf(Ref<SceneObject> uiObject)
{
    // Taking the rectangle's centre makes the result independent of the pivot; the world z is
    // replaced by 0.
    return {Vec2(uiObject->LocalToWorld({RectTransform::Of(uiObject).LocalRect().Center(), 0})), 0};
}
