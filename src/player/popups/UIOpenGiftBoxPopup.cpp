/*
 * Takes a gift box from its fall to its close, with phase as the guard: SetData makes it Shut, the
 * opening tap Opening, the flight of the gifts Revealed, a coin flight Leaving, and CloseWindow
 * Idle. SetData has to come before OpenWindow, whose DropRoutine brings the buttons in. The counts
 * are drawn once into shownCounts, which runs parallel to currentWeightedGiftNodesLists and serves
 * both the payment and the views. The video, the reveal, the closing and the quitting of the game
 * all call GrantGifts, and the first of them pays.
 */
#include "player/popups/UIOpenGiftBoxPopup.h"

#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "content/localization/LocalizedImage.h"
#include "core/KelpConstants.h"
#include "core/NumberTexts.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/skeleton/BoneFollower.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/data/Random.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/daily/DailyBonusController.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GeneralSettings.h"
#include "match3/screens/hud/HUDController.h"
#include "player/StorageController.h"
#include "player/gifts/GiftBoxSize.h"
#include "player/gifts/GiftsInBoxPack.h"
#include "player/gifts/GiftsPack.h"
#include "player/gifts/WeightedGifts.h"
#include "player/popups/CoinFlight.h"
#include "player/popups/RewardScreens.h"
#include "player/popups/UIBaseGift.h"
#include "player/rewards/RewardType.h"
#include "player/rewards/Rewards.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/ads/PlayType.h"
#include "town/characters/NPCController.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/currency/UICurrencyItem.h"

using namespace engine;

namespace {

using Title = UIDailyBonusGiftBox::GiftBoxTitle;

// IsShown reads this list for the views and for the payment alike, so a kind that is missing here
// is neither shown nor paid. LivesRefill is decided before the list is read.
constexpr RewardType rewardTypeNotScrap[] = {RewardType::Coins,
                                             RewardType::Timed_Rainbow,
                                             RewardType::Timed_FishFly,
                                             RewardType::Timed_StrippedBomb,
                                             RewardType::Timed_SquareBomb,
                                             RewardType::WoodenSpoon,
                                             RewardType::OvenMitten,
                                             RewardType::PastryBag,
                                             RewardType::CakeSpade,
                                             RewardType::Timed_Lives,
                                             RewardType::LivesRefill,
                                             RewardType::Bomb_FishFly,
                                             RewardType::Bomb_Rainbow,
                                             RewardType::Bomb_Square,
                                             RewardType::Bomb_Stripped,
                                             RewardType::EpisodePhoto};

/// The kinds whose number is the gift's own value; the others show, and pay, a number drawn from the gift's range.
bool IsPaidAtValue(RewardType kind)
{
    return kind == RewardType::Coins || kind == RewardType::WoodenSpoon || kind == RewardType::OvenMitten ||
           kind == RewardType::Timed_Lives || kind == RewardType::LivesRefill;
}

constexpr float BannerRestY = -1800;
constexpr float PlainButtonDelay = 2;
constexpr float ItemAppearScale = 0.85f;
constexpr float ItemHomeScale = 0.7f;
constexpr float ItemMoveSeconds = 0.3f;
constexpr float CoinsLingerSeconds = 0.4f;
constexpr float ItemLingerSeconds = 1.3f;

Ref<SceneObject> AddEffect(Ref<SceneObject> source, Ref<SceneObject> parent)
{
    const Ref<SceneObject> effect = Instantiate(source, parent);
    UIAnimationAssistant::SetMyselfZero(effect, 1);
    return effect;
}

// Hands the effect over: it is destroyed after the given seconds, so the caller need not keep it.
void PlayFor(Ref<SceneObject> effect, float seconds)
{
    UIAnimationAssistant::PlayChildParticles(effect);
    Destroy(effect, seconds);
}

// Gives the text key of the guide, or null when the guide stays away. Without a
// DailyBonusController every flag counts as not seen.
const char* GuideKey(Title title)
{
    const Ref<DailyBonusController> bonus = DailyBonusController::Instance();
    const auto seen = [&](bool DailyBonusController::* flag) { return bonus && (*bonus).*flag; };
    if (title == Title::StarReward && !seen(&DailyBonusController::IsFueShownStarReward))
        return "OpenGift.StarBox.wiz";
    if (title == Title::DailyBonus && !seen(&DailyBonusController::IsFueShown))
        return "OpenGift.DailyBonus.wiz";
    if (title == Title::MapReward && !seen(&DailyBonusController::IsFueShownMapReward))
        return "OpenGift.MapBox.wiz";
    // ForceFUEShow brings this text for any title that no case above has caught.
    if ((title == Title::RndLevelReward && seen(&DailyBonusController::IsFueShownRndLevelReward)) ||
        ResourceManager::GetGeneralSettings()->ForceFUEShow())
        return "OpenGift.LevelBox.wiz";
    return nullptr;
}

bool IsDoublingVideoReady()
{
    // Without an ads manager the answer is no, and the box gets its plain open button.
    const auto ads = AdvertisementManager::Instance();
    return ads && ads->IsReadyByWatchLimits(PlayType::OnLevelCompleteChestAdx2) &&
           ads->IsReadyRewardVideo(PlayType::OnOutOfMoves);
}

} // namespace

