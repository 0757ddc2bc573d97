/*
 * Draws the daily quest panel from its own copy of the controller's current quest, and plays in
 * what the last level added. SetData takes that copy into questConfigure and then draws the bar,
 * target icon, reward and countdown, so the drawing methods depend on it having run. The show is a
 * chain of coroutines: Step0 checks that there is a quest to show, Step1 flies the target into the
 * panel, Step2 counts the bar up, Step3 pays a reached step, and the Step4 routines are its reward
 * flights. The controller's gainToShow links them: it holds the part of the count that is saved
 * but not yet seen, and Step2 clears it when the bar takes over.
 */
#include "events/daily/UIDailyQuestSliderPanel.h"

#include "audio/AudioManager.h"
#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "core/InvokeHelper.h"
#include "core/NumberTexts.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/text/TextBlock.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "events/daily/DailyQuestController.h"
#include "events/daily/DailyQuestSettings.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "player/StorageController.h"
#include "player/gifts/WeightedGifts.h"
#include "player/popups/GiftViews.h"
#include "player/popups/UIBaseGift.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "player/rewards/Rewards.h"
#include "player/save/SaveUserData.h"
#include "quests/QuestTargetIconConfigure.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIMainController.h"

#include <cmath>

using namespace engine;
using Match3Engine::ChipType;

ENGINE_TYPE(UIDailyQuestSliderPanel, Component);

void UIDailyQuestSliderPanel::Describe(TypeBuilder<UIDailyQuestSliderPanel>& type)
{
    ENGINE_FIELDS(type, DailyQuestPanel, tplQuestObj, CollectText, CollectItemSp, CollectItemTrans,
                  CollectObjInMiddleTrans, CollectObjInMiddle, CollectObjInMiddleImage, RewardItemTrans, RewardPos,
                  RewardBoxSpineTrans, itemsInBox, middleTransform, ControlTranform, questPrgressbar, progressText,
                  animationController, questRefreshUpdater, questRefreshCountdownText, questDescText, nullImage,
                  heartPos, heartPrefab, HeartControl, coinpos, coinPrefab, coinControl, CollectFx, mapPos,
                  iconConfigure);
    ENGINE_METHODS(type, OnClickRewardBox, OnClickDailyQuestButton);
}

namespace {

// Gives null while the controller has no instance, so callers test the result before they use it.
// The coroutines fetch it at their start instead of keeping it in a field.
Ref<DailyQuestController> Quests()
{
    return DailyQuestController::HasInstance() ? DailyQuestController::Instance() : nullptr;
}

// A missing object counts as the world origin, so an unset control or end point bends a flight
// towards (0, 0, 0) instead of dereferencing null.
Vec3 At(const Ref<SceneObject>& object)
{
    return object ? object->WorldPosition() : Vec3(0);
}

// Starts the flight and returns the assistant's result without waiting. Callers time the landing
// themselves with a Seconds, a delayed sound or a delayed Destroy, so a change of the time here
// means changing those too.
float Fly(const Ref<SceneObject>& object, const Ref<SceneObject>& control, const Ref<SceneObject>& end, float time)
{
    if (!object || !UIAnimationAssistant::main)
        return 0;
    return UIAnimationAssistant::main->ObjFlyToWithBezier(object, At(control), At(end), time);
}

// The copy becomes a sibling of its source, and a null source gives null. Step1 flies such copies
// so that the panel's own objects stay in place.
Ref<SceneObject> Clone(const Ref<SceneObject>& source)
{
    return source ? Instantiate(source, source->Parent()) : nullptr;
}

// Tests a range, so it depends on the order of RewardType: a kind added between the two ends
// counts as timed too. Collected_Chip lies under its own test because its label takes the same
// form. Step3 repeats the range without Collected_Chip, which has another flight there.
bool IsTimedKind(RewardType kind)
{
    return (kind >= RewardType::Timed_FishFly && kind <= RewardType::Timed_SquareBomb) ||
           kind == RewardType::Collected_Chip;
}

/// "hh:mm:ss" to the period end, and the panel's tick.
constexpr float CountdownPeriod = 1;

} // namespace

