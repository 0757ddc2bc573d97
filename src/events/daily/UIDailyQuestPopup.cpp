/*
 * Builds and runs the window that shows the current quest's ladder, and holds two small views, the
 * chip target and the daily counter. SetData copies the quest from the controller, makes a row for
 * each step and fills in rewards, numbers and highlight; OpenPopup then scrolls the ladder and
 * marks rows as claimed, open or locked. Rows are listed from the top, so the first row is the
 * last step and indices are mirrored throughout. CloseWindow only flags the rows for removal, and
 * Reset removes them once the window is closed or before a new build.
 */
#include "events/daily/UIDailyQuestPopup.h"

#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "core/NumberTexts.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/Layout.h"
#include "events/daily/DailyQuestController.h"
#include "events/daily/DailyQuestSettings.h"
#include "events/daily/UIDailyQuestSliderPanel.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "player/gifts/WeightedGifts.h"
#include "player/popups/GiftViews.h"
#include "player/popups/UIBaseGift.h"
#include "player/rewards/Rewards.h"
#include "player/save/LocalStorage.h"
#include "quests/QuestTargetIconConfigure.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using Match3Engine::ChipType;

ENGINE_TYPE(DailyquestRewards, Component);
ENGINE_TYPE(UIDailyQuestPopup, UIPopupWindow);
ENGINE_TYPE(UIDailyQuestExplainPopup, UIPopupWindow);
ENGINE_TYPE(DailyQuestCollectItem, Component);
ENGINE_TYPE(DailyTaegetItem, Component);

void DailyquestRewards::DailyQuestPanel::Describe(TypeBuilder<DailyQuestPanel>& type)
{
    ENGINE_REQUIRED(type, IndexSp, Index, line, reward, rewardBoxSpine, Lock, toggle);
}

void DailyquestRewards::Describe(TypeBuilder<DailyquestRewards>& type)
{
    ENGINE_REQUIRED(type, dailyquestpanel, indexsp, highlight);
}

void UIDailyQuestPopup::Describe(TypeBuilder<UIDailyQuestPopup>& type)
{
    ENGINE_REQUIRED(type, TopPanelExplain, TopPanel, BoxObj, connent, sliderPanel, sliderPanelexplain, title, dscribe);
    ENGINE_FIELDS(type, dailyQuestSliderItem, bg);
    ENGINE_METHODS(type, OpenExplain, CloseExplain, OnClickPlayButton, OcClickTaskForLevel);
}

void UIDailyQuestExplainPopup::Describe(TypeBuilder<UIDailyQuestExplainPopup>& type)
{
    ENGINE_METHODS(type, OnClickExplain);
}

void DailyQuestCollectItem::Describe(TypeBuilder<DailyQuestCollectItem>& type)
{
    ENGINE_REQUIRED(type, iconConfigure, ChipImage, CollectItemBGSr, DigitSr);
    ENGINE_FIELDS(type, animController);
}

void DailyTaegetItem::Describe(TypeBuilder<DailyTaegetItem>& type)
{
    ENGINE_REQUIRED(type, currentText, GetBtn);
    ENGINE_FIELDS(type, slider, playBtn, coins, currentNum, targetNum, isGet);
}

// The rows.

void DailyquestRewards::StartFx()
{
    if (!highlight)
        return;
    highlight->Owner()->SetActive(true);
    const Color blue(0, 0, 1, 1);
    highlight->color = blue;
    // An earlier loop must end first, or two sequences would drive the same colour.
    _highlightSq.Kill();
    // A round lasts 0.1 + 0.8 + 0.8 = 1.7 seconds and ends on the blue it began with, so the
    // endless loop repeats without a jump.
    _highlightSq = Tweens::NewSequence(highlight->Owner())
                       .Append(Tweens::Tint(highlight, Color(1, 1, 1, 0), 0.8f).SetEase(Ease::Linear))
                       .Append(Tweens::Tint(highlight, blue, 0.8f).SetEase(Ease::Linear))
                       .PrependInterval(0.1f)
                       .SetLoops(Tween::Forever);
}

