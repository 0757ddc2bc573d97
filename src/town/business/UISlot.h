#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

class BusinessStore;
class UIPrice;
class UIProgressBar;

namespace Business {
class BusinessItem;
}

/// A row of the business store: what one business costs, whether it is ready, and its upgrade.
class UISlot : public Component {
public:
    using BusinessItem = Business::BusinessItem;

    static void Describe(TypeBuilder<UISlot>& type);

    void Buy(const std::shared_ptr<BusinessItem>& business);
    void ReBuild(const std::shared_ptr<BusinessItem>& business);
    /// Asks first.
    void Move(const std::shared_ptr<BusinessItem>& business);
    void MakeAction(const std::shared_ptr<BusinessItem>& business);
    // The buttons of the upgrade.
    void IncreaseProgressByPlay();
    void IncreaseProgressByBuy();
    void Upgrade();
    void ReBuild() { ReBuild(item); }

    /// Shows the buttons, the price and the upgrade that fit the business's state.
    void UpdateSlotInfo();
    /// The upgrade buttons, the progress bar and the level block, together.
    void SetUpgradePanel(bool value);
    /// Counts down to the next use.
    void Update() override;

    Ref<engine::Text> price;
    Ref<engine::Text> title;
    Ref<engine::Text> description;
    Ref<engine::Text> incomeBtnText;
    Ref<engine::Text> accessInforamtion;
    Ref<engine::Text> upgradeProgressStatus;
    Ref<engine::Text> levelText;
    Ref<engine::Button> buyBtn;
    Ref<SceneObject> buyBtnObj;
    Ref<engine::Button> moveBtn;
    Ref<SceneObject> moveBtnObj;
    Ref<engine::Button> incomeBtn;
    Ref<SceneObject> incomeBtnObj;
    Ref<engine::Button> reBuildBtn;
    Ref<SceneObject> reBuildBtnObj;
    Ref<SceneObject> coin;
    Ref<SceneObject> priceGO;
    Ref<SceneObject> playUpgradeButton;
    Ref<SceneObject> buyUpgradeButton;
    Ref<SceneObject> upgradeButton;
    Ref<SceneObject> levelBlock;
    Ref<engine::Image> icon;
    Ref<engine::Image> typeIcon;
    Ref<UIPrice> upgradePrice;
    Ref<UIProgressBar> upgradeProgressBar;

    std::shared_ptr<BusinessItem> item;

private:
    /// Which of the row's buttons show, all in one step.
    void SetButtons(bool move, bool buy, bool rebuild, bool income, bool coinShown);
    void UpdateUpgradePanel();
    static Ref<BusinessStore> Store();
};
