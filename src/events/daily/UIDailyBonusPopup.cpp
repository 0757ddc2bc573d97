/*
 * Plays the daily bonus calendar in two passes over the same window. While today's bonus is due,
 * Init shows the box, LiveSequence waits for the opening to end, and ApplyRewardToday closes the
 * window and hands the box to the box popup after a delay. That popup's callbacks mark the day as
 * taken and set OpenTodayBoxCallback. The next opening finds the flag and runs OpenedSequence,
 * which tears today's page off, shows tomorrow's and brings in the close button. Both passes also
 * rebuild the list of coming days, and closing by the player is refused while a hand-over is due.
 */
#include "events/daily/UIDailyBonusPopup.h"

#include "analytics/AnalyticsController.h"
#include "analytics/TrackData.h"
#include "content/localization/Language.h"
#include "core/InvokeHelper.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/daily/DailyBonusController.h"
#include "game/GameController.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsInBoxPack.h"
#include "player/popups/UIAnimatedGift.h"
#include "player/popups/UIBaseGift.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "ui/popups/UIServicePopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

/// The days of the list, and of the packs of the boxes.
constexpr int CircleDays = 7;

} // namespace

ENGINE_TYPE(UIDailyBonusGiftBox, Component);
ENGINE_TYPE(UIDailyBonusGiftBoxItem, Component);
ENGINE_TYPE(UIDailyGift, UIAnimatedGift);
ENGINE_TYPE(UIDailyBonusPopup, UIPopupWindow);

// The box.

void UIDailyBonusGiftBox::Describe(TypeBuilder<UIDailyBonusGiftBox>& type)
{
    ENGINE_REQUIRED(type, giftboxCanvas, GiftBoxSp, GiftBoxSr, GiftBoxOpenSr, GiftBoxMarkSp, GiftBoxMarkSr);
    ENGINE_FIELDS(type, DayTitle, Slogan, giftboxBGLightCanvas, giftboxParticle, GiftBoxOutlineSp, GiftBoxOutlineSr,
                  animController, gift);
}

namespace {

// Gives an empty sprite for a position outside the list, so a box size that has no picture is not
// an out-of-range read. The static empty asset lets the result be a reference in both cases.
const Asset<Sprite>& Pick(const std::vector<Asset<Sprite>>& sprites, int at)
{
    static const Asset<Sprite> none;
    return at >= 0 && at < static_cast<int>(sprites.size()) ? sprites[at] : none;
}

} // namespace

GiftBoxSize UIDailyBonusGiftBox::Size() const
{
    // A box without a pack looks like the smallest one.
    return boxConfigure.GiftsPack ? boxConfigure.GiftsPack->giftBoxSize : GiftBoxSize::Small;
}

void UIDailyBonusGiftBox::SetData(const GiftBoxConfigure& configure)
{
    // The box stays invisible while its pictures change. SetGiftBoxLive, SetGiftBoxToOpened or
    // EnableTomorrowGiftBox must follow to bring the canvas back.
    if (giftboxCanvas)
        giftboxCanvas->alpha = 0;
    if (giftboxBGLightCanvas)
        giftboxBGLightCanvas->alpha = 0;
    if (giftboxParticle)
        giftboxParticle->SetActive(false);
    boxConfigure = configure;
    Log(" boxConfigure.Day = {}", boxConfigure.Day);
    // The number of the size is the index into the closed, open and outline pictures, so those
    // lists must keep the order of GiftBoxSize. The mark's list is different: 0 is a waiting box
    // and 1 a taken one.
    const int size = static_cast<int>(Size());
    if (boxConfigure.isOpened) {
        GiftBoxMarkSp->SetSprite(Pick(GiftBoxMarkSr, 1));
        GiftBoxSp->SetSprite(Pick(GiftBoxOpenSr, size));
        if (GiftBoxOutlineSp)
            GiftBoxOutlineSp->Owner()->SetActive(false);
    } else {
        if (GiftBoxOutlineSp)
            GiftBoxOutlineSp->SetSprite(Pick(GiftBoxOutlineSr, size));
        GiftBoxMarkSp->SetSprite(Pick(GiftBoxMarkSr, 0));
        GiftBoxSp->SetSprite(Pick(GiftBoxSr, size));
    }
}