ENGINE_TYPE(UIOpenGiftBoxPopup, UIPopupWindow);

void UIOpenGiftBoxPopup::Describe(TypeBuilder<UIOpenGiftBoxPopup>& type)
{
    ENGINE_REQUIRED(type, boxTitle, WizText, BannerSr, BannerSp, box, guide, WizBubbleFrame, BoneFollower, ItemRoot,
                    scrapImageTrans, BlackCarpet, giftrootPos, _animationController);
    ENGINE_REQUIRED(type, fxBoxFall, fxBoxOpen, BoosterScrapFX, UnlimitedLiveScrapFX, scrapFragmentFX, coinHitEffect,
                    fxBoxAfterOpen, TimedScrapFX);
    ENGINE_REQUIRED(type, bottomContainer, openBtnPanel, x2BtnPanel, buttonx2OnX2Panel, openButtonOnx2Panel,
                    closeButton, noThanksButton, speedUpPanel, textContainer, popupDes);
    ENGINE_METHODS(type, OnClickOpenBoxButton, OnClickSpeedUpButton, OnClickClosedButton, setBannerHide);
}

GiftBoxSize UIOpenGiftBoxPopup::Size() const
{
    // A box without a pack is treated as a small one.
    const Asset<GiftsInBoxPack>& pack = currentboxConfigure.GiftsPack;
    return pack ? pack->giftBoxSize : GiftBoxSize::Small;
}

std::string UIOpenGiftBoxPopup::BoxAnimation(const char* step) const
{
    // The advertisement chest has no animations of its own and borrows those of the medium box.
    // The name is the size's number and the step: a size numbered 1 falls with "1_fall".
    const GiftBoxSize look = Size() == GiftBoxSize::AdChest ? GiftBoxSize::Medium : Size();
    return std::to_string(static_cast<int>(look)) + step;
}

void UIOpenGiftBoxPopup::SetData(UIDailyBonusGiftBox::GiftBoxConfigure boxConfigure, std::vector<Gift> nodes,
                                 Action callback, bool hideGameUI, bool enableX2)
{
    HideGuide();
    // Allows the opening tap again; OnClickOpenBoxButton and the video callback act in this phase
    // only.
    phase = Phase::Shut;
    close = false;
    _hideGameUI = hideGameUI;
    preSpeed = GameController::Instance()->GameSpeed;
    // Has to be in place before the title and ResetBanner below, which read the title and the size
    // from it.
    currentboxConfigure = std::move(boxConfigure);
    currentWeightedGiftNodesLists = std::move(nodes);
    // An empty list is the sign for DrawCounts to draw; counts left from the last box would be
    // paid again.
    shownCounts.clear();
    enableButtonx2 = enableX2;
    buttonX2IsClicked = false;
    granted = false;
    m_CloseWindowCallback = std::move(callback);
    // Cleared here, so a caller who wants to hear of the payment sets it after SetData.
    m_OnGranted = nullptr;

    for (const Ref<SceneObject>& part : {openBtnPanel, closeButton, x2BtnPanel, noThanksButton, textContainer})
        part->SetActive(false);
    // The container is on while its panels are off; DropRoutine switches on the panels that this
    // box needs.
    bottomContainer->SetActive(true);
    const std::string title = EnumName(currentboxConfigure.boxTitle);
    boxTitle->SetText(Language::Get("giftboxTitle." + title, KelpConstants::LOCALIZATION_SHEET_QUESTS));
    ResetBanner();
    ClearGifts();
    if (const auto ads = AdvertisementManager::Instance())
        ads->OnUIPageView(nameId + "|" + title);
}

