/*
 * Prices and sells the booster that a level offers to a player who keeps losing, using the buy
 * window on the same object. `Init` looks up the level's offer and sets up the buttons, and
 * `ShowPrice` picks the price by the losing streak. `BuyBooster` then pays if need be and selects
 * the booster in the try-again window, or sends the player to the bank. It relies on
 * `levelBoosterSettings`, which is set only when `Init` has found an offer.
 */
#include "match3/screens/boosters/UINoobHelpWindow.h"

#include "analytics/Match3AnalyiticsController.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/boosters/UIBuyBoosterWindow.h"
#include "match3/screens/endings/UITryLevelAgainWindow.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/HUDController.h"
#include "player/boosters/BoostersSettings.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using Match3Engine::LevelLoadController;

namespace {

constexpr int UsualLosingCount = 4;
constexpr char SourceType[] = "match3";
constexpr char SourceId[] = "match3_NoobHelp";

} // namespace

ENGINE_TYPE(UINoobHelpWindow, Component);

void UINoobHelpWindow::Describe(TypeBuilder<UINoobHelpWindow>& type)
{
    ENGINE_REQUIRED(type, buyButton, useButton, mask);
    ENGINE_FIELDS(type, boosterWindow, boosterBoughtCallback);
    ENGINE_METHODS(type, Init, BuyBooster);
}

void UINoobHelpWindow::Init()
{
    Log("UINoobHelpWindow init {}", LevelLoadController::LevelKey);
    const auto game = GameController::Instance();
    // The data may name a window; otherwise it is the one beside this component.
    if (!boosterWindow)
        boosterWindow = GetComponent<UIBuyBoosterWindow>();
    boosterSettings = game->BoostersSettings();
    // Dropped first, so that an early return below leaves no offer of an earlier level for
    // `BuyBooster` to sell.
    levelBoosterSettings.reset();
    const auto* const offer = game->LevelBoosterSettings()->GetElement(LevelLoadController::LevelKey,
                                                                       LevelLoadController::GetCurrentLevelNum());
    if (!offer)
        return boosterWindow->CloseWindow();
    tryAgainWindow =
        UIMainController::Instance()->GetWindow<UITryLevelAgainWindow>(UIConstants::WINDOW_TRY_LEVEL_AGAIN);
    // Leaves the offer unset, and `BuyBooster` then ignores presses. It can count on `Init` having
    // found this window whenever there is an offer.
    if (!tryAgainWindow)
        return;

    levelBoosterSettings = *offer;
    // An empty list, or a first entry of 0, falls back to 4 losses.
    loosingCount = offer->failsCount.empty() || offer->failsCount[0] == 0 ? UsualLosingCount : offer->failsCount[0];
    boosterType = offer->GetBoosterType();
    game->IsBoosterLocked(boosterType) ? boosterWindow->CloseWindow() : ShowPrice();
    const bool owned = game->GetBoosterCount(boosterType) > 0;
    buyButton->SetActive(!owned);
    useButton->SetActive(owned);
}

void UINoobHelpWindow::ShowPrice()
{
    const int streak = GameController::Instance()->GetLosingStreakValue();
    // Walks back from the last stage to the latest one that the streak has reached. With counts of
    // 4, 6 and 9, a streak of 7 stops at stage 1 and a streak of 3 ends at -1, before the first.
    // The counts have to rise for this to work.
    int stage = levelBoosterSettings->Length() - 1;
    while (stage >= 0 && levelBoosterSettings->failsCount.at(stage) > streak)
        --stage;
    // Before the first stage the window keeps its price, provided that it has one for this kind.
    if (stage < 0 && boosterWindow->Booster() == boosterType && boosterWindow->Price() > 0)
        return;
    const BoosterItem* const item = boosterSettings->GetBoosterItem(boosterType);
    // Before the first stage, or for a kind without an item, the general price applies.
    const int price = item && stage >= 0 ? item->Price(stage) : boosterSettings->GetBoosterPrice(boosterType);
    // `ShowAmount` has to come second, because `SetData` writes the usual pack size.
    boosterWindow->SetData(SourceType, SourceId, boosterType, price)->ShowAmount(levelBoosterSettings->boosterCount);
}

void UINoobHelpWindow::BuyBooster()
{
    const auto game = GameController::Instance();
    if (!game || !levelBoosterSettings || !boosterWindow->IsWindowVisible() || game->IsBoosterLocked(boosterType))
        return;
    const bool owned = game->GetBoosterCount(boosterType) > 0;
    // Owning one skips the purchase altogether, so a booster in stock costs nothing here.
    const bool ready =
        owned || game->TryBuyBoostersAt(boosterWindow->Price(), boosterType, levelBoosterSettings->boosterCount);
    // Raised before the bank opens or the window closes; false means that the purchase failed.
    boosterBoughtCallback.Raise(ready);
    if (!ready) {
        ShowBankPopup();
        return mask->SetActive(false);
    }
    // Using one from stock isn't counted as a purchase, but `OnNoobHelp` below counts both.
    if (!owned)
        Match3AnalyiticsController::OnBuyBooster(boosterType);
    boosterWindow->CloseWindow();
    Match3AnalyiticsController::OnNoobHelp();
    // A booster that is already chosen isn't clicked again.
    if (!game->IsBoosterSelected(boosterType))
        tryAgainWindow->OnBoosterButtonClick(boosterType);
}

void UINoobHelpWindow::ShowBankPopup()
{
    HUDController::HideCurrentNPC(false);
    // The callback brings the helper back after the bank, or at once if there is no bank. It looks
    // the character up only then, as there may be none by that time.
    UIBuyBoosterWindow::OpenBank(SourceType, SourceId, boosterType, [] {
        if (const auto helper = Character::Current()) {
            helper->SetPose(CharacterSkeletonPose::idle, 1);
            helper->ShowNow();
        }
    });
}
