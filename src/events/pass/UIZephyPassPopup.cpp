/*
 * Builds the scrolling ladder of a pass with a free and a paid column, shows each step's gifts,
 * and plays both the climb of newly collected points and the claiming of gifts. ZephyDatas is the
 * popup's own copy of the controller's pass data: changes are made on the controller, and the copy
 * is then taken afresh, or drawing and claim checks would use old steps. Start-up builds the rows,
 * then fills them, then wires their buttons. Saving does not wait for the animations: a claim is
 * paid before its flight, and an interrupted climb is settled when the popup is disabled.
 */
#include "events/pass/UIZephyPassPopup.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "events/pass/ZephyPassController.h"
#include "events/pass/ZephyPassPressSettings.h"
#include "events/pass/ZephyPassReward.h"
#include "game/screens/UIGameWindow.h"
#include "player/StorageController.h"
#include "player/popups/GiftViews.h"
#include "player/popups/UIBaseGift.h"
#include "player/rewards/Rewards.h"
#include "player/save/SaveUserData.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <cmath>

using namespace engine;

ENGINE_TYPE(UIZephyPassPopup, UIPopupWindow);

namespace {

constexpr float GiftScale = 0.5f;
constexpr float ContentJumpSeconds = 0.01f;
// Offsets around row * RowHeight in ZephyPassAnimation: with a base of 1000 the content jumps to
// 820 and then glides to 1220, 400 units in sight.
constexpr float ContentBefore = -180;
constexpr float ContentAfter = 220;
constexpr float ButtonReturnSeconds = 0.5f;
constexpr float ClaimAppearSeconds = 0.5f;
constexpr float ClaimFlightGap = 0.2f;
// Wait after the last gift has been launched. A flight lasts 0.6 s and launches are 0.2 s apart,
// so the last one ends about 0.4 s into this wait, before the gifts are destroyed.
constexpr float ClaimLinger = 2;
constexpr float ClaimRise = 300;
constexpr float ClaimRiseSeconds = 0.6f;
// The fade starts halfway up and ends with the rise: 0.3 + 0.3 = 0.6 s.
constexpr float ClaimFadeAt = 0.3f;
constexpr float ClaimFadeSeconds = 0.3f;
constexpr float ClaimShrink = 0.8f;
constexpr float ClaimMoveSeconds = 0.1f;

// Relies on the order of the RewardType values: a kind placed between these two counts as a timed
// booster and gets its amount written that way.
bool IsTimedBooster(RewardType kind)
{
    return kind >= RewardType::Timed_FishFly && kind <= RewardType::Timed_SquareBomb;
}

// Empty while no main controller exists or when the window is not a UIGameWindow, so callers test
// the result before using it.
Ref<UIGameWindow> TownScreen()
{
    if (!UIMainController::HasInstance())
        return {};
    return UIMainController::Instance()->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
}

void ScaleTo(const Ref<SceneObject>& object, float scale, float seconds)
{
    if (object)
        Tweens::Scale(object, Vec3(scale, scale, 1), seconds);
}

// Starts from the present fill, so a bar that is already partly filled moves on from there without
// a jump.
void FillTo(const Ref<engine::Image>& image, float amount, float seconds)
{
    if (!image)
        return;
    Tweens::Value(image, image->FillAmount(), amount, seconds, [image](float value) { image->SetFillAmount(value); });
}

// Gives null for a track out of range, and the entry itself may be null too; StepOf covers both
// with one test.
const std::shared_ptr<ZephyPassStepsConfigure> Track(const ZephyPassDatas::ZephyPassData& today, int track)
{
    const auto& tracks = today.zephyPassStepsConfigures;
    return track >= 0 && track < std::ssize(tracks) ? tracks[track] : nullptr;
}

// The pointer looks into a configure that the pass data owns. It holds for as long as that data
// keeps the configure, so look the step up again after ZephyDatas has been replaced.
const ZephyPassStepsRewardItemData* StepOf(const ZephyPassDatas::ZephyPassData& today, int track, int step)
{
    const auto configure = Track(today, track);
    if (!configure || step < 0 || step >= configure->Count())
        return nullptr;
    return &configure->zephyPassStepsRewardItemDatas[step];
}

} // namespace