Routine UIDailyBonusGiftBox::SetGiftBoxLive()
{
    // The fade runs by itself; the wait below lasts as long, so the caller resumes when the box is
    // fully visible.
    Tweens::Fade(giftboxCanvas, 1.f, 1.f);
    co_await Seconds(1);
}

Routine UIDailyBonusGiftBox::SetGiftBoxToOpened()
{
    if (Slogan)
        Slogan->Owner()->SetActive(false);
    // Shows the closed box with the taken mark for 0.6 seconds, then fades it out in 0.5, so the
    // caller goes on to the tearing after about 1.1 seconds. The alpha is set outright because
    // SetData has left the canvas transparent.
    GiftBoxSp->SetSprite(Pick(GiftBoxSr, static_cast<int>(Size())));
    giftboxCanvas->alpha = 1;
    GiftBoxMarkSp->SetSprite(Pick(GiftBoxMarkSr, 1));
    co_await Seconds(0.6f);
    Tweens::Fade(giftboxCanvas, 0.f, 0.5f);
    co_await Seconds(0.5f);
}

Routine UIDailyBonusGiftBox::PlayTearTodayAnimation()
{
    if (!animController)
        co_return;
    animController->Play("TearCalendar");
    // The wait also ends when the player reference turns empty, so a page that goes away in
    // mid-clip does not keep the routine waiting.
    co_await While([player = animController] { return player && player->IsPlaying("TearCalendar"); });
}

void UIDailyBonusGiftBox::ShowFace(bool shown)
{
    if (DayTitle)
        DayTitle->Owner()->SetActive(shown);
    if (Slogan)
        Slogan->Owner()->SetActive(shown);
    GiftBoxMarkSp->Owner()->SetActive(shown);
}

// Starts the fade and returns without waiting for it, unlike SetGiftBoxLive, so the caller can
// bring in the close button at the same time.
Routine UIDailyBonusGiftBox::EnableTomorrowGiftBox()
{
    ShowFace(true);
    if (GiftBoxOutlineSp)
        GiftBoxOutlineSp->Owner()->SetActive(false);
    Tweens::Fade(giftboxCanvas, 1.f, 1.f);
    if (giftboxParticle)
        giftboxParticle->SetActive(true);
    // Nothing in the body awaits, so this statement is what makes the function a coroutine.
    co_return;
}

Routine UIDailyBonusGiftBox::OpenGift()
{
    if (!animController)
        co_return;
    animController->Play("GiftOpen");
    co_await While([player = animController] { return player && player->IsPlaying("GiftOpen"); });
}

Routine UIDailyBonusGiftBox::SendGiftStart()
{
    if (!gift)
        co_return;
    const Ref<SceneObject> view = gift->Owner();
    // The gift starts at half size and grows to full size in a second; the caller is held until
    // then.
    view->SetLocalScale(Vec3(0.5f, 0.5f, 1));
    co_await Tweens::Scale(view, 1.f, 1.f);
}

// A day of the list.

void UIDailyBonusGiftBoxItem::Describe(TypeBuilder<UIDailyBonusGiftBoxItem>& type)
{
    ENGINE_REQUIRED(type, DayTitle, GiftBoxOutlineSp, GiftBoxOutlineSr);
    ENGINE_FIELDS(type, giftboxOutlineCanvas, animController);
}

void UIDailyBonusGiftBoxItem::SetData(const UIDailyBonusGiftBox::GiftBoxConfigure& configure)
{
    DayTitle->SetText(Language::Get("DailyBonus.dayCount_" + std::to_string(configure.Day)));
    boxConfigure = configure;
    // The fallback must match UIDailyBonusGiftBox::Size, or a day without a pack would show one
    // size in the list and another on its page.
    const GiftBoxSize size = configure.GiftsPack ? configure.GiftsPack->giftBoxSize : GiftBoxSize::Small;
    Log("dr  day={} , giftBoxSize = {}", configure.Day, EnumName(size));
    GiftBoxOutlineSp->SetSprite(Pick(GiftBoxOutlineSr, static_cast<int>(size)));
}