void DailyquestRewards::StopFx()
{
    // A row that was never highlighted has no live sequence and is left alone. A paused one is
    // killed by StartFx if the row is lit again.
    if (_highlightSq.IsAlive())
        _highlightSq.Pause();
}

void DailyquestRewards::SetIndex(int index)
{
    if (dailyquestpanel.Index)
        dailyquestpanel.Index->SetText(std::to_string(index));
}

void DailyquestRewards::SetLock(bool state)
{
    if (dailyquestpanel.Lock)
        dailyquestpanel.Lock->SetActive(state);
}

void DailyquestRewards::SetClaim(bool state)
{
    const DailyQuestPanel& parts = dailyquestpanel;
    for (const auto& part : {parts.reward, parts.rewardBoxSpine})
        if (part)
            part->SetActive(part->IsActiveSelf() && !state);
    if (parts.toggle)
        parts.toggle->SetActive(state);
    // The first picture is for a step not yet claimed, the second for a claimed one; a shorter
    // list leaves the number's background unchanged.
    if (parts.IndexSp && indexsp.size() >= 2)
        parts.IndexSp->SetSprite(indexsp[state ? 1 : 0]);
}

// The popup.

namespace {

Ref<DailyQuestController> Quests()
{
    return DailyQuestController::HasInstance() ? DailyQuestController::Instance() : nullptr;
}

int StepsOf(const DailyQuestData::CurrentQuestConfigure& quest)
{
    return quest.dailyQuestStepsConfigureList ? quest.dailyQuestStepsConfigureList->StepCount() : 0;
}

} // namespace

void UIDailyQuestPopup::OpenPopup()
{
    Log("UIDailyQuestPopup--- tracing 0 ");
    UIPopupWindow::OpenPopup(_callback, false);
    for (const auto& panel : {sliderPanel, sliderPanelexplain})
        if (panel)
            panel->SetData();
    // This and the next call work on rows that SetData has built. Both read the step index from
    // the controller, not from the copy in questConfigure.
    SetPosition();
    SetRewardItemUnlocked();
}

void UIDailyQuestPopup::SetData()
{
    const auto quests = Quests();
    if (!quests || !BoxObj || !connent)
        return;
    // Opened again while it was closing: the rows of the last opening go first.
    if (resetWhenClosed)
        Reset();
    // The rows are built from this copy, so the icons, the description and the highlight agree
    // with each other even if the controller moves on.
    questConfigure = quests->CurrentQuestData;
    const int steps = StepsOf(questConfigure);
    const Ref<SceneObject> content = connent->Owner();
    for (int k = 0; k < steps; ++k) {
        const Ref<SceneObject> row = Instantiate(BoxObj, content);
        row->SetActive(true);
    }
    // Collected in the order of the content's children, from the top down. The mirrored indices
    // below depend on that order.
    for (const Ref<SceneObject>& child : content->Children())
        if (const auto row = child->GetComponent<DailyquestRewards>())
            dailyquestrewards.push_back(row);
    // The first row is the last step of the ladder; no step follows it, so its line is removed.
    if (!dailyquestrewards.empty() && dailyquestrewards.front()->dailyquestpanel.line)
        Destroy(dailyquestrewards.front()->dailyquestpanel.line);
    // Needs the row list filled above. It also has to run before SetRewardItemUnlocked, whose
    // SetClaim relies on the gift or the box already being the active part.
    SetRewardItemIcon();
    SetIndex();
    SetCollectDes();
    SetFx();
}

int UIDailyQuestPopup::StepsInView() const
{
    const auto view = connent->Owner()->GetComponentInParent<RectMask>();
    // Without a mask the height of the view is unknown; SetPosition raises this zero to one row.
    if (!view)
        return 0;
    // New rows may still wait for their layout, so it is brought up to date before the height is
    // read.
    Layout::Flush();
    // The cast drops a row that is only partly visible: a view 3.7 steps high counts as 3.
    return static_cast<int>(RectTransform::Of(view->Owner()).Height() / LadderStepPitch);
}