void UIOpenGiftBoxPopup::ResetBanner()
{
    const Ref<SceneObject> banner = BannerSr->Owner();
    banner->SetActive(true);
    banner->SetLocalPosition({0, BannerRestY, 0});
    // The fade of an earlier opening lasts 1.2 seconds and could otherwise go on changing the new
    // banner's alpha.
    Tweens::Kill(banner->GetComponent<CanvasGroup>());
    // Sizes above 2 share the third sprite: size 3 also takes index 2.
    BannerSr->SetSprite(BannerSp.at(std::min(static_cast<int>(Size()), 2)));
    const Ref<LocalizedImage> localized = banner->GetComponent<LocalizedImage>();
    // The sprite's name is the key for its localized picture, so the sprite must be set first.
    localized->key = BannerSr->GetSprite()->Name();
    localized->DoLocalizeImages();
}

void UIOpenGiftBoxPopup::setBannerHide()
{
    BannerSr->GetComponent<CanvasGroup>()->alpha = 0;
}

void UIOpenGiftBoxPopup::ClearGifts()
{
    BlackCarpet->alpha = 0;
    BoneFollower->DestroyChildren();
    // The dark backdrop is itself a child of ItemRoot and has to outlive the gifts.
    for (const Ref<SceneObject>& child : ItemRoot->Children())
        if (child != BlackCarpet->Owner())
            Destroy(child);
    waitToFlyCoins = 0;
    // Must not outlast its view: ShowGiftRoutine takes a filled coinItem as a pile to add coins
    // to.
    coinItem = {};
}

void UIOpenGiftBoxPopup::SetWizData(const std::string& text)
{
    WizText->SetText(text);
    // The guide is not shown yet; the flag tells DropRoutine to bring it in when the box has
    // landed.
    showWizFlag = true;
}

void UIOpenGiftBoxPopup::ChooseGuideText()
{
    // Without a key, a text given through SetWizData after SetData stays in place.
    if (const char* key = GuideKey(currentboxConfigure.boxTitle))
        SetWizData(Language::Get(key, KelpConstants::LOCALIZATION_SHEET_FUE));
}

void UIOpenGiftBoxPopup::ShowGuide()
{
    guide->Owner()->SetActive(true);
    guide->color = Color();
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(
        guide, {{.animName = "1"}, {.animName = "1_idle", .loop = true}}, true);
    WizBubbleFrame->SetActive(true);
}

void UIOpenGiftBoxPopup::HideGuide()
{
    if (guide->Owner()->IsActive())
        guide->Reset();
    guide->Owner()->SetActive(false);
    WizBubbleFrame->SetActive(false);
    WizText->SetText("");
    // Resets the flag too, so a box without a text does not show the guide of the one before.
    showWizFlag = false;
}

void UIOpenGiftBoxPopup::OpenWindow()
{
    // A second call while the window is up must not restart the fall.
    if (IsWindowVisible())
        return;
    scrapFragmentFX->SetActive(false);
    if (const auto ads = AdvertisementManager::Instance())
        ads->HideBanner();
    ChooseGuideText();
    // Read again, since the game speed may have changed after SetData; OnClickSpeedUpButton goes
    // back to this value.
    preSpeed = GameController::Instance()->GameSpeed;
    UIPopupWindow::OpenWindow();
    fxFollowing = true;
    box->Reset();
    // Keeps the box out of sight until DropRoutine starts its fall.
    box->SetAlpha(0);
    StartRoutine(DropRoutine());
    if (const Ref<UIGameWindow> town = RewardScreens::Town(); town && _hideGameUI)
        town->HideHUD(true);
    popupDes->SetActive(false);
}