void UIZephyPassPopup::Describe(TypeBuilder<UIZephyPassPopup>& type)
{
    // The methods use content, the sliders and the texts without a null test.
    ENGINE_REQUIRED(type, explain, Reward, Bank, content, ZephyPassSlider, ZephyPassText, SliderValue, SliderText,
                    LevelText);
    ENGINE_FIELDS(type, level);
}

// Loads the settings that BuildRows counts its rows from, and empties the content so that the rows
// built later stand alone in it.
void UIZephyPassPopup::CreateWindow()
{
    UIPopupWindow::CreateWindow();
    settings = AssetBundlesLoader::GetZephyPassDataAsset("", ZephyPassController::SettingsName);
    content->Owner()->DestroyChildren();
}

// The order matters: SetData and SetButton walk zephyPassRewards, which is empty until BuildRows
// has run.
void UIZephyPassPopup::OnStart()
{
    BuildRows();
    SetData();
    SetButton();
}

void UIZephyPassPopup::BuildRows()
{
    // A second run would append another full set of rows to the content and to zephyPassRewards.
    if (built)
        return;
    built = true;
    // The paid track sets the number of rows. With no settings or no such track it is 0, and the
    // ladder consists of the explain and Bank entries alone.
    const int rows = settings && settings->zephyPassStepsConfigures.size() > ZephyPassPressSettings::PaidTrack &&
                             settings->zephyPassStepsConfigures[ZephyPassPressSettings::PaidTrack]
                         ? settings->zephyPassStepsConfigures[ZephyPassPressSettings::PaidTrack]->Count()
                         : 0;
    const Ref<SceneObject> holder = content->Owner();
    // Copies are laid out in the order of the calls: explain on top, then the rows, then Bank.
    // Each copy is switched on, whatever the state of its template.
    const auto add = [&holder](const Ref<SceneObject>& source) {
        const Ref<SceneObject> copy = Instantiate(source, holder);
        copy->SetActive(true);
        return copy;
    };
    add(explain);
    for (int r = 0; r < rows; ++r)
        if (const auto row = add(Reward)->GetComponent<ZephyPassReward>())
            zephyPassRewards.push_back(row);
    add(Bank);
}

// Null for an index out of range or a row that is gone. ZephyPassAnimation counts on this when it
// asks for the row before the first or after the last.
const ZephyPassReward* UIZephyPassPopup::Row(int row) const
{
    return row >= 0 && row < std::ssize(zephyPassRewards) && zephyPassRewards[row] ? zephyPassRewards[row].Get()
                                                                                   : nullptr;
}

void UIZephyPassPopup::SetData()
{
    // The popup shows the pass as the controller has it now.
    if (ZephyPassController::HasInstance())
        ZephyDatas = ZephyPassController::Instance()->ZephyDatas;
    SetIcon();
    SetSlider();
    SetRewardState();
}

void UIZephyPassPopup::SetButton()
{
    for (int r = 0; r < std::ssize(zephyPassRewards); ++r)
        for (int column : {FreeColumn, PaidColumn}) {
            const ZephyPassReward* row = Row(r);
            if (!row || column >= std::ssize(row->rewardPanel.rewards))
                continue;
            const Ref<SceneObject>& object = row->rewardPanel.rewards[column].Button;
            // The button may outlive the popup, so the handler holds a Ref and tests it. The row
            // and column are captured by value, as the loop moves on.
            if (const auto button = object ? object->GetComponent<engine::Button>() : nullptr)
                button->onClick.Add([self = Ref(this), r, column] {
                    if (self)
                        self->ClainButton(r, column);
                });
        }
}