Routine UIDailyGift::SendGiftStart()
{
    co_await NextFrame();
}

// The popup.

void UIDailyBonusPopup::Describe(TypeBuilder<UIDailyBonusPopup>& type)
{
    ENGINE_REQUIRED(type, giftBoxToday, giftTomorrow, giftBoxItem, giftListRoot, buttonClose);
    ENGINE_FIELDS(type, layout, index);
    ENGINE_METHODS(type, OnClickButtonOpen, OnClickCloseWindow, ShowTooltip);
}

// While IsFueShown is false, n plays no part and the same preset pack comes back for each day.
// Afterwards n goes into the pack's name, so callers fold their day into 1 to 7 first. Without the
// controllers or the pack list the result is null, which the views draw as a small box.
Asset<GiftsInBoxPack> UIDailyBonusPopup::GetPack(int n)
{
    if (!GameController::HasInstance() || !DailyBonusController::HasInstance())
        return nullptr;
    const auto& packs = GameController::Instance()->AllScrapsGiftsPacks();
    if (!packs)
        return nullptr;
    return DailyBonusController::Instance()->IsFueShown ? packs->GetPack("RndDailyBonusDay" + std::to_string(n))
                                                        : packs->GetPack("PresetDailyBonusBox_1");
}

bool UIDailyBonusPopup::IsHandOverDue()
{
    // Without a controller nothing is due, so closing is not blocked.
    return DailyBonusController::HasInstance() && DailyBonusController::Instance()->Received() == false;
}

UIDailyBonusGiftBox::GiftBoxConfigure UIDailyBonusPopup::TodayConfigure() const
{
    // The label is one less than rewardDay, while the pack follows the circle: rewardDay 1 gives
    // day 0 and pack 1, and rewardDay 8 gives day 7 and pack 7 % 7 + 1 = 1.
    return {.Day = rewardDay - 1,
            .GiftsPack = GetPack((rewardDay - 1) % 7 + 1),
            .boxTitle = UIDailyBonusGiftBox::GiftBoxTitle::DailyBonus};
}

void UIDailyBonusPopup::OpenWindow()
{
    // Stays false through the close in ApplyRewardToday, since the calendar has a second pass to
    // play after the box. OnClickCloseWindow sets it back to true.
    GameController::ShowNextStep = false;
    UIPopupWindow::OpenWindow();
    // Comes after the base opening because the sequences started in Init watch CurrentState.
    Init();
}