void UIOpenGiftBoxPopup::Update()
{
    // Keeps the effects and the start of the gifts on the box's "fx" bone while the box moves.
    if (fxFollowing)
        BoneFollower->SetWorldPosition(box->BonePosition("fx"));
}

Routine UIOpenGiftBoxPopup::DropRoutine()
{
    co_await NextFrame();
    _animationController->Play("BoxPiles");
    // The box falls only after this clip has ended.
    co_await While([this] { return _animationController->IsPlaying("BoxPiles"); });

    PlayFor(AddEffect(fxBoxFall, BoneFollower->Parent()), 1.25f);
    // Hung on the fall animation, so the banner's words and the guide come with the landing and
    // not with the start of the fall.
    const auto landed = [this] {
        _animationController->Play("BoxBannerWordShow");
        if (showWizFlag)
            ShowGuide();
    };
    // Sets the colour again after OpenWindow turned the alpha to zero.
    box->color = Color();
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(
        box,
        {{.animName = BoxAnimation("_fall"), .callback = landed}, {.animName = BoxAnimation("_idle"), .loop = true}},
        true);
    PlayUiSound("chestappear");
    co_await Seconds(0.4f);

    PlayUiSound("chestjump");
    bottomContainer->SetActive(true);
    // Both the caller's wish and a ready video are needed for the doubling panel; otherwise the
    // plain button comes at once.
    if (!enableButtonx2 || !IsDoublingVideoReady()) {
        openBtnPanel->SetActive(true);
        co_return;
    }
    openButtonOnx2Panel->SetActive(false);
    x2BtnPanel->SetActive(true);
    buttonx2OnX2Panel->SetActive(true);
    // The doubling button stands alone for two seconds before the plain one joins it.
    co_await Seconds(PlainButtonDelay);
    openButtonOnx2Panel->SetActive(true);
}

void UIOpenGiftBoxPopup::ButtonChestAdx2AdvertisementActionCallback(bool watched)
{
    // A video that was broken off, or one that ends after the box was opened another way, changes
    // nothing.
    if (!watched || phase != Phase::Shut)
        return;
    // Set before the payment, since DrawCounts doubles by this flag and IsShown lets the lives
    // refill through by it.
    buttonX2IsClicked = true;
    // The watched video has earned the doubled gifts: they are paid and saved now, before the box has opened, so
    // that a game left meanwhile keeps them.
    GrantGifts();
    OnClickOpenBoxButton();
}

void UIOpenGiftBoxPopup::OnClickOpenBoxButton()
{
    // Stops a second tap, and a tap on the plain button once the video has opened the box.
    if (phase != Phase::Shut)
        return;
    phase = Phase::Opening;
    bottomContainer->SetActive(false);
    HideGuide();
    Tweens::Fade(BannerSr->GetComponent<CanvasGroup>(), 0, 1.2f);

    const Ref<SceneObject> effect = AddEffect(fxBoxOpen, BoneFollower->Parent());
    // The effect holds two variants as its first two children: one for the big box, one for the
    // other sizes.
    effect->Child(0)->SetActive(Size() != GiftBoxSize::Big);
    effect->Child(1)->SetActive(Size() == GiftBoxSize::Big);
    PlayFor(effect, 2.9f);

    // The gifts come out only when the opening animation calls back; until then a closing of the
    // window pays them instead.
    const auto opened = [this] { StartRoutine(ShowGiftFlyFromBoxRoutine()); };
    box->color = Color();
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(box,
                                                         {{.animName = BoxAnimation("_open"), .callback = opened},
                                                          {.animName = BoxAnimation("_afteropening"), .loop = true}},
                                                         true);
    PlayUiSound("chestopen");
    StartRoutine(PlayAfterOpenEffect());
    PlayUiSound("rewardshow");
    speedUpPanel->SetActive(true);
}