void UIZephyPassPopup::SetIcon()
{
    for (int r = 0; r < std::ssize(zephyPassRewards); ++r) {
        const ZephyPassReward* row = Row(r);
        if (!row)
            continue;
        // Levels are numbered from 0, the same number that SetRewardState compares with
        // currentquestIndex.
        if (row->rewardPanel.level)
            row->rewardPanel.level->SetText(std::to_string(r));
        const auto* free = StepOf(ZephyDatas, ZephyPassPressSettings::FreeTrack, r);
        const auto* paid = StepOf(ZephyDatas, ZephyPassPressSettings::PaidTrack, r);
        if (!free)
            continue;
        // The free step's box size decides the form for both columns: with None, the paid column
        // also shows its first gift, otherwise both show boxes. A row without a free step is left
        // as it is.
        if (free->giftBoxSize == GiftBoxSize::None) {
            if (!free->singleGiftNodeList.empty())
                AttachSingleRewardItemToParent(free->singleGiftNodeList.front(), r, FreeColumn);
            if (paid && !paid->singleGiftNodeList.empty())
                AttachSingleRewardItemToParent(paid->singleGiftNodeList.front(), r, PaidColumn);
        } else {
            AttachRewardBoxToParent(free->giftBoxSize, r, FreeColumn);
            if (paid)
                AttachRewardBoxToParent(paid->giftBoxSize, r, PaidColumn);
        }
    }
}

// Makes a gift's view, writes its amount and places it under the parent. The result is empty when
// there is no gift or no view could be made. SetIcon reaches it for the ladder and Clain for the
// flying gifts.
Ref<SceneObject> UIZephyPassPopup::MakeGiftView(const Asset<WeightedGiftNode>& gift, Ref<SceneObject> parent) const
{
    if (!gift)
        return {};
    const Ref<UIBaseGift> view = UIBaseGift::Make(gift, Owner());
    if (!view)
        return {};
    const int amount = gift->Value();
    if (IsTimedBooster(gift->rewardType)) {
        if (const auto timed = view.As<UITimedBoosterGift>(); timed && timed->TMPText)
            timed->TMPText->SetText(NumberTexts::Amount(amount) + Language::Get("Countdown.M"));
    } else if (gift->rewardType == RewardType::Timed_Lives) {
        // GetLeftTime gets sixty times the gift's value: 30 is passed as 1800.
        if (const auto lives = view.As<UIUnlimitedLivesGift>(); lives && lives->TMPText)
            lives->TMPText->SetText(UnlimitedLivesReward::GetLeftTime(amount * 60));
    } else if (const auto text = view->Owner()->GetComponentInChildren<engine::Text>()) {
        text->SetText(NumberTexts::Amount(amount));
    }
    const Ref<SceneObject> object = view->Owner();
    // Coins take the placement SetParentZero gives them and are not scaled by GiftScale. Other
    // gifts are centred, turned upright and halved in size.
    if (gift->rewardType == RewardType::Coins) {
        UIAnimationAssistant::SetParentZero(object, parent);
    } else {
        object->SetParent(parent, engine::Keep::Local);
        object->SetLocalPosition(Vec3(0));
        if (RectTransform* rect = RectTransform::Find(*object))
            rect->SetAnchoredPosition(Vec2(0));
        object->SetLocalAngle(0);
        object->SetLocalScale(Vec3(GiftScale, GiftScale, 1));
    }
    object->SetActive(true);
    return object;
}

void UIZephyPassPopup::AttachSingleRewardItemToParent(const Asset<WeightedGiftNode>& gift, int num, int index)
{
    const ZephyPassReward* row = Row(num);
    if (!row || index >= std::ssize(row->rewardPanel.rewards))
        return;
    const ZephyPassReward::Reward& column = row->rewardPanel.rewards[index];
    // SetData can run again on the same row, so the previous gift goes first, or the views would
    // pile up in the cell.
    column.reward->DestroyChildren();
    column.reward->SetActive(true);
    column.rewardBoxSpine->SetActive(false);
    MakeGiftView(gift, column.reward);
}

void UIZephyPassPopup::AttachRewardBoxToParent(GiftBoxSize boxSize, int num, int index)
{
    const ZephyPassReward* row = Row(num);
    if (!row || index >= std::ssize(row->rewardPanel.rewards))
        return;
    const ZephyPassReward::Reward& column = row->rewardPanel.rewards[index];
    column.reward->SetActive(false);
    column.rewardBoxSpine->SetActive(true);
    if (const auto box = column.rewardBoxSpine->GetComponentInChildren<engine::Skeleton>()) {
        box->SetToSetupPose();
        // The animation name is built from the number of the enum value, so a size with value 2
        // plays "2_idle". Renumbering GiftBoxSize would break the link to the skeleton's
        // animations.
        box->Play(std::to_string(static_cast<int>(boxSize)) + "_idle", true);
    }
}