// Empties the middle image and the icon slot of any children they were built with, so that objects
// added under them later do not share the place with these.
void UIDailyQuestSliderPanel::OnCreate()
{
    if (CollectObjInMiddleImage) {
        CollectObjInMiddleImage->SetSprite(nullImage);
        CollectObjInMiddleImage->Owner()->DestroyChildren();
    }
    if (CollectObjInMiddle)
        CollectObjInMiddle->SetActive(false);
    if (CollectItemSp)
        CollectItemSp->Owner()->DestroyChildren();
}

void UIDailyQuestSliderPanel::OnStart()
{
    SetData();
}

int UIDailyQuestSliderPanel::StepCount() const
{
    // Without a step list this is 0, and the checks of currentStepIndex against it then fail for
    // any index above 0.
    return questConfigure.dailyQuestStepsConfigureList ? questConfigure.dailyQuestStepsConfigureList->StepCount() : 0;
}

void UIDailyQuestSliderPanel::SetData()
{
    const auto quests = Quests();
    if (!quests)
        return;
    // The copy comes before the drawing calls, which read questConfigure and not the controller's
    // record. It does not follow later changes of the record, so code that moves the quest on has
    // to copy again.
    questConfigure = quests->CurrentQuestData;
    Log(" setdata configure = step {} {}/{}", questConfigure.currentStepIndex, questConfigure.currentStepCollected,
        questConfigure.currentStepGoal);
    SetSliderBar();
    SetQuestIcon();
    SetRewardsIcon();
    UpdateDailyQuestCountDownText();
    // CollectFx stays hidden because it serves as a template: Step1 clones it and turns on the
    // clone.
    if (CollectFx)
        CollectFx->SetActive(false);
}

void UIDailyQuestSliderPanel::UpdateDailyQuestIcon()
{
    const auto quests = Quests();
    // Reads the controller's record directly, so the visibility is right even if SetData has not
    // run yet.
    const bool shown = quests && quests->CurrentQuestData.isInitialized && !quests->CurrentQuestData.isComplete;
    if (DailyQuestPanel)
        DailyQuestPanel->SetActive(shown);
}

void UIDailyQuestSliderPanel::SetSliderBar()
{
    // A gain already counted but not yet played in shows as still to come.
    const auto quests = Quests();
    // With 7 collected and a gain of 3 still to show, the bar stands at 4. The lower bound holds
    // it at 0 if the gain is larger than the step's count.
    const int collected = std::max(0, questConfigure.currentStepCollected - (quests ? quests->gainToShow : 0));
    const int goal = questConfigure.currentStepGoal;
    UpdateDailyQuestSliderText(collected, goal);
    UpdateDailyQuestSlider(static_cast<float>(collected) / static_cast<float>(goal));
}

// Besides drawing the target, this chooses tplQuestObj, the object Step1 clones for the flight:
// the icon's own object for a plain sprite, or the added object where AddIconObject builds one.
void UIDailyQuestSliderPanel::SetQuestIcon()
{
    if (!CollectItemSp || !iconConfigure)
        return;
    const auto own = CollectItemSp->Owner();
    // Undoes the 0.8 scale that a rainbow target leaves on the same object.
    own->SetLocalScale(Vec3(1));
    const QuestTargetIconConfigure& icons = *iconConfigure;
    if (questConfigure.Action == QuestAction::Match) {
        const auto color = static_cast<size_t>(questConfigure.ChipColor);
        // A colour past the end of the list keeps the sprite that was there.
        if (color < icons.imgsimplechip.size())
            CollectItemSp->SetSprite(icons.imgsimplechip[color]);
        tplQuestObj = own;
        return;
    }
    switch (questConfigure.ChipType) {
    case ChipType::Bomb_H:
    case ChipType::Bomb_V: tplQuestObj = AddIconObject(icons.anyStripped); break;
    case ChipType::Bomb_Square: tplQuestObj = AddIconObject(icons.anySquare); break;
    case ChipType::Bomb_FishFly:
        CollectItemSp->SetSprite(icons.imgbombfish);
        tplQuestObj = own;
        break;
    case ChipType::Bomb_Rainbow:
        CollectItemSp->SetSprite(icons.imgbombrainbow);
        own->SetLocalScale(Vec3(0.8f, 0.8f, 1));
        tplQuestObj = own;
        break;
    // Other chip types leave both the icon and tplQuestObj as they were.
    default: break;
    }
}