Routine UIOpenGiftBoxPopup::PlayAfterOpenEffect()
{
    co_await Seconds(1.27f);
    // Sizes above 3 share the fourth effect. It hangs on BoneFollower itself and so moves with the
    // box.
    PlayFor(AddEffect(fxBoxAfterOpen.at(std::min(static_cast<int>(Size()), 3)), BoneFollower), 1.9f);
}

void UIOpenGiftBoxPopup::OnClickSpeedUpButton(bool isSpeedUp)
{
    // The way back leads to the speed that was in force before the box, not to 1. CloseWindow
    // calls this with false to undo a speed-up.
    AppUtils::SetTimeScale(isSpeedUp ? 2 : preSpeed);
    speedUpPanel->SetActive(false);
}

bool UIOpenGiftBoxPopup::IsShown(const WeightedGiftNode& node) const
{
    // The lives refill comes as an extra for watching the video: without it the gift is neither
    // shown nor paid.
    if (node.rewardType == RewardType::LivesRefill)
        return buttonX2IsClicked;
    return std::ranges::count(rewardTypeNotScrap, node.rewardType) > 0;
}

void UIOpenGiftBoxPopup::DrawCounts()
{
    // The first draw stands. After a video the gifts are paid before the box opens, and the views
    // must later show the same numbers.
    if (!shownCounts.empty())
        return;
    for (const Gift& node : currentWeightedGiftNodesLists) {
        // A doubled opening doubles every gift but the lives refill, which it alone brings.
        const int times = buttonX2IsClicked && node->rewardType != RewardType::LivesRefill ? 2 : 1;
        const int drawn =
            IsPaidAtValue(node->rewardType) ? node->Value() : Random::Range(node->_minValue, node->_maxValue + 1);
        // A drawn 3 becomes 6 in a doubled opening. An entry is added for hidden gifts as well, so
        // the indexes match the list of gifts.
        shownCounts.push_back(drawn * times);
    }
}

void UIOpenGiftBoxPopup::GrantGifts()
{
    // Pays once per box. In the Idle phase there is no box to pay for, which also covers quitting
    // the game with the popup closed.
    if (granted || phase == Phase::Idle)
        return;
    // Set before anything is paid, so a call that comes back here from a grant or from the
    // callback does nothing.
    granted = true;
    DrawCounts();
    for (size_t i = 0; i < currentWeightedGiftNodesLists.size(); ++i) {
        WeightedGiftNode& node = *currentWeightedGiftNodesLists[i];
        if (!IsShown(node))
            continue;
        // Every kind is paid what it shows; the pack's own number stays as it is, whatever the grant does.
        struct KeepValue {
            WeightedGiftNode& node;
            int value = node.Value();
            ~KeepValue() { node.SetValue(value); }
        } keep{node};
        // ApplyGift pays the node's own value, so the drawn count is put there for the moment;
        // keep restores the old one at the end of each pass.
        node.SetValue(shownCounts[i]);
        node.ApplyGift();
    }
    if (const Action onGranted = std::exchange(m_OnGranted, nullptr))
        onGranted();
    // Saved after the callback, so whatever that changes is saved along with the gifts.
    StorageController::Instance()->SaveAll();
    if (const auto helpers = NPCController::Instance())
        helpers->RefreshNPCStatList();
}

Routine UIOpenGiftBoxPopup::ShowGiftFlyFromBoxRoutine()
{
    phase = Phase::Revealed;
    // Also fills shownCounts, which the loop below reads. After a video it returns at once and the
    // counts are already there.
    GrantGifts();
    ItemRoot->SetWorldPosition(BoneFollower->WorldPosition());
    // Gifts beyond the number of places are paid but get no view. A hidden gift keeps its place
    // empty: with the second of three hidden, places 0 and 2 are used.
    for (size_t i = 0; i < std::min(currentWeightedGiftNodesLists.size(), giftrootPos.size()); ++i)
        if (IsShown(*currentWeightedGiftNodesLists[i]))
            StartRoutine(
                ShowGiftRoutine(currentWeightedGiftNodesLists[i], shownCounts[i], giftrootPos[i]->WorldPosition()));
    co_await EndOfFrame();
    closeButton->SetActive(true);
}