void UIZephyPassPopup::SetSlider()
{
    const float goal = static_cast<float>(ZephyDatas.currentStepGoal);
    // A goal of 0 would mean a division by zero, so the bar then stays empty. With 3 of 12
    // collected the value is 0.25.
    SliderValue->SetValue(goal > 0 ? static_cast<float>(ZephyDatas.currentStepCollected) / goal : 0);
    SliderText->SetText(NumberTexts::Amount(ZephyDatas.currentStepCollected) + "/" +
                        NumberTexts::Amount(ZephyDatas.currentStepGoal));
    LevelText->SetText(std::to_string(ZephyDatas.currentquestIndex));
    // The second bar and text copy the first pair. This is the pair that ZephySliderAnmation moves
    // during a climb.
    ZephyPassSlider->SetValue(SliderValue->Value());
    ZephyPassText->SetText(SliderText->GetText());
}

// Sets buttons, ticks, lines and bars from the number of steps passed. With currentquestIndex 3,
// rows 0 to 2 are passed and have full bars, row 3 has its lines lit, and later rows show neither.
void UIZephyPassPopup::SetRewardState()
{
    const int reached = ZephyDatas.currentquestIndex;
    const bool paidTrack = ZephyDatas.PayInformation == ZephyPassDatas::RewardType::Pay;
    const auto& free = ZephyPassController::freeclain();
    const auto& paid = ZephyPassController::payclain();
    // The flag lists grow as rows are claimed, so a row beyond the end of its list counts as
    // unclaimed.
    const auto claimed = [](const std::vector<bool>& list, int r) { return r < std::ssize(list) && list[r]; };
    for (int r = 0; r < std::ssize(zephyPassRewards); ++r) {
        const ZephyPassReward* row = Row(r);
        if (!row)
            continue;
        for (const auto& line : row->rewardPanel.line)
            if (line)
                line->SetFillAmount(r == reached ? 1.f : 0.f);
        const auto& columns = row->rewardPanel.rewards;
        const auto show = [&columns](int column, float button, float tick) {
            if (column >= std::ssize(columns))
                return;
            ScaleTo(columns[column].Button, button, StateSeconds);
            ScaleTo(columns[column].toggle, tick, StateSeconds);
        };
        if (r < reached) {
            show(FreeColumn, claimed(free, r) ? 0.f : 1.f, claimed(free, r) ? 1.f : 0.f);
            if (paidTrack)
                show(PaidColumn, claimed(paid, r) ? 0.f : 1.f, claimed(paid, r) ? 1.f : 0.f);
            else
                show(PaidColumn, 0, 0);
            if (row->rewardPanel.slider)
                row->rewardPanel.slider->SetFillAmount(1);
        } else {
            show(FreeColumn, 0, 0);
            show(PaidColumn, 0, 0);
            if (row->rewardPanel.slider)
                row->rewardPanel.slider->SetFillAmount(0);
        }
    }
}

// Plays a gain on top of what the step already holds: 7 collected and a gain of 8 climb from 7 to
// 15. A gain of 0 plays nothing and saves nothing.
Routine UIZephyPassPopup::UpDateZephyPassStats(int lastcollectnum)
{
    if (lastcollectnum != 0)
        co_await ZephyPassSlier(ZephyDatas.currentStepCollected, ZephyDatas.currentStepCollected + lastcollectnum);
}