void UIDailyBonusPopup::Init()
{
    const auto bonus = DailyBonusController::Instance();
    if (!bonus)
        return;
    // OpenedSequence fades the button in at its end. On the pass where the box waits it stays
    // transparent, and OnClickCloseWindow would refuse then anyway.
    buttonClose->alpha = 0;
    const Ref<SceneObject> today = giftBoxToday->Owner();
    // The same page object serves each opening, so any pose left by the tearing clip is undone
    // before it shows again.
    today->SetLocalPosition(Vec3(0));
    today->SetLocalRotation(Quat());
    today->SetLocalScale(Vec3(1));
    // Tomorrow's page lies under today's until today's is torn off; today's shows its slogan again, which the last
    // tearing hid.
    giftBoxToday->ShowFace(true);
    giftTomorrow->ShowFace(false);

    // The order of the tests matters: the refresh is not attempted while a box waits. If it fails
    // with at least one day counted, the player gets the connection message and the list stays as
    // it was last built.
    if (bonus->Received() != false && !bonus->RefreshDailyBonusSystem() && bonus->Days() >= 1) {
        ShowCheckConnectionTooltip();
        return;
    }
    giftListRoot->DestroyChildren();
    // Read after the refresh above, so a change made there decides which pass is played.
    const bool pending = bonus->Received() == false;
    if (pending) {
        // Kept for the second pass, which does not read the day again: the torn page and the list
        // still need the number of the box just taken.
        rewardDay = bonus->day;
        Log(" 满足条件，开启今日宝箱 this.rewardDay {}", rewardDay - 1);
        giftBoxToday->SetData(TodayConfigure());
        StartRoutine(LiveSequence(), "LiveSequence");
    } else {
        Log(" 今日宝箱 已经开启过了");
        // Without the flag, opening the calendar after the box was taken rebuilds only the list.
        // Clearing it below makes the tearing play once for each opened box.
        if (OpenTodayBoxCallback) {
            giftBoxToday->SetData(TodayConfigure());
            StartRoutine(OpenedSequence(), "OpenedSequence");
            OpenTodayBoxCallback = false;
        }
    }
    // The coming week: from today while today's box waits, from tomorrow once it is taken. A day is labelled with its
    // own number, which runs on past the circle, and holds the box of the circle day after it.
    const int first = pending ? rewardDay : rewardDay + 1;
    // Seven rows from `first`: with rewardDay 3 and the box waiting, the labels run from 3 to 9
    // and the packs are 4, 5, 6, 7, 1, 2, 3.
    for (int dayValue = first; dayValue < first + CircleDays; ++dayValue) {
        const Ref<UIDailyBonusGiftBoxItem> item = Instantiate(giftBoxItem, giftListRoot);
        item->Owner()->SetLocalScale(Vec3(1));
        item->Owner()->SetLocalPosition(Vec3(0));
        item->SetData({.Day = dayValue,
                       .GiftsPack = GetPack(dayValue % CircleDays + 1),
                       .boxTitle = UIDailyBonusGiftBox::GiftBoxTitle::DailyBonus});
        item->Owner()->SetActive(true);
    }
}

Routine UIDailyBonusPopup::LiveSequence()
{
    while (CurrentState == WindowState::Open)
        co_await NextFrame();
    co_await giftBoxToday->SetGiftBoxLive();
    // A slow opening must not skip the hand-over: closing stays blocked until it comes.
    while (CurrentState == WindowState::OpenAnimation)
        co_await NextFrame();
    ApplyRewardToday();
}

// Reached both from LiveSequence and from the open button, whichever comes first. The first call
// starts closing the window, so a later one ends at the check below.
void UIDailyBonusPopup::ApplyRewardToday()
{
    if (!IsWindowCompletelyOpen())
        return;
    if (callback) {
        // Taken out and cleared before it runs, so a callback that comes back here is not run
        // twice, and one that sets a new callback does not lose it.
        const Action run = std::move(callback);
        callback = nullptr;
        run();
    }
    if (!IsHandOverDue()) {
        UIPopupWindow::CloseWindow();
        return;
    }
    AnalyticsController::TrackDailyBonus(TrackDailyBonus(rewardDay));
    // Calls the base directly, because OnClickCloseWindow refuses as long as the hand-over is due,
    // and it still is here.
    UIPopupWindow::CloseWindow();
    const Ref<UIDailyBonusPopup> self = this;
    // The popup and the controller may both be gone when the delay ends, so they are tested inside
    // the call and not before it.
    InvokeHelper::Invoke(
        [self] {
            if (!DailyBonusController::HasInstance())
                return;
            // The day is marked taken in the save that keeps its gifts; without the box it is marked at once.
            if (!self || !self->ShowGiftBoxPopup())
                DailyBonusController::Instance()->ApplyReward();
        },
        0.766f);
}

