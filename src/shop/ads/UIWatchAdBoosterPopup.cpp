/*
 * Hands over the booster that a video has won. Inside a level SetData picks the booster, and once
 * the popup is fully open PrepareBooster puts a board object in the place of the picture; from the
 * task and try-again windows SetDataFromTaskWindow selects the booster for free and shows a flat
 * picture. One of the two has to run before OpenWindow, since callbackType, which they set, steers
 * both the preparation and the claim button. The booster is chosen by then, so claiming only moves
 * the game on and closes the popup.
 */
#include "shop/ads/UIWatchAdBoosterPopup.h"

#include "content/localization/Language.h"
#include "content/localization/TMPLocalize.h"
#include "content/localization/styles/LocalizedTextStyleComponent.h"
#include "content/localization/styles/TextStyleBase.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/screens/boosters/FreeBoosterObj.h"
#include "match3/screens/endings/LevelEnding.h"
#include "match3/screens/endings/UITryLevelAgainWindow.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using Match3Engine::ContentAssistant;
using Match3Engine::SessionAssistant;

ENGINE_TYPE(UIWatchAdBoosterPopup, UIPopupWindow);

namespace {

/// The look of a bomb booster; none for any other kind.
std::optional<int> BombLook(BoosterType type)
{
    switch (type) {
    case BoosterType::Bomb_H: return UIWatchAdBoosterPopup::LineBomb;
    case BoosterType::Bomb_Square: return UIWatchAdBoosterPopup::SquareBomb;
    case BoosterType::Bomb_Rainbow: return UIWatchAdBoosterPopup::Rainbow;
    default: return std::nullopt;
    }
}

/// The picture of a booster that a window's video can win; the windows offer a flying fish and two extra moves too.
std::optional<size_t> IconOf(BoosterType type)
{
    switch (type) {
    case BoosterType::Bomb_FishFly: return UIWatchAdBoosterPopup::FishIcon;
    case BoosterType::BonusMoves2: return UIWatchAdBoosterPopup::TwoMovesIcon;
    default: break;
    }
    // The look numbers double as places in the list of pictures.
    if (const auto look = BombLook(type))
        return static_cast<size_t>(*look);
    return std::nullopt;
}

} // namespace

void UIWatchAdBoosterPopup::Describe(TypeBuilder<UIWatchAdBoosterPopup>& type)
{
    ENGINE_REQUIRED(type, Title, Description, buttonText, DiffBgSp, DiffRibbonSp, DiffDotsSp,
                    LocalizedTextStyleComponentTitle, boosterTypeIconSp);
    ENGINE_FIELDS(type, boosterNum, callbackType, DiffBgSprite, DiffBgInnerSprite, DiffBgInnerSp, DiffRibbonSprite,
                  DiffDotsSprite, textStyleArrTitle, boosterTypeIconSprite);
    ENGINE_METHODS(type, OnClaimButtonClick);
}

void UIWatchAdBoosterPopup::ToggleBooster(BoosterType type)
{
    GameController::Instance()->OnBoosterButtonClick(type);
}

// The booster is clicked here and not at the claim, so a second call for the same popup would
// click it a second time.
void UIWatchAdBoosterPopup::SetData(int adType)
{
    // The object left over from an earlier popup is hidden before a new one is shown.
    if (SessionAssistant::main && SessionAssistant::main->freeboserObj)
        SessionAssistant::main->freeboserObj->Owner()->SetActive(false);
    callbackType = adType;
    SetButtonText("Shop.Claim", "Shop");
    switch (adType) {
    case ThreeFreeMoves:
        boosterNum = ThreeMoves;
        ToggleBooster(BoosterType::BonusMoves3);
        break;
    case LevelBooster:
        if (const auto hud = HUDController::Instance()) {
            const BoosterType drawn = hud->currentBoosterRate.BoosterType;
            ToggleBooster(drawn);
            // A drawn booster other than the three bombs has no look, and boosterNum then keeps
            // its value.
            boosterNum = BombLook(drawn).value_or(boosterNum);
        }
        break;
    case TwoMoves:
        boosterNum = TwoMovesLook;
        ToggleBooster(BoosterType::BonusMoves2);
        break;
    default: break;
    }
    SetDiffcultTemplate();
}