// Starts the bar and the label together and returns the length of the sequence, which
// ZephyPassSlier waits for before the next point.
float UIZephyPassPopup::ZephySliderAnmation(float slider, float text, float time)
{
    const Ref<engine::Slider> bar = ZephyPassSlider;
    const Ref<engine::Text> label = ZephyPassText;
    const int goal = ZephyDatas.currentStepGoal;
    const Sequence sequence = Tweens::NewSequence(this);
    sequence.Append(Tweens::Value(this, bar->Value(), slider, time, [bar](float value) { bar->SetValue(value); }));
    sequence.Join(Tweens::Value(this, text - 1, text, time, [label, goal](float value) {
        // Rounding down keeps a point uncounted until the tween reaches it: on the way from 7 to
        // 8, a value of 7.9 still reads 7.
        label->SetText(NumberTexts::Amount(static_cast<int>(std::floor(value))) + "/" + NumberTexts::Amount(goal));
    }));
    return sequence.Duration();
}

// Climbs point by point and passes a step whenever its goal is reached. From 7 to 15 with a goal
// of 10, it counts 7 to 10, passes the step with 5 left, and then counts 0 to 5 in the next one.
// Points are measured from the start of the current step, so the goal is taken off at each pass.
Routine UIZephyPassPopup::ZephyPassSlier(int lastnum, int currentnum)
{
    const auto pass = ZephyPassController::Instance();
    if (!pass)
        co_return;
    int from = lastnum;
    // Tells SettleClimb where this climb is to end if the popup closes midway. It is renewed after
    // each passed step, so it fits the step the controller is in.
    climbPoints = currentnum;
    for (;;) {
        const int goal = ZephyDatas.currentStepGoal;
        bool levelled = false;
        for (int i = from; i <= currentnum; ++i) {
            const float share = goal > 0 ? static_cast<float>(i) / static_cast<float>(goal) : 1.f;
            co_await Seconds(ZephySliderAnmation(share, static_cast<float>(i), PointSeconds));
            if (i >= goal) {
                levelled = true;
                break;
            }
        }
        if (!levelled)
            break;
        currentnum -= goal;
        // The controller moves on first and the copy follows, because SetSlider and
        // ZephyPassAnimation read the new goal and index from ZephyDatas. There is no wait between
        // passing the step and lowering climbPoints, so an interruption cannot count the passed
        // goal twice.
        pass->RefreshCurrentSteps();
        pass->collectlastlevel = currentnum;
        climbPoints = currentnum;
        ZephyDatas = pass->ZephyDatas;
        SetSlider();
        co_await ZephyPassAnimation();
        // Without a goal to climb, as with settings that are missing, the rest of the points stay in the new step.
        if (currentnum < 1 || ZephyDatas.currentStepGoal <= 0)
            break;
        from = 0;
    }
    FinishClimb(currentnum);
}

void UIZephyPassPopup::SettleClimb()
{
    // A negative climbPoints means no climb is under way, which is the usual case when the popup
    // closes.
    if (climbPoints < 0 || !ZephyPassController::HasInstance())
        return;
    // The same steps as the climb, without the show: a step whose goal the points reach is passed.
    const auto pass = ZephyPassController::Instance();
    int left = climbPoints;
    // The goal is read anew in each round, as RefreshCurrentSteps changes the step. With 25 points
    // and goals of 10 and 12, two steps are passed and 3 points remain.
    while (left >= pass->ZephyDatas.currentStepGoal) {
        left -= pass->ZephyDatas.currentStepGoal;
        pass->RefreshCurrentSteps();
        pass->collectlastlevel = left;
        if (left < 1 || pass->ZephyDatas.currentStepGoal <= 0)
            break;
    }
    FinishClimb(left);
}

// The common end of a climb, whether played out or settled. It stores the leftover on the
// controller, saves, and then refreshes the popup's copy.
void UIZephyPassPopup::FinishClimb(int left)
{
    // Cleared first, so that closing the popup after a finished climb does not settle the same
    // points again.
    climbPoints = -1;
    const auto pass = ZephyPassController::Instance();
    pass->ZephyDatas.currentStepCollected = std::max(left, 0);
    // What is left of the points lies in the step now.
    pass->collectlastlevel = 0;
    if (StorageController::HasInstance()) {
        StorageController::Instance()->Data().zephyPassDatas.Update();
        StorageController::Instance()->SaveAll();
    }
    ZephyDatas = pass->ZephyDatas;
}