bool UIDailyBonusPopup::ShowGiftBoxPopup()
{
    const auto bonus = DailyBonusController::Instance();
    if (!bonus || !UIMainController::HasInstance())
        return false;
    giftBoxwindow = UIMainController::Instance()->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId);
    // Takes the configuration that Init stored in the page, so the box popup opens the very pack
    // the calendar showed.
    const UIDailyBonusGiftBox::GiftBoxConfigure today = giftBoxToday->boxConfigure;
    Log("...boxConfigure.Day {}", today.Day);
    nodes = bonus->InitBoxGiftList(today);
    if (!giftBoxwindow)
        return false;
    const Ref<UIDailyBonusPopup> self = this;
    // This callback only prepares the second pass and tells the controller that the box was
    // opened. Marking the day as taken belongs to the granted callback below.
    giftBoxwindow->SetData(
        today, nodes,
        [self] {
            Log("ShowGiftBoxPopup cal back...");
            if (self)
                self->OpenTodayBoxCallback = true;
            if (const auto controller = DailyBonusController::Instance())
                controller->GiftBoxOpenedCallBack();
        },
        false, true);
    giftBoxwindow->SetOnGranted([] {
        if (const auto controller = DailyBonusController::Instance()) {
            controller->ApplyReward();
            // From here GetPack names the numbered packs. Until the gifts are granted it keeps
            // giving the preset box.
            controller->IsFueShown = true;
        }
    });
    UIMainController::Instance()->OpenInQueue(giftBoxwindow);
    // True passes the duty of calling ApplyReward to the granted callback; the caller must not
    // mark the day itself.
    return true;
}

Routine UIDailyBonusPopup::OpenedSequence()
{
    while (CurrentState == WindowState::Open)
        co_await NextFrame();
    // Filled before today's page goes, so tomorrow's pictures are in place underneath. SetData
    // leaves its box transparent until EnableTomorrowGiftBox fades it in.
    giftTomorrow->SetData({.Day = rewardDay % 7 + 1,
                           .GiftsPack = GetPack(rewardDay % 7 + 1),
                           .boxTitle = UIDailyBonusGiftBox::GiftBoxTitle::DailyBonus});
    co_await giftBoxToday->SetGiftBoxToOpened();
    // The page under today's has its day printed on it: it shows as today's tears away, not after.
    giftTomorrow->ShowFace(true);
    co_await giftBoxToday->PlayTearTodayAnimation();
    co_await giftTomorrow->EnableTomorrowGiftBox();
    Tweens::Fade(buttonClose, 1.f, 1.2f);
}

const std::vector<Ref<UIAnimatedGift>>& UIDailyBonusPopup::Gifts()
{
    // The flag, not an empty list, records that the search was done, so a layout without gifts is
    // searched once. Without a layout the flag stays false and the next call tries again.
    if (!giftsFound && layout) {
        giftsFound = true;
        for (const Ref<SceneObject>& child : layout->Children())
            if (const auto animated = child->GetComponent<UIAnimatedGift>())
                gifts.push_back(animated);
    }
    return gifts;
}

void UIDailyBonusPopup::OnClickCloseWindow()
{
    // Today's box is on its way to the box popup; closing now would lose it.
    if (IsHandOverDue())
        return;
    for (const Ref<UIAnimatedGift>& present : Gifts()) {
        present->Owner()->SetActive(false);
        // Dropped before closing, so a gift still in motion cannot call back into a calendar that
        // has been closed.
        present->callback = nullptr;
    }
    CloseWindow({PopupCallbackType::None});
    GameController::ShowNextStep = true;
}

void UIDailyBonusPopup::TryCloseWindowByEscapeButton()
{
    // The escape button follows the same rule as the close button, or it would be a way around it.
    if (IsHandOverDue())
        return;
    UIPopupWindow::TryCloseWindowByEscapeButton();
}

Ref<UIServicePopup> UIDailyBonusPopup::TooltipPopup()
{
    if (!m_tooltipPopup && UIMainController::HasInstance())
        m_tooltipPopup = UIMainController::Instance()->GetWindow<UIServicePopup>("ServicePopup");
    return m_tooltipPopup;
}

void UIDailyBonusPopup::ShowTooltip()
{
    if (const auto popup = TooltipPopup())
        popup->OpenPopup(nullptr, Language::Get("DailyBonus.Tooltip", "Common"),
                         Language::Get("DailyBonus.Tooltip.Button", "Common"), "");
}

void UIDailyBonusPopup::ShowCheckConnectionTooltip()
{
    if (const auto popup = TooltipPopup())
        popup->OpenPopup(nullptr, Language::Get("DailyBonus.Tooltip.CheckConnection", "Common"),
                         Language::Get("DailyBonus.Tooltip.CheckConnection.Button", "Common"), "");
}