void UIDailyQuestSliderPanel::SetRewardsIcon()
{
    // A step without a box shows the first gift of its list, which is also the one Step3 pays. An
    // empty list leaves the reward slot untouched.
    if (questConfigure.currentStepRewardBoxSize == GiftBoxSize::None) {
        if (!questConfigure.currentStepRewardsList.empty())
            AttachSingleRewardItemToParent(questConfigure.currentStepRewardsList.front());
    } else {
        AttachRewardBoxToParent(questConfigure.currentStepRewardBoxSize);
    }
}

void UIDailyQuestSliderPanel::UpdateDailyQuestCountDownText()
{
    if (!Quests() || !questRefreshUpdater)
        return;
    // Stopped before it starts, since SetData comes through here on every refresh and the updater
    // may still be ticking.
    questRefreshUpdater->StopUpdater();
    questRefreshUpdater->StartUpdater([this] { TickCountdown(); }, CountdownPeriod);
    // The time left shows at once, not only after the first second.
    TickCountdown();
}

void UIDailyQuestSliderPanel::TickCountdown()
{
    const auto quests = Quests();
    if (!quests)
        return;
    const int left = quests->CurrentDailyQuestEndingTime - DateTimeUtils::GetCurrentLocalTime();
    // At 0 or below the ticker stops and the controller is asked to reset the quest. The text
    // below still uses the time computed before that reset, and the ticking resumes when
    // UpdateDailyQuestCountDownText runs again.
    if (left < 1) {
        if (questRefreshUpdater)
            questRefreshUpdater->StopUpdater();
        quests->CheckDailyQuestReset();
    }
    if (questRefreshCountdownText)
        questRefreshCountdownText->SetText(UIAnimationAssistant::GetTimeFormatDailyAutoHour(left));
}

// Puts an object in the icon slot in place of a flat sprite. Earlier children go and the sprite is
// blanked, so that two targets are not drawn over each other. With no slot or no icon it returns
// null and changes nothing.
Ref<SceneObject> UIDailyQuestSliderPanel::AddIconObject(Ref<SceneObject> icon)
{
    if (!CollectItemSp || !icon)
        return nullptr;
    CollectItemSp->Owner()->DestroyChildren();
    CollectItemSp->SetSprite(nullImage);
    const Ref<SceneObject> made = Instantiate(icon, CollectItemSp->Owner());
    made->SetLocalPosition(Vec3(0));
    made->SetLocalScale(Vec3(1.1f));
    made->SetActive(true);
    return made;
}

// Builds the gift's view under the panel's own object; the caller moves it to its slot. The gift
// must be set, because its kind is read here without a test. The label depends on the kind: an
// amount with the countdown unit, a time left, or the bare amount.
Ref<SceneObject> UIDailyQuestSliderPanel::MakeGiftIcon(const Asset<WeightedGiftNode>& gift)
{
    const Ref<UIBaseGift> view = UIBaseGift::Make(gift, Owner());
    if (!view)
        return nullptr;
    const RewardType kind = gift->rewardType;
    if (IsTimedKind(kind)) {
        if (const auto timed = view->Owner()->GetComponent<UITimedBoosterGift>(); timed && timed->TMPText)
            timed->TMPText->SetText(NumberTexts::Amount(gift->Value()) + Language::Get("Countdown.M"));
    } else if (kind == RewardType::Timed_Lives) {
        // The time text is given the value times 60, so a gift of 30 is formatted from 1800.
        if (const auto lives = view->Owner()->GetComponent<UIUnlimitedLivesGift>(); lives && lives->TMPText)
            lives->TMPText->SetText(UnlimitedLivesReward::GetLeftTime(gift->Value() * 60));
    } else if (const auto text = view->Owner()->GetComponentInChildren<Text>(Inactive::Include)) {
        text->SetText(NumberTexts::Amount(gift->Value()));
    }
    return view->Owner();
}

