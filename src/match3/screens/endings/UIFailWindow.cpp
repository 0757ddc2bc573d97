/*
 * Gives the windows that sell a rescue from a lost level their shared steps: choosing a deal,
 * paying for it, visiting the shop, warning and giving up. The deal goes into _actualDeal first,
 * because the price colour, the payment and the booster bundle all read it from there. ShowGoals
 * keeps the goals in _progress, and GiveUp later hands them to the try-again window.
 */
#include "match3/screens/endings/UIFailWindow.h"

#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "match3/screens/boosters/UIBoosterInFail.h"
#include "shop/bank/UIBankShopPopup.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIFailWindow, UIBaseWindow);

void UIFailWindow::Describe(TypeBuilder<UIFailWindow>& type)
{
    ENGINE_REQUIRED(type, CoinsCount, TaskItemsContainer, TaskItemTemplate);
    ENGINE_FIELDS(type, MovesInBonusCount, LoseAwardObj, ObjWinningStreak, ObjOther, ObjFirework, BackMask);
}

bool UIFailWindow::ChooseDeal(const std::vector<Deal>& deals, int failNumber)
{
    if (deals.empty())
        return false;
    // Numbers outside the table are clamped: with three deals, 5 takes index 2 and -1 takes index
    // 0.
    _actualDeal = deals[std::clamp<int>(failNumber, 0, static_cast<int>(deals.size()) - 1)];
    _boostersData = {{BoosterType::Bomb_Square, _actualDeal.Bomb_SquareCount},
                     {BoosterType::OvenMitten, _actualDeal.OvenMittenCount},
                     {BoosterType::WoodenSpoon, _actualDeal.WoodenSpoonCount},
                     {BoosterType::Bomb_FishFly, _actualDeal.Bomb_FishFlyCount},
                     {BoosterType::Bomb_Rainbow, _actualDeal.RainbowCount}};
    // Kinds the deal lacks are dropped, so the rest fill the slots from the front: counts 2, 0, 1,
    // 0, 0 leave Bomb_Square at 0 and WoodenSpoon at 1.
    std::erase_if(_boostersData, [](const auto& booster) { return booster.second < 1; });
    return true;
}

Match3Engine::ExtraBundle UIFailWindow::DealBoosters() const
{
    Match3Engine::ExtraBundle bundle;
    bundle.Bomb_SquareCount = _actualDeal.Bomb_SquareCount;
    bundle.OvenMittenCount = _actualDeal.OvenMittenCount;
    bundle.WoodenSpoonCount = _actualDeal.WoodenSpoonCount;
    bundle.Bomb_FishFlyCount = _actualDeal.Bomb_FishFlyCount;
    bundle.RainbowCount = _actualDeal.RainbowCount;
    return bundle;
}

void UIFailWindow::FillSlot(UIBoosterInFail& slot, int count, Asset<engine::Sprite> picture)
{
    // A single booster shows its picture without a number.
    slot.Label->SetText(count > 1 ? NumberTexts::Amount(count) : "");
    if (picture)
        slot.Image->SetSprite(std::move(picture));
}

void UIFailWindow::RemoveGoalRows()
{
    TaskItemsContainer->DestroyChildren();
}

void UIFailWindow::SetTextColor()
{
    static const Color redCoinColor = UIAnimationAssistant::HexToColor("FF614FFF");
    CoinsCount->color = GameController::Instance()->GetCoins() < _actualDeal.price ? redCoinColor : Color();
}

bool UIFailWindow::TryPay() const
{
    // A negative price is charged as 0.
    return GameController::Instance()->TrySpendCoins(std::max(_actualDeal.price, 0));
}

Ref<UIBankShopPopup> UIFailWindow::OpenShop(const std::string& button, Action onClose)
{
    const auto shop = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId);
    if (shop)
        shop->OpenPopup("match3", button, [onClose](const PopupCallbackParameters&) { onClose(); });
    else
        onClose();
    return shop;
}

bool UIFailWindow::TryWarn()
{
    // The active state of LoseAwardObj is the only record that the warning is up, so HideWarning
    // also makes the next press warn again.
    if (LoseAwardObj->IsActiveSelf())
        return false;
    for (const Ref<SceneObject>& part : {ObjOther, LoseAwardObj, BackMask})
        part->SetActive(true);
    engine::TweenPlayer::RestartAll(LoseAwardObj);
    return true;
}

void UIFailWindow::HideWarning()
{
    for (const Ref<SceneObject>& part : {LoseAwardObj, ObjWinningStreak, ObjOther, ObjFirework, BackMask})
        if (part)
            part->SetActive(false);
}

void UIFailWindow::ShowGoals(const LevelEnding::Goals& progress,
                             const std::function<void(UICollectTaskInfo&, const Match3Engine::CollectingTask&)>& show)
{
    _progress = progress;
    if (show)
        LevelEnding::ListGoals(TaskItemsContainer, TaskItemTemplate, progress, show);
    else
        LevelEnding::ListGoals(TaskItemsContainer, TaskItemTemplate, progress);
}

void UIFailWindow::GiveUp()
{
    // A press on a window that is no longer visible must not lose the level a second time.
    if (!IsWindowVisible())
        return;
    LevelEnding::Lose(LevelEnding::Exit::Failed);
    CloseWindow();
    // Read after Lose has taken its heart: a player who came with one, and without unlimited
    // lives, has 0 here and leaves the level.
    if (GameController::Instance()->GetHearts() < 1)
        return GameController::Instance()->QuitMatch3Level();
    LevelEnding::OpenTryAgain(_progress);
    LevelEnding::RestoreMusic();
}
