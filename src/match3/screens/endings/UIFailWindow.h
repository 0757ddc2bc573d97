#pragma once

#include "game/settings/GameSettings.h"
#include "match3/screens/endings/LevelEnding.h"
#include "match3/session/rules/Goods.h"
#include "player/BoosterType.h"
#include "ui/windows/UIBaseWindow.h"

class UIBankShopPopup;
class UIBoosterInFail;

/// A window that sells a way to go on with a level that is about to be lost.
class UIFailWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIFailWindow>& type);

    /// Red while the player cannot pay, else white.
    virtual void SetTextColor();

protected:
    using Deal = GameSettings::DealForFail;

    /// Takes the table's entry nearest to `failNumber`; false without a table.
    bool ChooseDeal(const std::vector<Deal>& deals, int failNumber);
    /// The deal's boosters as goods, without moves or time.
    Match3Engine::ExtraBundle DealBoosters() const;
    static void FillSlot(UIBoosterInFail& slot, int count, Asset<engine::Sprite> picture);

    bool TryPay() const;
    /// A closing window lets go of the goals it showed.
    void RemoveGoalRows();
    /// `onClose` comes when the player is back from the shop. Empty where there is no shop.
    Ref<UIBankShopPopup> OpenShop(const std::string& button, Action onClose);

    /// The warning tells what giving up costs. This shows it, and is false when it shows already.
    bool TryWarn();
    void HideWarning();
    /// Loses the level, and leads to another try while there is a heart, else to the town. The try-again window
    /// shows the goals as `ShowGoals` last listed them.
    void GiveUp();
    /// Lists the goals with what was collected, and keeps them for the try-again window.
    void ShowGoals(const LevelEnding::Goals& progress,
                   const std::function<void(UICollectTaskInfo&, const Match3Engine::CollectingTask&)>& show = {});

    Deal _actualDeal;
    /// The goals with what was collected, as last shown.
    LevelEnding::Goals _progress;
    /// The kinds that the deal holds, with their counts.
    std::vector<std::pair<BoosterType, int>> _boostersData;
    Ref<engine::Text> CoinsCount, MovesInBonusCount;
    Ref<SceneObject> TaskItemsContainer, TaskItemTemplate;
    Ref<SceneObject> LoseAwardObj, ObjWinningStreak, ObjOther, ObjFirework, BackMask;
};