void UIZephyPassPopup::OnDisable()
{
    // Closing the popup ends its routines: a climb cut short still counts its points, and the gifts of a claim
    // cut short, already paid, leave the row.
    SettleClimb();
    for (const Ref<ZephyPassReward>& row : zephyPassRewards)
        if (row)
            for (const ZephyPassReward::Reward& cell : row->rewardPanel.rewards)
                if (cell.pos)
                    cell.pos->Owner()->DestroyChildren();
    UIPopupWindow::OnDisable();
}

// Shows the step just passed: jump to it, empty its lines, scroll on while its bar fills, light
// the next row's lines, then bring up its claim buttons. It expects ZephyDatas to hold the new
// index already, so the passed row is the one before it.
Routine UIZephyPassPopup::ZephyPassAnimation()
{
    const int reached = ZephyDatas.currentquestIndex;
    // The last row is as far as the ladder can scroll.
    const int row = std::min(reached, static_cast<int>(zephyPassRewards.size()));
    const float base = static_cast<float>(row) * RowHeight;
    Tweens::AnchoredMoveY(content, base + ContentBefore, ContentJumpSeconds);
    co_await Seconds(ContentJumpSeconds);
    const ZephyPassReward* passed = Row(row - 1);
    if (passed)
        for (const auto& line : passed->rewardPanel.line)
            FillTo(line, 0, LevelUpSeconds);
    co_await Seconds(LevelUpSeconds);
    Tweens::AnchoredMoveY(content, base + ContentAfter, LevelUpSeconds);
    if (passed)
        FillTo(passed->rewardPanel.slider, 1, LevelUpSeconds);
    co_await Seconds(LevelUpSeconds);
    // After the last step there is no such row: with 30 rows and index 30, row 29 still plays as
    // passed and nothing is lit here.
    if (const ZephyPassReward* now = Row(row))
        for (const auto& line : now->rewardPanel.line)
            FillTo(line, 1, LevelUpSeconds);
    co_await Seconds(LevelUpSeconds);
    if (passed && !passed->rewardPanel.rewards.empty()) {
        // This scaling is not waited for, so the climb into the next step may start while the
        // buttons are still growing.
        ScaleTo(passed->rewardPanel.rewards[FreeColumn].Button, 1, ButtonReturnSeconds);
        if (ZephyDatas.PayInformation == ZephyPassDatas::RewardType::Pay && passed->rewardPanel.rewards.size() > 1)
            ScaleTo(passed->rewardPanel.rewards[PaidColumn].Button, 1, ButtonReturnSeconds);
    }
}

// A gift can be claimed when its step is passed and its flag is unset; the paid column also needs
// the paid pass. With index 3, rows 0 to 2 qualify. Any column other than the two is refused by
// the last test.
bool UIZephyPassPopup::CanClaim(int row, int column) const
{
    if (row < 0 || row >= ZephyDatas.currentquestIndex)
        return false;
    const auto& flags = column == FreeColumn ? ZephyPassController::freeclain() : ZephyPassController::payclain();
    if (row < std::ssize(flags) && flags[row])
        return false;
    return column == FreeColumn ||
           (column == PaidColumn && ZephyDatas.PayInformation == ZephyPassDatas::RewardType::Pay);
}

void UIZephyPassPopup::ClainButton(int row, int column)
{
    if (!CanClaim(row, column))
        return;
    // The flag and the grant go together, so that closing the popup during the flight loses nothing.
    SetClain(column, row);
    if (ZephyPassController::HasInstance())
        ZephyPassController::Instance()->ApplyReward(row, column);
    if (StorageController::HasInstance()) {
        StorageController::Instance()->Data().zephyPassDatas.Update();
        StorageController::Instance()->SaveAll();
    }
    // From here on it is just the show; the routine grants nothing.
    StartRoutine(ClainReward(row, column));
}

// Takes the column first, unlike ClainButton and CanClaim. Both are ints, so swapped arguments
// would compile.
void UIZephyPassPopup::SetClain(int column, int row)
{
    std::vector<bool>& flags =
        column == FreeColumn ? ZephyPassController::freeclain() : ZephyPassController::payclain();
    if (row >= std::ssize(flags))
        flags.resize(row + 1);
    flags[row] = true;
}

