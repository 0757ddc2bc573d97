/*
 * Plays a chest, places the rewards one by one and, after a tap, fades them and sends them to the
 * screen behind. `SetData` prepares an opening and `OpenWindow` starts it; from there delayed
 * calls, tween callbacks and one routine each start the next step. `showRewardIndex` and
 * `posIndex` carry the placing, and `shownRewards` hands the placed views to the flight. All ways
 * out meet in `RunCallback`, which stops whatever still runs and calls the caller's callback once.
 */
#include "player/popups/UIShowGetAwardPopup.h"

#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "engine/animation/skeleton/BoneFollower.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "match3/screens/hud/HUDController.h"
#include "player/popups/CoinFlight.h"
#include "player/popups/GiftViews.h"
#include "player/popups/RewardScreens.h"
#include "player/popups/UIBaseGift.h"
#include "player/popups/UIFlyToolPopup.h"
#include "player/rewards/BaseReward.h"
#include "player/rewards/Rewards.h"
#include "player/rewards/ShopBaseRewardComparer.h"
#include "shop/bank/UIBankShopPopup.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/widgets/TweenTools.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

// One chest type's two animations, played in turn, and the bone that `BoneFollower` is kept on.
struct ChestLook {
    const char* opening;
    const char* open;
    const char* bone;
};

/// By `GiftBoxSpineType`.
constexpr ChestLook ChestLooks[] = {{"opening", "open", "box0"},
                                    {"opening1", "open1", "box1"},
                                    {"opening2", "open2", "box2"},
                                    {"opening3", "open3", "box3"},
                                    {"opening4", "open4", "box2"}};

// A fixed wait, not read from the animation: an opening animation that lasts longer is still
// playing when the rewards appear.
constexpr float ChestSeconds = 2;
constexpr float TitleSeconds = 0.3f;
constexpr float RewardInterval = 0.15f;
constexpr float CloseDelayPerReward = 0.05f;

// True when the reward is of one of the kinds or derives from one; a null reward is of no kind.
template <class... Kinds>
bool Is(const UIShowGetAwardPopup::Reward& reward)
{
    return (dynamic_cast<const Kinds*>(reward.get()) || ...);
}

/// The booster shop also opens over the town, from the window before a level; its coins then go to the town's counter.
bool IsBuyingInLevel()
{
    return HUDController::Instance() && (RewardScreens::IsCompletelyOpen(UIConstants::WINDOW_OUT_OF_MOVES) ||
                                         RewardScreens::IsCompletelyOpen(UIConstants::WINDOW_BUY_BOOSTER));
}

void WriteAmount(Ref<SceneObject> object, const UIShowGetAwardPopup::Reward& reward)
{
    const Ref<Text> text = object->GetComponentInChildren<Text>();
    if (!text)
        return;
    // Only a view made for timed boosters gets the number with the localized suffix; the same
    // reward in another view keeps its own text.
    if (Is<TimedBoosterReward>(reward) && object->GetComponent<UITimedBoosterGift>())
        text->SetText(NumberTexts::Amount(reward->GetAmount()) + Language::Get("Countdown.M"));
    else
        text->SetText(reward->GetUIText());
}

/// Takes away the fade and the motions that it has in its slot.
void ReadyForFlight(Ref<SceneObject> object)
{
    // The fade before the flight works through this group, so without it the view shows at full
    // strength again. Both removals are immediate because the flight takes over the object in the
    // same call.
    DestroyImmediately(object->GetComponentInChildren<CanvasGroup>());
    for (const Ref<TweenPlayer>& player : object->GetComponents<TweenPlayer>())
        DestroyImmediately(player);
    object->SetActive(true);
}

} // namespace

ENGINE_TYPE(UIShowGetAwardPopup, UIPopupWindow);

void UIShowGetAwardPopup::Describe(TypeBuilder<UIShowGetAwardPopup>& type)
{
    ENGINE_REQUIRED(type, titleDotween, GiftTitleDotween, CongratulationTitleDotween, jackpotDotween, AwardItemDotween,
                    titleContainer, titlePosOrigin, titlePosTarget, thankyouTitle, showItemAnim);
    ENGINE_REQUIRED(type, HintText, chest, boxPS, ItemPosArray, BoneFollower, ItemRoot, CoinItemRoot, OtherPosRoot,
                    TapToContinue, coinHitEffect);
    ENGINE_FIELDS(type, snapDeltaTime);
    ENGINE_METHODS(type, CloseWindowAction, ShowItemNextAfterRewardAnim, OnDoBoxFadeOutAnim);
}