// Swaps the slot to a single gift: the old icon is destroyed and the box hidden.
// AttachRewardBoxToParent does the reverse, so that one of the two shows at a time.
void UIDailyQuestSliderPanel::AttachSingleRewardItemToParent(const Asset<WeightedGiftNode>& gift)
{
    if (!gift || !RewardItemTrans)
        return;
    RewardItemTrans->DestroyChildren();
    RewardItemTrans->SetActive(true);
    if (RewardBoxSpineTrans)
        RewardBoxSpineTrans->Owner()->SetActive(false);
    const Ref<SceneObject> icon = MakeGiftIcon(gift);
    if (!icon)
        return;
    if (gift->rewardType == RewardType::Coins) {
        UIAnimationAssistant::SetParentZero(icon, RewardItemTrans);
    } else {
        // The new parent is set with local values kept, then position, anchored position and
        // rotation are zeroed, so nothing from the place where the view was made shifts the icon
        // in the slot.
        icon->SetParent(RewardItemTrans, Keep::Local);
        icon->SetLocalPosition(Vec3(0));
        if (const auto rect = icon->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(Vec2(0));
        icon->SetLocalRotation(Quat());
    }
    icon->SetLocalScale(Vec3(0.5f, 0.5f, 1));
    icon->SetActive(true);
}

void UIDailyQuestSliderPanel::AttachRewardBoxToParent(GiftBoxSize boxSize)
{
    if (RewardItemTrans)
        RewardItemTrans->SetActive(false);
    if (!RewardBoxSpineTrans)
        return;
    RewardBoxSpineTrans->Owner()->SetActive(true);
    // The animation's name comes from the number of the box size: a size whose enum value is 2
    // plays "2_idle" in a loop. Renumbering GiftBoxSize would therefore pick other animations.
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(
        RewardBoxSpineTrans, {{.animName = std::to_string(static_cast<int>(boxSize)) + "_idle", .loop = true}}, true);
}

// The entry to the show. It ends at once if the quest is not open or if the reset check returns
// true, as the panel's gain would then belong to a quest that is over. Completion is judged from
// the panel's copy, so SetData must have run before.
Routine UIDailyQuestSliderPanel::UpdateDailyQuestStatsStep0()
{
    const auto quests = Quests();
    if (!quests || !quests->isDailyQuestOpen || quests->CheckDailyQuestReset())
        co_return;
    Log("UIDailyQuestSliderPanel DailyQuest checking");
    if (questConfigure.isComplete) {
        Log("每日任务已经完成了");
        co_return;
    }
    if (questConfigure.currentStepIndex <= StepCount())
        co_await ShowCollectedItemRoutineStep1();
}

Routine UIDailyQuestSliderPanel::ShowCollectedItemRoutineStep1()
{
    const auto quests = Quests();
    if (!quests)
        co_return;
    questConfigure = quests->CurrentQuestData;
    // The level's gain is in the step's count already; only its showing is left. A step whose goal was reached
    // before the game was closed pays without a flight.
    const int after = quests->CurrentQuestData.currentStepCollected;
    // With 5 collected and a gain of 3 the bar runs from 2 to 5; a gain of 8 is cut to 5 and the
    // bar runs from 0. The clamp needs a count of 0 or more, since its upper bound may not lie
    // below its lower one.
    const int gain = std::clamp(quests->gainToShow, 0, after);
    const int pre = after - gain;
    if (gain == 0) {
        co_await UpdateSliderRountineStep2(pre, after);
        co_return;
    }

    // The target shows big in the middle of the screen...
    Ref<SceneObject> shown;
    if (CollectObjInMiddleImage) {
        // A single-reward step shows the target's sprite in the middle image itself. A box step
        // puts a copy of the target object under that image, and DestroyChildren after the flight
        // removes it.
        if (questConfigure.currentStepRewardBoxSize == GiftBoxSize::None) {
            CollectObjInMiddleImage->SetSprite(CollectItemSp ? CollectItemSp->GetSprite() : nullImage);
            shown = CollectObjInMiddleImage->Owner();
        } else {
            CollectObjInMiddleImage->SetSprite(nullImage);
            if (tplQuestObj)
                shown = Instantiate(tplQuestObj, CollectObjInMiddleImage->Owner());
        }
    }
    if (shown) {
        shown->SetLocalPosition(Vec3(0));
        shown->SetLocalScale(Vec3(1.5f));
    }
    PlayUiSound("taskappear");
    if (CollectObjInMiddle) {
        CollectObjInMiddle->SetWorldPosition(At(CollectObjInMiddleTrans));
        CollectObjInMiddle->SetActive(true);
    }
    _startedTweens = {};
    co_await Seconds(0.1f);

    // ...and flies with its number into the panel.
    if (CollectObjInMiddle)
        CollectObjInMiddle->SetActive(false);
    if (CollectObjInMiddleImage)
        CollectObjInMiddleImage->SetSprite(nullImage);
    const Ref<SceneObject> flyer = Clone(tplQuestObj);
    const Ref<SceneObject> number = Clone(CollectText);
    const Ref<SceneObject> effect = Clone(CollectFx);
    if (flyer) {
        // Placed at the local zero of middleTransform first, so that the flight starts from the
        // middle, and moved under the target slot just before it sets off.
        flyer->SetParent(middleTransform, Keep::Local);
        flyer->SetLocalPosition(Vec3(0));
        flyer->SetLocalScale(Vec3(1));
        // The number and the effect hang on the flyer, so they travel with it and are destroyed
        // with it.
        for (const auto& part : {number, effect}) {
            if (part) {
                part->SetParent(flyer, Keep::Local);
                part->SetActive(true);
            }
        }
        if (number) {
            if (const auto text = number->GetComponentInChildren<Text>(Inactive::Include))
                text->SetText(NumberTexts::Amount(gain));
            number->SetLocalPosition(Vec3(0));
            number->SetLocalScale(Vec3(1));
        }
        flyer->SetParent(CollectItemTrans);
        Fly(flyer, HeartControl, CollectItemTrans, 0.9f);
    }
    // Longer than the 0.9 given to the flight, so the hit sound and the particles come after the
    // landing.
    co_await Seconds(1.18f);

    PlayUiSound("taskhit");
    if (effect)
        UIAnimationAssistant::PlayChildParticles(effect);
    // The delay equals the wait below: the effect can play out on the flyer before both go and the
    // bar starts.
    if (flyer)
        Destroy(flyer, 1.3f);
    co_await Seconds(1.3f);

    Log("ShowCollectedItemRoutine");
    if (CollectFx)
        CollectFx->SetActive(false);
    if (CollectObjInMiddleImage)
        CollectObjInMiddleImage->Owner()->DestroyChildren();
    if (CollectObjInMiddle)
        CollectObjInMiddle->SetLocalPosition(Vec3(0));
    co_await EndOfFrame();

    co_await UpdateSliderRountineStep2(pre, after);
    co_await EndOfFrame();
}

// Counts the bar up one by one and hands a reached goal to Step3, then calls itself for what is
// left over. It reads the goal from questConfigure, so the copy must already be that of the step
// being played.
Routine UIDailyQuestSliderPanel::UpdateSliderRountineStep2(int before, int after)
{
    Log("before = {}, after = {}", before, after);
    const auto quests = Quests();
    if (!quests)
        co_return;
    const int goal = questConfigure.currentStepGoal;
    // Leaves before the divisions by the goal below, and with gainToShow untouched.
    if (goal <= 0)
        co_return;
    // From here the bar plays the gain itself.
    quests->gainToShow = 0;
    bool reached = false;
    int i = before;
    // Runs at least once even with no gain, which is how a step already at its goal gets paid.
    // With a goal of 10, before 8 and after 12, it draws 8, 9 and 10, then stops as reached.
    for (; i <= after; ++i) {
        PlayUiSound("progressadd");
        UpdateDailyQuestSliderText(i, goal);
        UpdateDailyQuestSlider(static_cast<float>(i) / static_cast<float>(goal));
        if (i < goal) {
            // The pace follows the goal: with a goal of 10 each count takes 0.15 seconds, so a
            // whole bar fills in about 1.5 seconds whatever its goal.
            co_await Seconds(1.5f / static_cast<float>(goal));
        } else {
            co_await Seconds(0.1f);
            reached = true;
            break;
        }
    }
    if (reached) {
        // Paying moves the record on to the next step, which holds what passed the goal.
        co_await FlyingRewardsToMiddleRoutineStep3();
        // Continuing the example, 12 against a goal of 10 leaves 2 for the next step.
        const int rest = std::max(0, after - goal);
        co_await Seconds(1);
        quests->collectedLastLevel = rest;
        // Taken again because the payment moved the record on; the nested call would otherwise
        // count against the old goal.
        questConfigure = quests->CurrentQuestData;
        // The rest may reach the next goal as well, and the nested call then pays that step in the
        // same way, until nothing is left or the steps run out.
        if (rest >= 1 && questConfigure.currentStepIndex <= StepCount())
            co_await UpdateSliderRountineStep2(0, rest);
        // Step3 sets gainToShow to the carried-over count. Without this, a rest that was not
        // played here would stay hidden from the bar.
        quests->gainToShow = 0;
    }
    if (StorageController::HasInstance())
        StorageController::Instance()->Data().dailyQuestData.Update();
    questConfigure = quests->CurrentQuestData;
    if (animationController)
        animationController->Play("ShakeSlider");
    co_await Seconds(1);
}

// Brings the reward to the middle, shrinks it away, pays the step, loads the next one while the
// icon is invisible, and sends the icon home. The caller's questConfigure is replaced on the way,
// so it must take what it needs from the old step by itself.
Routine UIDailyQuestSliderPanel::FlyingRewardsToMiddleRoutineStep3()
{
    Log("dailyquest silderpanel FlyingRewardsToMiddleRoutine");
    const auto quests = Quests();
    if (!quests)
        co_return;
    PlayUiSound("getsinglereward");
    const bool single = questConfigure.currentStepRewardBoxSize == GiftBoxSize::None;
    const Ref<SceneObject> moving =
        single ? RewardItemTrans : (RewardBoxSpineTrans ? RewardBoxSpineTrans->Owner() : nullptr);
    // Taken before the flight, because the icon's own position changes with it and the way back
    // needs the starting point.
    const Vec3 home = single ? At(RewardItemTrans) : At(itemsInBox);
    // The icon's resting size, doubled in the middle: a single gift goes from 1 to 2 and back, the
    // box from 0.3 to 0.6 and back.
    const float base = single ? 1.f : 0.3f;
    const auto assistant = UIAnimationAssistant::main;
    if (moving && assistant)
        co_await Seconds(
            assistant->ObjFlyToCenterWithBezier(moving, At(ControlTranform), At(middleTransform), base, 2 * base));
    if (moving)
        UIAnimationAssistant::DoScale(moving, 0, 0.5f);
    co_await Seconds(0.5f);

    const std::vector<Asset<WeightedGiftNode>> gifts = questConfigure.currentStepRewardsList;
    if (single) {
        if (!gifts.empty() && gifts.front()) {
            const Asset<WeightedGiftNode>& gift = gifts.front();
            const RewardType kind = gift->rewardType;
            // These flights are for show and are not awaited; the gift itself is granted in
            // PayStep. A kind that matches none of the tests is paid without a flight. They start
            // before SetData, which replaces the icon that the booster flight copies.
            if (kind == RewardType::Coins)
                InvokeHelper::Invoke(CoinRewardsRoutineStep4(gift));
            else if (kind == RewardType::Timed_Lives)
                InvokeHelper::Invoke(LivesRewardsRoutineStep4(gift));
            else if (kind >= RewardType::Timed_FishFly && kind <= RewardType::Timed_SquareBomb)
                InvokeHelper::Invoke(BoosterRewardsRoutineStep4(gift));
            else if (kind == RewardType::Bomb_FishFly || kind == RewardType::Collected_Chip)
                InvokeHelper::Invoke(DoubleCollectRewardsRoutineStep4());
        }
        // A single-gift step pays its first gift only; the step moves on before the payment's save, so that one
        // save holds both.
        PayStep(gifts.empty() ? gifts : std::vector<Asset<WeightedGiftNode>>{gifts.front()});
        co_await Seconds(1.5f);
    } else {
        // The box popup pays what comes out of the box, and moves the step on in the same save; only without one
        // does the panel pay it.
        quests->OnOpenDailyQuestGiftBox();
        const Ref<UIOpenGiftBoxPopup> box =
            UIMainController::HasInstance()
                ? UIMainController::Instance()->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId)
                : nullptr;
        // An open box takes over the payment, so the panel only registers the step's advance and
        // waits for the window to close. Paying here as well would grant the gifts twice.
        if (box && !box->IsWindowCompletelyClosed()) {
            box->SetOnGranted([] {
                // The controller is looked up again when the callback runs, instead of being
                // captured, as it runs at a later time.
                if (const auto owner = Quests())
                    owner->AdvancePaidStep();
            });
            co_await NullIEnumerator();
        } else {
            PayStep(gifts);
        }
    }

    // The next step's bar starts empty and plays in what was carried over.
    quests->gainToShow = quests->CurrentQuestData.currentStepCollected;
    // Has to follow the line above: with 2 carried over, SetSliderBar draws 2 - 2 = 0. The reward
    // icon is scaled to 0 at this moment, so its change to the next step's reward is not seen.
    SetData();
    if (moving)
        UIAnimationAssistant::DoScale(moving, base, 0.5f);
    co_await Seconds(0.5f);

    PlayUiSound("taskappear");
    // Back home, growing on the way and settling at its own size; the flight goes on by itself.
    if (moving && assistant)
        assistant->ObjFlyToCenterWithBezier(moving, At(ControlTranform), home, 2 * base, base);
    co_await EndOfFrame();
}