void UIDailyQuestPopup::SetPosition()
{
    const auto quests = Quests();
    if (!quests || !connent)
        return;
    // The ladder climbs a step for each step done, until its top step is in view: near the end the current step rises
    // in a view still full of steps instead of standing alone under an empty one.
    const int rows = connent->Owner()->ChildCount();
    // With 10 rows and 4 in view the ladder climbs at most 6 steps: at step index 3 it has climbed
    // 3, at index 8 it stays at 6. A ladder shorter than the view, say 3 rows with 4 in view,
    // would give -1, which the outer max turns into 0.
    const int highest = std::max(rows - std::max(StepsInView(), 1), 0);
    const int climbed = std::min(quests->CurrentQuestData.currentStepIndex, highest);
    // Lowering the content by one pitch for each step climbed brings the higher rows, which are
    // the later steps, down into view.
    const float y = LadderFirstStepY - LadderStepPitch * static_cast<float>(climbed);
    Tweens::LocalMoveY(connent->Owner(), y, 0.01f);
}

void UIDailyQuestPopup::SetRewardItemUnlocked()
{
    const auto quests = Quests();
    if (!quests || !connent)
        return;
    const int current = quests->CurrentQuestData.currentStepIndex;
    const auto rows = connent->Owner()->Children();
    const int count = static_cast<int>(rows.size());
    for (int i = 1; i <= count; ++i) {
        // Counts from the bottom, so i is the number printed on the row, starting at 1, while the
        // current step index starts at 0.
        const auto row = rows[count - i]->GetComponent<DailyquestRewards>();
        if (!row)
            continue;
        // With 5 rows and step index 2, rows 1 and 2 are claimed, row 3 is open, and rows 4 and 5
        // are locked. An index equal to the row count marks the whole ladder as claimed.
        if (current < i) {
            row->SetClaim(false);
            row->SetLock(i != current + 1);
        } else {
            row->SetClaim(true);
            row->SetLock(false);
        }
    }
}

void UIDailyQuestPopup::SetRewardItemIcon()
{
    const int steps = StepsOf(questConfigure);
    if (!questConfigure.dailyQuestStepsConfigureList)
        return;
    const auto& ladder = *questConfigure.dailyQuestStepsConfigureList;
    for (int k = 0; k < steps; ++k) {
        // Step 0 goes to the bottom row: with 5 steps, step 0 fills row 4 and step 4 fills row 0.
        const int row = steps - 1 - k;
        const GiftBoxSize size = ladder.GetCurrentStepQuestAwardsGiftBox(k);
        if (size == GiftBoxSize::None) {
            const auto& gifts = ladder.GetCurrentStepQuestAwards(k);
            // A step without gifts passes null, which still empties the row's reward slot.
            AttachSingleRewardItemToParent(gifts.empty() ? nullptr : gifts.front(), row);
        } else {
            AttachRewardBoxToParent(size, row);
        }
    }
}

void UIDailyQuestPopup::SetIndex()
{
    const int count = static_cast<int>(dailyquestrewards.size());
    // The top row gets the highest number: five rows read 5, 4, 3, 2, 1 from the top down.
    for (int r = 0; r < count; ++r)
        dailyquestrewards[r]->SetIndex(count - r);
}

void UIDailyQuestPopup::SetCollectDes()
{
    if (!dscribe)
        return;
    // The quest's name is read back from the title, so the title's text must be set before the
    // rows are built.
    const std::string name = title ? title->GetText() : std::string();
    dscribe->SetText("Collect " + NumberTexts::Amount(questConfigure.currentStepGoal) + " " + name +
                     " to win the reward! Complete all steps to win the Grand Prize!");
}

void UIDailyQuestPopup::SetFx()
{
    const int count = static_cast<int>(dailyquestrewards.size());
    // The same mirroring as for the icons: with 5 rows, step index 1 lights row 3. After the last
    // step, index 5 gives -1, which matches no row, so nothing is lit.
    const int current = count - 1 - questConfigure.currentStepIndex;
    for (int r = 0; r < count; ++r) {
        if (r == current)
            dailyquestrewards[r]->StartFx();
        else
            dailyquestrewards[r]->StopFx();
    }
}