// The array follows the order of `OpenBoxTitleType`: value 2 gives `CongratulationTitleDotween`. A
// value past the fourth entry throws, so a new title type needs an entry here.
Ref<TweenTools> UIShowGetAwardPopup::TitleTool() const
{
    return std::array{titleDotween, GiftTitleDotween, CongratulationTitleDotween, jackpotDotween}.at(
        static_cast<int>(_titleType));
}

// Shared by `SetData` and `CloseWindow`. The new `opening` number makes tween callbacks of the old
// one do nothing, as cancelling calls and routines does not cover them. The callback is taken out
// of its field before it runs, so if it closes or refills this window it is not run a second time.
void UIShowGetAwardPopup::RunCallback()
{
    ++opening;
    CancelCalls();
    StopAllRoutines();
    isCanHideWindow = false;
    if (const Action callback = std::exchange(m_CloseWindowCallback, nullptr))
        callback();
}

void UIShowGetAwardPopup::SetData(std::vector<Reward> listBaseReward, OpenBoxTitleType titleType,
                                  GiftBoxSpineType boxType, AudioClipType clipType, Action callback,
                                  const std::string& hintTextsStr, bool SnapOpen, bool paidBefore)
{
    // The waiting callback may be what grants a purchase.
    RunCallback();
    m_CloseWindowCallback = std::move(callback);
    listReward = std::move(listBaseReward);
    _giftboxType = boxType;
    _titleType = titleType;
    _clipType = clipType;
    _needShowBoxAnim = true;
    snapOpen = SnapOpen;
    coinsPaidBefore = paidBefore;

    // `StartShowing` moves and scales the title from here, so each new set of data has to put it
    // back.
    titleContainer->SetWorldPosition(titlePosOrigin->WorldPosition());
    titleContainer->SetLocalScale(Vec3(0));
    HintText->SetText(hintTextsStr);
    ClearRewards();
    // Coins share one root and take no slot. Five rewards with two coin rewards among them leave
    // slots 0 to 2 active; a lone coin reward hides the slots' root altogether.
    const auto coins = std::ranges::count_if(listReward, Is<CoinsReward>);
    CoinItemRoot->SetActive(coins > 0);
    OtherPosRoot->SetActive(coins == 0 || listReward.size() > 1);
    for (int slot = 0; slot < std::ssize(ItemPosArray); ++slot)
        ItemPosArray[slot]->SetActive(slot < std::ssize(listReward) - coins);
    for (const Ref<SceneObject>& particles : boxPS)
        particles->SetActive(false);
}

// Leaves the indexes, the fade list and the slots empty together. The fade list and `shownRewards`
// refer to the views destroyed here, so neither may outlive them.
void UIShowGetAwardPopup::ClearRewards()
{
    shownRewards.clear();
    uiBaseGiftCoin = {};
    showRewardIndex = posIndex = 0;
    AwardItemDotween->Show();
    AwardItemDotween->listCharArray.clear();
    for (const Ref<SceneObject>& slot : ItemPosArray)
        slot->DestroyChildren();
    CoinItemRoot->DestroyChildren();
}

void UIShowGetAwardPopup::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    PlayUiSound("chestappear");
    // A call left from an earlier showing could otherwise start the rewards early or close the
    // window.
    CancelCalls();
    showItemAnim->SetActive(false);
    TapToContinue->SetActive(false);
    isCanHideWindow = false;
    _needShowBoxAnim ? PlayChest() : StartShowing();
    if (const Ref<UIGameWindow> town = RewardScreens::Town())
        town->HideHUD(true);
}

void UIShowGetAwardPopup::PlayChest()
{
    chest->Owner()->SetActive(true);
    chest->color = Color();
    fxFollowing = true;
    const int type = static_cast<int>(_giftboxType);
    // Reached for `None` too, so `boxPS` needs an entry for that value as well; `at` throws when
    // one is missing.
    boxPS.at(type)->SetActive(true);
    if (_giftboxType != GiftBoxSpineType::None) {
        // This index is not checked: each type other than `None` must have its row in
        // `ChestLooks`, in the order of the enum.
        const ChestLook& look = ChestLooks[type];
        UIAnimationAssistant::ShowSkeletonAnimationWithIndex(
            chest, {{.animName = look.opening}, {.animName = look.open}}, true);
        boneToFindString = look.bone;
    }
    PlayUiSound("chestjump");
    CallLater(ChestSeconds, [this] { StartShowing(); });
}

void UIShowGetAwardPopup::Update()
{
    // The bone moves with the animation, so the position is copied anew each frame.
    if (fxFollowing)
        BoneFollower->SetWorldPosition(chest->BonePosition(boneToFindString));
}

