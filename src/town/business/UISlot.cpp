#include "town/business/UISlot.h"

#include "core/DateTimeUtils.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "town/business/BusinessItem.h"
#include "town/business/BusinessStore.h"
#include "town/business/DailyBusinessItems.h"
#include "town/business/TimedBusinessItems.h"
#include "town/upgrades/UpgradableItemWithConditions.h"
#include "ui/widgets/UIPrice.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"
#include "ui/windows/UIPopupWindow.h"

ENGINE_TYPE(UISlot, Component);

namespace {

constexpr char LockedText[] = "Locked";
constexpr char ProgressPattern[] = "{0} / {1}";
constexpr char TimerPattern[] = "{0}:{1}:{2}";
constexpr char UsedUpToday[] = "Today is no longer available";
constexpr int SecondsInHour = 3600;
constexpr int SecondsInMinute = 60;

} // namespace

void UISlot::Describe(TypeBuilder<UISlot>& type)
{
    ENGINE_REQUIRED(type, price, title, description, incomeBtnText, accessInforamtion, buyBtn, buyBtnObj, moveBtn,
                    moveBtnObj, incomeBtn, incomeBtnObj, reBuildBtn, reBuildBtnObj, coin, priceGO, icon, typeIcon);
    ENGINE_FIELDS(type, upgradeProgressStatus, levelText, playUpgradeButton, buyUpgradeButton, upgradeButton,
                  levelBlock, upgradePrice, upgradeProgressBar);
    ENGINE_METHODS(type, IncreaseProgressByPlay, IncreaseProgressByBuy, Upgrade);
}

Ref<BusinessStore> UISlot::Store()
{
    return BusinessStore::Instance();
}

void UISlot::Buy(const std::shared_ptr<BusinessItem>& business)
{
    if (const auto store = Store())
        store->Buy(business);
}

void UISlot::ReBuild(const std::shared_ptr<BusinessItem>& business)
{
    if (const auto store = Store())
        store->ReBuild(business);
}

void UISlot::Move(const std::shared_ptr<BusinessItem>& business)
{
    const auto ask = UIMainController::Instance()->GetWindow<UIPopupWindow>(UIConstants::POPUP_ASK_MOVE_BUSINESS);
    if (!ask)
        return;
    ask->OpenPopup(
        [business](const PopupCallbackParameters& result) {
            if (result.CallbackType != PopupCallbackType::Accepted)
                return;
            if (const auto store = Store())
                store->Move(business);
        },
        false);
}

void UISlot::MakeAction(const std::shared_ptr<BusinessItem>& business)
{
    business->Action();
}

void UISlot::IncreaseProgressByPlay()
{
    if (item)
        item->IncreaseProgressByPlay();
}

void UISlot::IncreaseProgressByBuy()
{
    if (item && upgradePrice && upgradePrice->price)
        item->IncreaseProgressByBuy(*upgradePrice->price);
}

void UISlot::Upgrade()
{
    if (item)
        item->Upgrade();
}

void UISlot::SetButtons(bool move, bool buy, bool rebuild, bool income, bool coinShown)
{
    accessInforamtion->SetText("");
    moveBtnObj->SetActive(move);
    buyBtnObj->SetActive(buy);
    reBuildBtnObj->SetActive(rebuild);
    incomeBtnObj->SetActive(income);
    coin->SetActive(coinShown);
}

void UISlot::SetUpgradePanel(bool value)
{
    for (const auto& part : {playUpgradeButton, buyUpgradeButton, upgradeButton, levelBlock})
        if (part)
            part->SetActive(value);
    if (upgradeProgressBar)
        upgradeProgressBar->Owner()->SetActive(value);
}

void UISlot::UpdateSlotInfo()
{
    if (!item)
        return;
    using State = BusinessItem::State;
    switch (item->state) {
    case State::Locked:
        priceGO->SetActive(true);
        price->SetText(LockedText);
        SetButtons(false, false, false, false, false);
        SetUpgradePanel(false);
        break;
    case State::Available:
        priceGO->SetActive(true);
        price->SetText(NumberTexts::Amount(item->price));
        SetButtons(false, true, false, false, true);
        SetUpgradePanel(false);
        break;
    case State::AvailableFree:
        priceGO->SetActive(false);
        SetButtons(false, false, true, false, false);
        SetUpgradePanel(false);
        break;
    case State::Built:
        priceGO->SetActive(false);
        SetButtons(true, false, false, true, false);
        UpdateUpgradePanel();
        break;
    case State::Gift: break;
    default: engine::Log("Wrong Item State"); break;
    }
    const bool gift = item->state == State::Gift;
    if (gift)
        Owner()->SetActive(false);
    else if (!Owner()->IsActiveSelf())
        Owner()->SetActive(true);
}

void UISlot::UpdateUpgradePanel()
{
    if (item->maxLvl < 2) {
        SetUpgradePanel(false);
        return;
    }
    const auto entry = item->GetCurrentUpgradeItem();
    if (!entry || !entry->IsReady()) {
        SetUpgradePanel(false);
    } else {
        SetUpgradePanel(true);
        const int progress = entry->upgrade.progress;
        const int cur = entry->upgrade.currentProgress;
        playUpgradeButton->SetActive(cur < progress);
        const bool priced =
            cur >= 0 && cur < static_cast<int>(entry->prices.size()) && entry->prices[cur].value != Price::NoPrice;
        buyUpgradeButton->SetActive(priced);
        if (priced)
            upgradePrice->Refresh(entry->prices[cur]);
        upgradeButton->SetActive(cur >= progress);
        upgradeProgressBar->Owner()->SetActive(true);
        upgradeProgressBar->SetData(progress, cur, cur, false);
        upgradeProgressStatus->SetText(engine::Format(ProgressPattern, cur, progress));
    }
    levelBlock->SetActive(true);
    levelText->SetText(std::to_string(item->level + 1));
}

void UISlot::Update()
{
    if (!item || item->state != BusinessItem::State::Built)
        return;
    if (const auto timed = std::dynamic_pointer_cast<Business::TimedBusinessItem>(item)) {
        const int left = timed->time.at(timed->level) + timed->startTime - DateTimeUtils::GetCurrentTime();
        if (left > 0) {
            accessInforamtion->SetText(engine::Format(TimerPattern, left / SecondsInHour,
                                                      left % SecondsInHour / SecondsInMinute, left % SecondsInMinute));
            incomeBtnObj->SetActive(false);
        } else if (!timed->Ready()) {
            incomeBtnObj->SetActive(false);
        } else if (!incomeBtnObj->IsActiveSelf()) {
            incomeBtnObj->SetActive(true);
            accessInforamtion->SetText("");
        }
    } else if (const auto daily = std::dynamic_pointer_cast<Business::DailyBusinessItem>(item)) {
        accessInforamtion->SetText(daily->Ready() ? "" : UsedUpToday);
    }
}