// Swaps the button for the tick, creates the hidden gift views and launches them one by one. Three
// gifts take 0.5 + 3 * 0.2 + 2 = 3.1 s until the views are removed.
Routine UIZephyPassPopup::ClainReward(int row, int column)
{
    const ZephyPassReward* rowView = Row(row);
    if (!rowView || column >= std::ssize(rowView->rewardPanel.rewards))
        co_return;
    const ZephyPassReward::Reward& cell = rowView->rewardPanel.rewards[column];
    ScaleTo(cell.Button, 0, StateSeconds);
    ScaleTo(cell.toggle, 1, StateSeconds);
    // The column serves as the track number here, so the column constants must match the track
    // constants.
    const auto* step = StepOf(ZephyDatas, column, row);
    CreatClain(step ? static_cast<int>(step->singleGiftNodeList.size()) : 0, row, column);
    co_await Seconds(ClaimAppearSeconds);
    if (!cell.pos)
        co_return;
    // The list is taken once, after CreatClain has filled the place, and then walked across the
    // waits.
    const std::vector<Ref<SceneObject>> gifts = cell.pos->Owner()->Children();
    for (const Ref<SceneObject>& gift : gifts) {
        ClainAnimation(gift);
        co_await Seconds(ClaimFlightGap);
    }
    co_await Seconds(ClaimLinger);
    cell.pos->Owner()->DestroyChildren();
}

// Makes a view for each of the first num gifts of the step, stopping at the end of its list if num
// is larger.
void UIZephyPassPopup::CreatClain(int num, int row, int index)
{
    const auto* step = StepOf(ZephyDatas, index, row);
    if (!step)
        return;
    for (int k = 0; k < num && k < std::ssize(step->singleGiftNodeList); ++k)
        Clain(step->singleGiftNodeList[k], row, index);
}

void UIZephyPassPopup::Clain(const Asset<WeightedGiftNode>& gift, int row, int index)
{
    const ZephyPassReward* rowView = Row(row);
    if (!rowView || index >= std::ssize(rowView->rewardPanel.rewards) || !rowView->rewardPanel.rewards[index].pos)
        return;
    const Ref<SceneObject> place = rowView->rewardPanel.rewards[index].pos->Owner();
    const Ref<SceneObject> view = MakeGiftView(gift, place);
    if (!view)
        return;
    if (gift->rewardType != RewardType::Coins)
        Tweens::LocalMoveX(view, 0, ClaimMoveSeconds);
    // Hidden until its flight shows it.
    view->SetLocalScale(Vec3(0, 0, 1));
}

// Launches one gift: it pops from zero to 0.8 of its size almost at once, rises, and fades out in
// the second half. Nothing is waited for here, so the flights of neighbouring gifts overlap.
void UIZephyPassPopup::ClainAnimation(Ref<SceneObject> object)
{
    if (!object)
        return;
    const Sequence sequence = Tweens::NewSequence(this);
    sequence.Insert(0, Tweens::LocalMoveY(object, ClaimRise, ClaimRiseSeconds));
    sequence.Insert(0, Tweens::Scale(object, ClaimShrink, ContentJumpSeconds));
    // A canvas group fades the whole view with its amount; without one, the first image found is
    // faded.
    if (const auto group = object->GetComponent<CanvasGroup>())
        sequence.Insert(ClaimFadeAt, Tweens::Fade(group, 0, ClaimFadeSeconds));
    else if (const auto picture = object->GetComponentInChildren<engine::Image>())
        sequence.Insert(ClaimFadeAt, Tweens::Fade(picture, 0, ClaimFadeSeconds));
}

// Hides the town's HUD for as long as the popup is open; CloseWindow brings it back, so the two
// must stay a pair. Without a town screen both leave the HUD alone.
void UIZephyPassPopup::OpenPopup()
{
    UIPopupWindow::OpenPopup(_callback, false);
    if (const auto town = TownScreen())
        town->HideHUD(false);
}

void UIZephyPassPopup::CloseWindow()
{
    if (const auto town = TownScreen())
        town->ShowHUD(false);
    UIPopupWindow::CloseWindow();
}