void UIDailyQuestPopup::SetDailyQuestTitle(int index)
{
    if (dscribe)
        dscribe->SetText(index == 2 ? "Diamond Discovery" : "Magical UFO");
}

// `num` is the row counted from the top, not the step. The amount goes into whichever text the
// gift's view offers, and the view is then fitted into the row's reward slot.
void UIDailyQuestPopup::AttachSingleRewardItemToParent(const Asset<WeightedGiftNode>& gift, int num)
{
    if (num < 0 || num >= static_cast<int>(dailyquestrewards.size()))
        return;
    const auto& parts = dailyquestrewards[num]->dailyquestpanel;
    if (!parts.reward)
        return;
    // Clears the slot before a gift is known, so that a missing gift or view leaves it empty and
    // not with an old picture.
    parts.reward->DestroyChildren();
    parts.reward->SetActive(true);
    if (parts.rewardBoxSpine)
        parts.rewardBoxSpine->SetActive(false);
    if (!gift)
        return;
    const Ref<UIBaseGift> view = UIBaseGift::Make(gift, Owner());
    if (!view)
        return;
    const Ref<SceneObject> icon = view->Owner();
    const RewardType kind = gift->rewardType;
    const std::string amount = NumberTexts::Amount(gift->Value());
    // Inactive texts are searched too, because the view is only switched on at the end.
    const auto firstText = [&icon] { return icon->GetComponentInChildren<Text>(Inactive::Include); };
    // The branches rest on the order of RewardType. Kinds above Collected_Chip are taken here
    // first, so the ranges below see only the earlier ones, and a kind added to the enum can land
    // in another branch. Kinds that match no range, coins for instance, end in the last branch
    // with the bare amount.
    if (kind > RewardType::Collected_Chip) {
        if (const auto text = firstText())
            text->SetText(amount);
    } else if ((kind >= RewardType::Timed_FishFly && kind <= RewardType::Timed_SquareBomb) ||
               kind == RewardType::Collected_Chip) {
        if (const auto timed = icon->GetComponent<UITimedBoosterGift>(); timed && timed->TMPText)
            timed->TMPText->SetText(amount + Language::Get("Countdown.M"));
    } else if (kind >= RewardType::WoodenSpoon && kind <= RewardType::CakeSpade) {
        if (const auto common = icon->GetComponent<UICommonRewardGift>(); common && common->TMPText)
            common->TMPText->SetText("X" + amount);
    } else if (kind == RewardType::Timed_Lives) {
        // The value is multiplied by 60 before it is formatted, so 30 goes in as 1800.
        if (const auto lives = icon->GetComponent<UIUnlimitedLivesGift>(); lives && lives->TMPText)
            lives->TMPText->SetText(UnlimitedLivesReward::GetLeftTime(gift->Value() * 60));
    } else if (const auto text = firstText()) {
        text->SetText(amount);
    }
    if (kind == RewardType::Coins) {
        UIAnimationAssistant::SetParentZero(icon, parts.reward);
        icon->SetLocalScale(Vec3(0.6f, 0.6f, 1));
    } else {
        // The parent changes with the local values kept, so position, rotation and scale are all
        // set again afterwards; otherwise the icon would carry over the ones it was made with.
        icon->SetParent(parts.reward, Keep::Local);
        icon->SetLocalPosition(Vec3(0));
        if (const auto rect = icon->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(Vec2(0));
        icon->SetLocalRotation(Quat());
        const bool bigger = kind == RewardType::Timed_Rainbow || kind == RewardType::Timed_StrippedBomb ||
                            kind == RewardType::Timed_SquareBomb;
        icon->SetLocalScale(bigger ? Vec3(0.42f, 0.42f, 1) : Vec3(0.38f, 0.38f, 1));
    }
    icon->SetActive(true);
}

void UIDailyQuestPopup::AttachRewardBoxToParent(GiftBoxSize boxSize, int num)
{
    if (num < 0 || num >= static_cast<int>(dailyquestrewards.size()))
        return;
    const auto& parts = dailyquestrewards[num]->dailyquestpanel;
    // Only one of the two parts may be active, since SetClaim keeps whichever it finds switched
    // on.
    if (parts.reward)
        parts.reward->SetActive(false);
    if (!parts.rewardBoxSpine)
        return;
    parts.rewardBoxSpine->SetActive(true);
    // The clip's name is the number of the size followed by _idle, so size number 2 loops 2_idle.
    // The skeleton's clips must follow the values of GiftBoxSize.
    if (const auto skeleton = parts.rewardBoxSpine->GetComponentInChildren<Skeleton>(Inactive::Include))
        UIAnimationAssistant::ShowSkeletonAnimationWithIndex(
            skeleton, {{.animName = std::to_string(static_cast<int>(boxSize)) + "_idle", .loop = true}}, true);
}

// A short bounce to 1.1 and back, 0.1 seconds each way, played when the two top panels change
// places.
void UIDailyQuestPopup::WindowAnmation()
{
    Tweens::NewSequence(Owner()).Append(Tweens::Scale(Owner(), 1.1f, 0.1f)).Append(Tweens::Scale(Owner(), 1.f, 0.1f));
}

void UIDailyQuestPopup::OpenExplain()
{
    if (TopPanel)
        TopPanel->SetActive(false);
    if (TopPanelExplain)
        TopPanelExplain->SetActive(true);
    WindowAnmation();
}

void UIDailyQuestPopup::CloseExplain()
{
    if (TopPanelExplain)
        TopPanelExplain->SetActive(false);
    if (TopPanel)
        TopPanel->SetActive(true);
    WindowAnmation();
}

void UIDailyQuestPopup::CloseWindow()
{
    // A hidden top panel means the explanation is showing. The first close then only returns to
    // the ladder, and neither the callback nor the row removal is touched until the next one.
    if (TopPanel && !TopPanel->IsActiveSelf()) {
        CloseExplain();
        return;
    }
    if (callback) {
        Log("有回调");
        // Moved out and cleared first, so the callback runs once even if it closes the window
        // again.
        const Action run = std::move(callback);
        callback = nullptr;
        run();
    }
    // Set before the base close, because SwitchState reads it when the window reaches Closed,
    // which must not come before the flag.
    resetWhenClosed = true;
    if (GameController::HasInstance())
        GameController::Instance()->ShowGameUIHud();
    UIPopupWindow::CloseWindow();
}

void UIDailyQuestPopup::SwitchState(WindowState state)
{
    UIPopupWindow::SwitchState(state);
    // The rows stay in place while the window is still closing and go only when it is closed, so
    // the ladder does not vanish before the player's eyes.
    if (state == WindowState::Closed && resetWhenClosed)
        Reset();
}

void UIDailyQuestPopup::Reset()
{
    // Cleared first, so the rows of the next build are not removed by a request that has already
    // been served.
    resetWhenClosed = false;
    dailyquestrewards.clear();
    dailyquestrewards.shrink_to_fit();
    if (!connent)
        return;
    // Out of the content at once, so that a build in the same frame counts only its own rows.
    for (const Ref<SceneObject>& child : connent->Owner()->Children()) {
        // Hidden as well as moved: under the window itself the row would otherwise show outside
        // the ladder until it is destroyed.
        child->SetActive(false);
        child->SetParent(Owner(), Keep::Local);
        Destroy(child);
    }
}

void UIDailyQuestPopup::OnClickPlayButton()
{
    CloseWindow();
    if (UIMainController::Instance()->WindowCountInQueue() > 1 || !GameController::HasInstance())
        return;
    // The quests are won on the main line: after an event's or a training's level the window offers the player's next
    // level, as the town's own Play does.
    GameController::Instance()->SelectNextMainLevel();
    GameController::Instance()->OnOpenMatch3TaskWindow();
}

void UIDailyQuestPopup::OcClickTaskForLevel()
{
    const auto window = UIMainController::Instance()->GetWindow("UIMatch3TaskWindow");
    if (!window)
        return;
    window->OpenWindow();
    UIPopupWindow::CloseWindow();
}

// The explanation.

void UIDailyQuestExplainPopup::CloseWindow()
{
    if (const auto screen = UIMainController::Instance()->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI))
        screen->ShowHUD(false);
    UIPopupWindow::CloseWindow();
}