// The payment made by the panel itself. Null gifts are skipped, and an empty list still moves the
// step on and saves.
void UIDailyQuestSliderPanel::PayStep(const std::vector<Asset<WeightedGiftNode>>& gifts)
{
    const auto quests = Quests();
    if (quests)
        quests->AdvancePaidStep();
    for (const auto& gift : gifts)
        if (gift)
            gift->ApplyGift();
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll(false);
}

// Holds the caller until the gift box window has closed completely, testing once a frame. Returns
// at once if there is no main controller or no such window.
Routine UIDailyQuestSliderPanel::NullIEnumerator()
{
    Log("开始空循环");
    const Ref<UIBaseWindow> box =
        UIMainController::HasInstance() ? UIMainController::Instance()->GetWindow(UIOpenGiftBoxPopup::NameId) : nullptr;
    while (box && !box->IsWindowCompletelyClosed())
        co_await NextFrame();
}

Routine UIDailyQuestSliderPanel::CoinRewardsRoutineStep4(Asset<WeightedGiftNode> gift)
{
    Log("dailyquest silderpanel CoinRewardsRoutine");
    const int amount = gift ? gift->Value() : 0;
    // At most ten coins fly, whatever the amount: 250 shows 10 and 3 shows 3. The number is for
    // show, as the full value is granted by the gift.
    const int count = std::min(amount, 10);
    for (int i = 0; i < count; ++i) {
        if (coinPrefab && middleTransform) {
            // Each axis gets 0 or -1. The same offset shifts the start and the control point, so
            // the coins spread out at first and meet at coinpos.
            const Vec3 offset(static_cast<float>(-(std::rand() % 2)), static_cast<float>(-(std::rand() % 2)), 0);
            const Ref<SceneObject> coin = Instantiate(coinPrefab, At(middleTransform) + offset, {}, middleTransform);
            coin->SetLocalScale(Vec3(0));
            coin->SetActive(true);
            if (UIAnimationAssistant::main)
                UIAnimationAssistant::main->ObjFlyToWithBezier(coin, At(coinControl) + offset, At(coinpos), 0.8f);
            Destroy(coin, 1.2f);
            // Timed to sound just before the 0.8 flight ends, while the coin itself stays until
            // 1.2.
            InvokeHelper::Invoke(
                [] {
                    if (const auto audio = AudioManager::Instance())
                        audio->ClipSimplePlayCoinAdd();
                },
                0.75f);
        }
        Log("{}={}", amount, i);
        co_await Seconds(0.1f);
    }
}