void UIShowGetAwardPopup::StartShowing()
{
    PlayUiSound("chestopen");
    showItemAnim->SetActive(true);
    TweenPlayer::RestartAll(showItemAnim);
    for (const Ref<TweenTools>& title : {GiftTitleDotween, CongratulationTitleDotween, jackpotDotween})
        title->Owner()->SetActive(title == TitleTool());
    thankyouTitle->SetActive(_titleType == OpenBoxTitleType::thankyou);
    TitleTool()->PlayGradientTweenForward(nullptr);
    Tweens::NewSequence(this)
        .Append(Tweens::Move(titleContainer, titlePosTarget->WorldPosition(), TitleSeconds))
        .Join(Tweens::Scale(titleContainer, 1.f, TitleSeconds));
    // Sorting has to be done before the first reward is placed, because `showRewardIndex` points
    // into this list between the delayed calls.
    ShopBaseRewardComparer::Sort(listReward);
    // `SetData` has cleared them already, but the window can be opened again with the same data;
    // the old views would then stay and the index would go on from the end.
    ClearRewards();
    ShowCurrentReward();
}

void UIShowGetAwardPopup::ShowItemNextAfterRewardAnim()
{
    ++showRewardIndex;
    ShowCurrentReward();
}

// A reward that `Place` refuses is passed over without a wait. With three rewards, the second
// lacking a prefab, the first appears, then after one interval the third, and after another the
// tap is allowed. An empty list allows it at once.
void UIShowGetAwardPopup::ShowCurrentReward()
{
    for (; showRewardIndex < std::ssize(listReward); ++showRewardIndex)
        if (Place(listReward[showRewardIndex]))
            return CallLater(RewardInterval + (snapOpen ? snapDeltaTime : 0),
                             [this] { ShowItemNextAfterRewardAnim(); });
    TapToContinue->SetActive(true);
    isCanHideWindow = true;
}

// Returns false when the prefab is missing or the slots are used up; such a reward is not shown
// and does not fly. Coins need no free slot, and `posIndex` advances only for the others, so it
// can lag behind `showRewardIndex`.
bool UIShowGetAwardPopup::Place(const Reward& reward)
{
    const bool isCoins = Is<CoinsReward>(reward);
    const auto source =
        ResourceManager::GetResource<SceneObject>("RewardPrefabs", reward->GetUIPrefabNameLightEffect());
    if (!source || (!isCoins && posIndex >= std::ssize(ItemPosArray)))
        return false;
    const Ref<SceneObject> object = Instantiate(source, isCoins ? CoinItemRoot : ItemPosArray[posIndex++]);
    object->SetActive(true);
    WriteAmount(object, reward);
    UIAnimationAssistant::SetMyselfZero(object, isCoins ? 1 : Is<UnlimitedLivesReward>(reward) ? 0.7f : 0.8f);
    // With several coin rewards the last view is kept, and it later carries their sum: 100 and 50
    // leave from it as 150.
    if (isCoins)
        uiBaseGiftCoin = object->GetComponent<UIBaseGift>();
    shownRewards.push_back({reward, object});
    if (const Ref<CanvasGroup> group = object->GetComponentInChildren<CanvasGroup>())
        AwardItemDotween->listCharArray.push_back(group);
    else
        Log("The reward view {} needs a canvas group to fade out", object->Name());
    TweenPlayer::RestartAll(object);
    return true;
}

// Taps count only once all rewards are placed and the title has stopped playing. The title fades
// first, then the rewards, then the flight starts.
void UIShowGetAwardPopup::CloseWindowAction()
{
    if (!isCanHideWindow || TitleTool()->isPlaying)
        return;
    isCanHideWindow = false;
    // The tweens may finish after the window is gone or has been given new data. If the tap came
    // in opening 3 and `RunCallback` has since made it 4, the late callback returns without
    // touching anything.
    const auto isCurrent = [self = Ref(this), tapped = opening] { return self && self->opening == tapped; };
    TitleTool()->PlayGradientTweenReverse([this, isCurrent] {
        if (!isCurrent())
            return;
        AwardItemDotween->PlayGradientTweenReverse([this, isCurrent] {
            if (isCurrent())
                FlyRewards();
        });
    });
}