void UIDailyQuestExplainPopup::OnClickExplain()
{
    if (const auto popup = UIMainController::Instance()->GetWindow<UIDailyQuestPopup>(UIDailyQuestPopup::NameId))
        popup->OpenPopup();
}

// The world-space target.

void DailyQuestCollectItem::SetChipIcon(int chipType, int chipColor, int difflevel)
{
    if (!iconConfigure)
        return;
    const QuestTargetIconConfigure& icons = *iconConfigure;
    const auto pick = [](const std::vector<QuestTargetIconConfigure::Picture>& list, int at) {
        // A position outside the list gives an empty picture, so an unknown colour or level blanks
        // the sprite and does not read past the end.
        return at >= 0 && at < static_cast<int>(list.size()) ? list[at] : nullptr;
    };
    const auto setChip = [this](const Asset<Sprite>& sprite) {
        if (ChipImage)
            ChipImage->sprite = sprite;
    };
    const auto setBack = [this](const Asset<Sprite>& sprite) {
        if (CollectItemBGSr)
            CollectItemBGSr->sprite = sprite;
    };
    // Relies on the simple chips standing together in ChipType from ChipRed to ChipCyan.
    if (chipType >= ChipType::ChipRed && chipType <= ChipType::ChipCyan) {
        setChip(pick(icons.imgsimplechip, chipColor));
        setBack(pick(icons.collectItemSpritesBG, chipColor));
    } else if (chipType == ChipType::Bomb_H) {
        setChip(icons.imgbombstripped);
    } else if (chipType == ChipType::Bomb_Square) {
        setChip(icons.imgbombsquare);
        // The backgrounds share one list: the simple chips use it by colour, the square bomb takes
        // position 8 and the rainbow bomb 9. The other bombs keep the background already set.
        setBack(pick(icons.collectItemSpritesBG, 8));
    } else if (chipType == ChipType::Bomb_FishFly) {
        setChip(icons.imgbombfish);
    } else if (chipType == ChipType::Bomb_Rainbow) {
        setChip(icons.imgbombrainbow);
        setBack(pick(icons.collectItemSpritesBG, 9));
    } else if (chipType == ChipType::Bomb_V) {
        setChip(icons.imgbombstrippedV);
    } else if (chipType == ChipType::Bomb_Splash) {
        setChip(icons.imgbombsplash);
    }
    if (DigitSr)
        DigitSr->sprite = pick(icons.digitSprites, difflevel);
}

// The daily target.

void DailyTaegetItem::OnCreate()
{
    // SetData adds to currentNum, so the saved count is added to the value the item starts with.
    SetData(LocalStorage::GetDailyCount(), 50);
}

void DailyTaegetItem::SetData(int count, int need)
{
    // `count` is an addition, not a new total: with 45 counted and 50 needed, adding 10 makes 55,
    // which the limit below brings back to 50.
    currentNum += count;
    targetNum = need;
    currentNum = std::min(currentNum, need);
    // Saved after the limit is applied, so the stored count does not exceed the goal. The time is
    // stored beside it on each change.
    LocalStorage::SaveDailyCount(currentNum);
    LocalStorage::SaveDailyTime(DateTimeUtils::GetCurrentTime());
    if (currentText)
        currentText->SetText(NumberTexts::Amount(currentNum) + "/" + NumberTexts::Amount(targetNum));
}

void DailyTaegetItem::ResetData(int count, int need)
{
    if (GetBtn)
        GetBtn->SetActive(false);
    SetData(count, need);
    LocalStorage::SaveDailyFinish(1);
}