void UIWatchAdBoosterPopup::SetDataFromTaskWindow(bool isFromTask, BoosterType type)
{
    callbackType = isFromTask ? FromTaskWindow : FromTryAgain;
    // The video has paid for this booster: it is chosen, and lands without touching the stock, however the popup is
    // closed. A toggle would drop a booster that the player had chosen already, or charge the stock for it.
    GameController::Instance()->SelectFreeBooster(type);
    SetButtonText(isFromTask ? "TasksForLevelWindow.Play" : "TasksForLevelWindow.Retry", "Common");
    // A booster without a picture, or a list too short for it, leaves the sprite as it was.
    if (const auto icon = IconOf(type); icon && *icon < boosterTypeIconSprite.size())
        boosterTypeIconSp->SetSprite(boosterTypeIconSprite[*icon]);
    // PrepareBooster may have hidden the picture at an earlier opening inside a level.
    boosterTypeIconSp->Owner()->SetActive(true);
    SetDiffcultTemplate();
}

void UIWatchAdBoosterPopup::SetButtonText(const std::string& key, const std::string& sheet)
{
    // The localizing component gets the key too, so that the key it holds and the button's text
    // agree; the text is set either way.
    if (const auto localize = buttonText->Owner()->GetComponent<TMPLocalize>())
        localize->SetTextKey(key, sheet);
    buttonText->SetText(Language::Get(key, sheet));
}

void UIWatchAdBoosterPopup::SetDiffcultTemplate()
{
    // The difficulty is the index into each list: a tier of 2 takes the third picture. A list that
    // ends before it leaves its part of the popup as it was.
    const auto tier = static_cast<size_t>(LevelEnding::Difficulty());
    const auto dress = [tier](const Ref<Image>& image, const std::vector<Asset<Sprite>>& pictures) {
        if (tier < pictures.size())
            image->SetSprite(pictures[tier]);
    };
    dress(DiffBgSp, DiffBgSprite);
    dress(DiffRibbonSp, DiffRibbonSprite);
    dress(DiffDotsSp, DiffDotsSprite);
    if (tier < textStyleArrTitle.size()) {
        LocalizedTextStyleComponentTitle->textStyle = textStyleArrTitle[tier];
        LocalizedTextStyleComponentTitle->ApplyStyle();
    }
}

void UIWatchAdBoosterPopup::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    // An opening during the wait of an earlier one replaces that routine, so the board object is
    // not fetched twice.
    StopRoutine(PrepareRoutine);
    StartRoutine(PrepareBooster(), PrepareRoutine);
}

Routine UIWatchAdBoosterPopup::PrepareBooster()
{
    // The icon's position is read after the opening has finished, as the board object is placed
    // exactly there.
    co_await Until([this] { return IsWindowCompletelyOpen(); });
    // The types used inside a level get a board object. A new one needs a number within this
    // range, and a case in SetData and OnClaimButtonClick.
    if (callbackType < ThreeFreeMoves || callbackType > TwoMoves)
        co_return;
    if (!SessionAssistant::main || !ContentAssistant::main)
        co_return;
    const Vec3 position = boosterTypeIconSp->Owner()->WorldPosition();
    const auto item = ContentAssistant::main->GetItem<FreeBoosterObj>(BoardItem, position);
    if (!item)
        co_return;
    SessionAssistant::main->freeboserObj = item;
    item->Owner()->SetActive(true);
    item->Owner()->SetWorldPosition(position);
    item->SetData(boosterNum);
    // Hidden last: after each early return above, the picture stays to show the booster.
    boosterTypeIconSp->Owner()->SetActive(false);
}

void UIWatchAdBoosterPopup::CloseWindow()
{
    UIPopupWindow::CloseWindow();
    // Without this the routine could still place a board object after the popup has closed.
    StopRoutine(PrepareRoutine);
}

void UIWatchAdBoosterPopup::OnClaimButtonClick()
{
    const auto windows = UIMainController::Instance();
    switch (callbackType) {
    case FromTaskWindow:
        // A window or HUD that is not there is passed over, and the popup closes all the same.
        if (const auto task = windows->GetWindow(UIConstants::WINDOW_MATCH3TASK).As<UIMatch3TaskWindow>())
            task->OnClickPlayButton();
        break;
    case ThreeFreeMoves:
    case LevelBooster:
    case TwoMoves:
        if (const auto hud = HUDController::Instance())
            hud->BoostersFromMatch3SceneWatchAd();
        break;
    case FromTryAgain:
        if (const auto retry = windows->GetWindow(UIConstants::WINDOW_TRY_LEVEL_AGAIN).As<UITryLevelAgainWindow>())
            retry->ButtonRetryAction();
        break;
    default: break;
    }
    CloseWindow(PopupCallbackParameters{});
}