void UIShowGetAwardPopup::FlyRewards()
{
    PlayUiSound("rewardshow");
    int coins = 0;
    for (const ShownReward& shown : shownRewards) {
        ReadyForFlight(shown.object);
        if (Is<CoinsReward>(shown.reward))
            coins += shown.reward->GetAmount();
        else if (RewardScreens::Town())
            FlyTool(shown);
    }
    // The coin routine closes the window itself when its flight is over. Without coins, or without
    // a town, a delay does it: four rewards give 4 × 0.05 = 0.2 seconds.
    if (uiBaseGiftCoin && RewardScreens::Town())
        StartRoutine(CoinsFlyToCoinIconRoutine(coins));
    else
        CallLater(CloseDelayPerReward * listReward.size(), [this] { CloseWindow(); });
}

void UIShowGetAwardPopup::FlyTool(const ShownReward& shown)
{
    // Rewards of lives go to the heart, all others to the level button.
    const Ref<SceneObject> target = Is<UnlimitedLivesReward, LivesRefillReward, OneLiveRefillReward>(shown.reward)
                                        ? SceneObjectExtensions::GetHeartIconOnGameUI()
                                        : SceneObjectExtensions::GetLevelButtonHitPointOnGameUI({});
    const auto flight = UIMainController::Instance()->GetWindow<UIFlyToolPopup>(UIFlyToolPopup::NameId);
    flight->SetData(shown.object, listReward.size() == 1 ? ItemRoot : shown.object, target, [] {
        if (const auto audio = AudioManager::Instance())
            audio->ClipSimplePlayPiecesAdd();
    });
    flight->OpenPopup();
}

// Picks the counter that the player has in view: the level's, then the bank's, and failing both
// the town's, whose bar is borrowed until `CloseWindow` gives it back.
Ref<UICurrencyItem> UIShowGetAwardPopup::RevealTargetCounter()
{
    if (IsBuyingInLevel()) {
        HUDController::Instance()->ShowCoinPanel();
        return SceneObjectExtensions::GetCoinsOnMatch3HudUI();
    }
    const Ref<UICurrencyItem> bank = RewardScreens::BankCoinCounter();
    return bank ? bank : townBar.RevealCoinCounter();
}

Routine UIShowGetAwardPopup::CoinsFlyToCoinIconRoutine(int count)
{
    uiBaseGiftCoin->TMPText->SetNumber(count);
    const Ref<SceneObject> target = RevealTargetCounter()->GetIconTransform();
    // The counter may have been revealed only just now, so the frame is let finish before coins
    // head for it.
    co_await EndOfFrame();

    const Ref<SceneObject> CoinImage = uiBaseGiftCoin->icon->Owner();
    // Launches one coin. Its x arrives after 0.8 seconds and its y after 1, which bends the path;
    // the copy is destroyed as the longest tweens end.
    const auto launch = [target, CoinImage] {
        const Ref<SceneObject> coin = CoinFlight::CopyAsCoin(CoinImage, target);
        Tweens::LocalMoveX(coin, 0, 0.8f);
        Tweens::LocalMoveY(coin, 0, 1);
        Tweens::Scale(coin, 1.f, 1);
        Destroy(coin, 1);
    };
    // The old balance must be the one before this reward. With 500 coins now and 150 flying, it is
    // 350 if they were paid beforehand and 500 if not.
    co_await CoinFlight::Run({.count = count,
                              .oldBalance = GameController::Instance()->GetCoins() - (coinsPaidBefore ? count : 0),
                              .counter = SceneObjectExtensions::GetCoinsOnGameUI(),
                              .amount = uiBaseGiftCoin->TMPText,
                              .amountPrefix = "×",
                              .sound = "coinappear",
                              .from = CoinImage,
                              .to = target,
                              .hitEffect = coinHitEffect,
                              .launch = launch});
    RewardScreens::Town()->UpdateElements();
    // Keep this last: closing stops all routines of the window, this one included.
    CloseWindow();
}

void UIShowGetAwardPopup::CloseWindow()
{
    // Taken back before the town's restore, which then decides what the town shows: a tab, a clan's card or the
    // level window keep the bar out of view.
    townBar.GiveBack();
    UIPopupWindow::CloseWindow();
    // During a purchase in a level the town's elements are left as they are.
    if (const Ref<UIGameWindow> town = RewardScreens::Town(); town && !IsBuyingInLevel()) {
        // A bank on its way out leaves the bare town, as a closed one does; one on its way in keeps the town's tabs.
        if (RewardScreens::IsCompletelyOpen(UIBankShopPopup::NameId) ||
            RewardScreens::IsOpening(UIBankShopPopup::NameId))
            town->ShowBottomElements(true);
        else
            GameController::Instance()->ShowGameUIHud();
    }
    // Runs after the screen is restored, so that whatever the callback opens or hides is not
    // undone by the lines above.
    RunCallback();
}