Routine UIOpenGiftBoxPopup::ShowGiftRoutine(Gift node, int shown, Vec3 home)
{
    const bool isCoins = node->rewardType == RewardType::Coins;
    // Several coin gifts share one pile: after 50, a gift of 30 raises waitToFlyCoins to 80 and
    // makes no second view.
    if (isCoins && coinItem) {
        CollectCoins(shown);
        co_return;
    }
    const Ref<UIBaseGift> item = UIBaseGift::Make(node, ItemRoot);
    // A gift without a template has been paid already and just has no view.
    if (!item)
        co_return;
    item->Owner()->SetLocalScale({ItemAppearScale, ItemAppearScale, 1});
    item->SetWorldPosition(scrapImageTrans->WorldPosition());
    if (isCoins) {
        // Set before the first wait, so that the next coin gift finds the pile, and before
        // CollectCoins, which writes on it.
        coinItem = item;
        item->PlayClip(UIBaseGift::AppearClip);
        CollectCoins(shown);
    } else {
        Decorate(*item, *node, shown);
    }
    co_await Seconds(isCoins ? CoinsLingerSeconds : ItemLingerSeconds);
    // Keeps the item's own depth and takes only x and y from its place.
    Tweens::Move(item->Owner(), {home.x, home.y, item->WorldPosition().z}, ItemMoveSeconds);
    Tweens::Scale(item->Owner(), ItemHomeScale, ItemMoveSeconds);
    item->PlayClip(UIBaseGift::IdleClip);
}

void UIOpenGiftBoxPopup::CollectCoins(int coins)
{
    PlayUiSound("coinappear");
    waitToFlyCoins += coins;
    coinItem->TMPText->SetText("×" + NumberTexts::Amount(waitToFlyCoins));
}

void UIOpenGiftBoxPopup::Decorate(UIBaseGift& item, const WeightedGiftNode& node, int shown)
{
    const auto addEffect = [&](Ref<SceneObject> source) {
        const Ref<SceneObject> effect = AddEffect(source, ItemRoot);
        effect->SetWorldPosition(item.WorldPosition());
        return effect;
    };
    // Bomb views hide their second child and take one of three effects: 0 for striped and fish, 1
    // for square, 2 for rainbow.
    const auto showBomb = [&](int effect, const std::string& text) {
        item.Owner()->Child(1)->SetActive(false);
        item.TMPText->SetText(text);
        addEffect(TimedScrapFX.at(effect));
    };
    // A bomb shows how many; a timed booster, how long (its number is in minutes).
    const std::string count = "x" + NumberTexts::Amount(shown);
    // The call takes seconds: 15 minutes are passed as 900.
    const std::string duration = UnlimitedLivesReward::GetLeftTime(shown * 60);
    switch (node.rewardType) {
    case RewardType::Bomb_Stripped:
    case RewardType::Bomb_FishFly: return showBomb(0, count);
    case RewardType::Bomb_Square: return showBomb(1, count);
    case RewardType::Bomb_Rainbow: return showBomb(2, count);
    case RewardType::Timed_StrippedBomb:
    case RewardType::Timed_FishFly: return showBomb(0, duration);
    case RewardType::Timed_SquareBomb: return showBomb(1, duration);
    case RewardType::Timed_Rainbow: return showBomb(2, duration);
    case RewardType::LivesRefill: item.TMPText->SetText(count); return Destroy(addEffect(UnlimitedLiveScrapFX), 1);
    case RewardType::Timed_Lives:
        item.TMPText->SetText(duration);
        addEffect(UnlimitedLiveScrapFX);
        return;
    // Keeps the text that the view got from its own SetOrigin.
    case RewardType::EpisodePhoto: addEffect(UnlimitedLiveScrapFX); return;
    default:
        // Single boosters come here. Their views need at least three children, since the second
        // and the third are hidden.
        item.TMPText->SetText(count);
        addEffect(BoosterScrapFX);
        item.Owner()->Child(1)->SetActive(false);
        item.Owner()->Child(2)->SetActive(false);
    }
}