// One heart flies whatever the gift's value, so the parameter is not used. The sound falls at 0.6,
// the time given to the flight, and the heart goes at 1 second.
Routine UIDailyQuestSliderPanel::LivesRewardsRoutineStep4(Asset<WeightedGiftNode>)
{
    Log("dailyquest silderpanel LivesRewardsRoutine");
    if (!heartPrefab)
        co_return;
    const Ref<SceneObject> heart = Instantiate(heartPrefab, At(middleTransform), {}, heartPrefab->Parent());
    heart->SetLocalScale(Vec3(0));
    heart->SetActive(true);
    Fly(heart, HeartControl, heartPos, 0.6f);
    Destroy(heart, 1.f);
    InvokeHelper::Invoke([] { PlayUiSound("piecesadd"); }, 0.6f);
}

Routine UIDailyQuestSliderPanel::BoosterRewardsRoutineStep4(Asset<WeightedGiftNode>)
{
    Log("dailyquest silderpanel BoosterRewardsRoutine");
    if (!RewardItemTrans || !mapPos)
        co_return;
    // The flying object is a copy of the first child of the gift view that
    // AttachSingleRewardItemToParent put in the slot. The flight is left out if the slot is empty
    // or the view has no children.
    const auto shownIcon = RewardItemTrans->Children();
    if (shownIcon.empty() || shownIcon.front()->Children().empty())
        co_return;
    const Ref<SceneObject> booster =
        Instantiate(shownIcon.front()->Children().front(), At(middleTransform), {}, mapPos);
    booster->SetLocalScale(Vec3(0));
    Fly(booster, mapPos, mapPos, 0.6f);
    Destroy(booster, 0.95f);
    InvokeHelper::Invoke([] { PlayUiSound("coinhit"); }, 0.6f);
}

Routine UIDailyQuestSliderPanel::DoubleCollectRewardsRoutineStep4()
{
    Log("dailyquest silderpanel DoubleCollectRewardsRoutine");
    if (!CollectItemTrans || CollectItemTrans->Children().empty())
        co_return;
    const Ref<SceneObject> item =
        Instantiate(CollectItemTrans->Children().front(), At(middleTransform), {}, CollectItemTrans->Parent());
    item->SetLocalScale(Vec3(0));
    Fly(item, HeartControl, CollectItemTrans, 0.6f);
    InvokeHelper::Invoke([] { PlayUiSound("coinhit"); }, 0.6f);
    // Twice the flight's time, so the game screen refreshes its elements after the item has
    // arrived.
    co_await Seconds(1.2f);
    if (GameController::HasInstance() && GameController::Instance()->GameUI)
        GameController::Instance()->GameUI->UpdateElements();
    Destroy(item, 1.f);
}

float UIDailyQuestSliderPanel::GetDailyQuestSliderValue() const
{
    return questPrgressbar ? questPrgressbar->Value() : 0;
}

void UIDailyQuestSliderPanel::UpdateDailyQuestSlider(float value)
{
    // With a goal of 0 and nothing collected, 0 / 0 gives NaN, which is shown as a full bar. Other
    // values go to the slider unchanged.
    if (questPrgressbar)
        questPrgressbar->SetValue(std::isnan(value) ? 1.f : value);
}

void UIDailyQuestSliderPanel::UpdateDailyQuestSliderText(int current, int need)
{
    if (progressText)
        progressText->SetText(NumberTexts::Amount(current) + "/" + NumberTexts::Amount(need));
}

// Waits a fixed 1.2 seconds, not the length of the restarted tweens.
Routine UIDailyQuestSliderPanel::PlayDotweenAni()
{
    TweenPlayer::RestartAll(Owner());
    co_await Seconds(1.2f);
}

// More than a getter: it refreshes the whole panel first, so that the sprite belongs to the
// current quest. For a target built by AddIconObject the result is nullImage, since the picture is
// then in the child object.
Asset<Sprite> UIDailyQuestSliderPanel::CollectItem()
{
    SetData();
    return CollectItemSp ? CollectItemSp->GetSprite() : nullptr;
}

void UIDailyQuestSliderPanel::OnClickRewardBox()
{
    Log("dailyquest silderpanel OnClickRewardBox");
}

void UIDailyQuestSliderPanel::OnClickDailyQuestButton()
{
    if (UIMainController::HasInstance())
        if (const auto popup = UIMainController::Instance()->GetWindow("DailyQuestPopup"))
            popup->OpenWindow();
}