void UIOpenGiftBoxPopup::OnClickClosedButton()
{
    if (phase == Phase::Leaving || phase == Phase::Idle)
        return;
    close = true;
    // Without coins, or without a town screen, there is no flight and the window closes directly.
    if (waitToFlyCoins < 1 || !RewardScreens::Town())
        return CloseWindow();
    // Blocks further taps on the close button while the coins fly.
    phase = Phase::Leaving;
    StartRoutine(PlayGiftBoxCoinsFlyRoutine());
}

Routine UIOpenGiftBoxPopup::PlayGiftBoxCoinsFlyRoutine()
{
    const auto hud = HUDController::Instance();
    // During a level the coins fly to the level's own counter; otherwise the town's bar is
    // borrowed, and CloseWindow gives it back.
    const Ref<UICurrencyItem> counter =
        hud && hud->currencyController ? SceneObjectExtensions::GetCoinsOnMatch3HudUI() : townBar.RevealCoinCounter();
    const Ref<SceneObject> target = counter->GetIconTransform();
    const Ref<SceneObject> item = coinItem->Owner();
    // Makes one flying coin, which removes itself on arrival. It captures the target and the item
    // and nothing of the popup.
    const auto launch = [target, item] {
        const Ref<SceneObject> coin = CoinFlight::Copy(target, item, item->WorldPosition());
        coin->SetLocalScale({1.5f, 1.5f, 1});
        Tweens::Move(coin, target->WorldPosition(), CoinFlight::Duration);
        Destroy(coin, CoinFlight::Duration);
    };
    // The coins were paid at the reveal, so the balance already holds them. With 500 now and 80 in
    // the pile, the counter starts at 420.
    co_await CoinFlight::Run({.count = waitToFlyCoins,
                              .oldBalance = GameController::Instance()->GetCoins() - waitToFlyCoins,
                              .delay = 0.6f,
                              .counter = counter,
                              .amount = coinItem->TMPText,
                              .amountPrefix = "x",
                              .sound = "coinappear",
                              .from = item,
                              .to = target,
                              .hitEffect = coinHitEffect,
                              .launch = launch});
    // The coins hang on the item, and would vanish with it.
    co_await Seconds(CoinFlight::Duration);
    item->SetActive(false);
    CloseWindow();
}

void UIOpenGiftBoxPopup::OnApplicationQuit()
{
    // A game left with the box unopened keeps its gifts, since the box counts as given.
    GrantGifts();
}

void UIOpenGiftBoxPopup::CloseWindow()
{
    // Taken back before the callback and the town's restore, which then decide what the town shows.
    townBar.GiveBack();
    // Skipped when no box is in progress, so a repeated close neither pays nor calls back again.
    if (phase != Phase::Idle) {
        // Must come before the phase turns Idle, in which GrantGifts refuses to pay.
        GrantGifts();
        phase = Phase::Idle;
        close = true;
        OnClickSpeedUpButton(false);
        HideGuide();
        UIAnimationAssistant::ShowSkeletonAnimationWithIndex(box, {{.animName = BoxAnimation("_disappear")}}, true);
        ClearGifts();
        // Runs with the phase already Idle and the member emptied, so a callback that closes the
        // window again does not come back here.
        if (const Action callback = std::exchange(m_CloseWindowCallback, nullptr))
            callback();
        RestoreTownScreen();
    }
    // Stops the drop, reveal and coin routines, which would otherwise go on working with views
    // that are gone.
    StopAllRoutines();
    UIPopupWindow::CloseWindow();
}

void UIOpenGiftBoxPopup::RestoreTownScreen() const
{
    const Ref<UIGameWindow> town = RewardScreens::Town();
    // Only a box that hid the town's interface brings it back, and the advertisement chest leaves
    // that alone.
    if (!town || !_hideGameUI || Size() == GiftBoxSize::AdChest)
        return;
    // While one of these windows is open or still moving, the town's elements stay hidden beneath
    // it. A window that was never made does not count as a cover.
    for (const char* cover : {"BankShopPopup", "DailyQuestPopup", "LevelComplete", "EventStarTournamentPopup"})
        if (!RewardScreens::IsCompletelyClosed(cover))
            return;
    town->ShowBottomElements(false);
    town->ShowTopElements();
}
