/*
 * Runs a quest page: it fills the list from the current pack and carries out what the elements'
 * buttons ask for. UpdateQuests takes the pack from the virtual GetCurrentPack, so a derived page
 * can show other quests through the same steps. Starting a quest takes two stages:
 * OnButtonComplete checks the price and plays an animation with input blocked, then StartQuest
 * unblocks input, starts the quest and takes the price. Init has to come first, since it sets the
 * window that these steps use and ties the quest container to the page.
 */
#include "quests/journal/UIQuestJournal.h"

#include "analytics/AnalyticsConstants.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "match3/screens/UIMaxMatch3LevelPopup.h"
#include "match3/screens/UINotEnoughKeysWindow.h"
#include "quests/QuestSystem.h"
#include "quests/journal/UIAdditionalMatch3Button.h"
#include "quests/journal/UIBaseJournalWindow.h"
#include "quests/journal/UIQuestElement.h"
#include "quests/journal/UIQuestsContainer.h"
#include "shop/bank/UIBankShopPopup.h"
#include "ui/badges/UINotificationController.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <fmt/format.h>

ENGINE_TYPE(UIQuestJournal, Component);

namespace {

// How the price of a quest shows in the back office's product movements.
constexpr int QuestMovementSourceType = 3;
constexpr int QuestMovementAction = 6;
constexpr char QuestMovementSource[] = "Location";
constexpr char QuestsSheet[] = "Quests";

} // namespace

void UIQuestJournal::Describe(TypeBuilder<UIQuestJournal>& type)
{
    ENGINE_REQUIRED(type, questsContainer);
    ENGINE_FIELDS(type, dailyQuestProgress, DayNumberText, playButtonPart, match3Buttons);
    ENGINE_METHODS(type, OnPlayButtonClick);
}

void UIQuestJournal::OnEnable()
{
    const auto game = GameController::Instance();
    if (game && game->UINotificationController())
        game->UINotificationController()->RemoveNotifier(UINotificationNames::Names::JournalNode, "");
}

void UIQuestJournal::Init(Ref<UIBaseJournalWindow> window)
{
    parentWindow = std::move(window);
    questsContainer->Init(this);
}

void UIQuestJournal::SetActive(bool active)
{
    if (playButtonPart)
        playButtonPart->SetActive(active);
    for (const Ref<UIAdditionalMatch3Button>& button : match3Buttons) {
        if (!button)
            continue;
        // Removing before adding keeps a single subscription per button, however often the page is
        // activated; a second one would run the handler twice for one click.
        button->OnClick.Remove(this, &UIQuestJournal::OnPlayButtonClick);
        if (active)
            button->OnClick.Add(this, &UIQuestJournal::OnPlayButtonClick);
    }
}

void UIQuestJournal::ClearAllQuests()
{
    questsContainer->RemoveAllQuests();
}

std::shared_ptr<BaseQuestPack> UIQuestJournal::GetCurrentPack() const
{
    const Ref<QuestSystem> quests = QuestSystem::Instance();
    const std::shared_ptr<Chapter> chapter = quests ? quests->GetCurrentChapter() : nullptr;
    return chapter ? chapter->GetCurrentDay() : nullptr;
}

// Also run when the pack is missing, in which case the bar is reset and the list emptied. The
// container gets its pack before it is asked to add or remove quests.
void UIQuestJournal::UpdateQuests()
{
    const std::shared_ptr<BaseQuestPack> pack = GetCurrentPack();
    questsContainer->SetQuestPack(pack);
    _lastPack = pack;
    if (!pack) {
        if (dailyQuestProgress)
            dailyQuestProgress->SetData(1, 0, 0, false);
        questsContainer->RemoveAllQuests();
        return;
    }
    if (DayNumberText)
        DayNumberText->SetText(Language::Get(fmt::format("Day.{0}", pack->GetTextId()), QuestsSheet));
    const int total = pack->GetTotalQuestsCount();
    const int completed = pack->GetCompletedQuestsCount();
    // Ask once per update: the call stores the new count, so a second call would answer false. The
    // result is kept because the list and the progress bar both need it.
    const bool needAnimation = PreviosQuestCompleted(total - completed);
    questsContainer->UpdateAllTexts();
    questsContainer->AddAvalailableQuests(needAnimation);
    questsContainer->RemoveCompletedQuests();
    // The third value is one less than the completed count and never below zero: 3 completed gives
    // 2, none completed gives 0.
    if (dailyQuestProgress)
        dailyQuestProgress->SetData(total, completed, std::max(completed - 1, 0), needAnimation);
}

// Zero stands for "no earlier count". Calls with 3, 3 and 2 open quests answer false, false and
// true; a rise counts as a change just like a fall. After a stored 0 the next count is again just
// remembered.
bool UIQuestJournal::PreviosQuestCompleted(int needQuests)
{
    if (_prevQuestsDifference == 0) {
        _prevQuestsDifference = needQuests;
        return false;
    }
    if (_prevQuestsDifference != needQuests) {
        _prevQuestsDifference = needQuests;
        return true;
    }
    return false;
}

void UIQuestJournal::OnButtonComplete(Ref<UIQuestElement> element)
{
    const std::shared_ptr<::Quest>& quest = element->Quest();
    if (!quest)
        return;
    const Ref<GameController> game = GameController::Instance();
    const Ref<UIMainController> windows = UIMainController::Instance();
    // The quest named in the settings as the last one does not start; the player gets the popup
    // about the reached limit instead.
    if (quest->Id == game->GameSettings()->maxQuest) {
        if (const auto popup = windows->GetWindow<UIMaxMatch3LevelPopup>(UIConstants::POPUP_MAX_MATCH3_LEVEL)) {
            popup->blockType = UIMaxMatch3LevelPopup::BlockProgressType::Quest;
            popup->OpenPopup([](PopupCallbackParameters) {}, false);
        }
        return;
    }
    // Every currency is checked before anything is animated or taken. With a price of 3 and 2 in
    // the wallet, the journal closes, the window for that currency opens and the quest stays
    // available.
    for (const auto& [type, amount] : quest->PriceCurrency) {
        const auto currency = static_cast<SoftCurrencyType>(type);
        if (game->GetCurrency(currency) >= amount)
            continue;
        // Only the first currency that is short is told of.
        if (const Ref<UIBaseWindow> journal = windows->GetWindow(UIConstants::WINDOW_JOURNAL))
            journal->CloseWindow();
        if (const auto keys = windows->GetWindow<UINotEnoughKeysWindow>(UIConstants::WINDOW_NOT_ENOUGH_KEYS)) {
            keys->currencyType = currency;
            keys->OpenWindow();
        }
        return;
    }
    QuestSystem::Instance()->SaveProgress();
    // Decided before the start, as the rule compares the quests completed so far with the size of
    // the group.
    const bool hide = element->ShouldHideQuestElement();
    // Blocks further clicks during the animation, so the same quest cannot be started twice;
    // StartQuest lifts the block.
    parentWindow->BlockInput();
    auto then = [self = Ref(this), element] {
        if (self)
            self->StartQuest(element);
    };
    // Both animations end in the same callback; they differ in whether the element's buttons
    // animate away as well.
    hide ? element->PlayStartQuestAnimation(then) : element->PlayFlyingCurrency(then);
}

void UIQuestJournal::StartQuest(Ref<UIQuestElement> element)
{
    // Comes before the check for a quest, so that input is released on the early return too.
    parentWindow->UnlockInput();
    parentWindow->SwitchWindow("");
    // A copy, not a reference: the element may move on to another quest while this one starts, and
    // the price below must still be read from the quest that was started.
    const std::shared_ptr<::Quest> quest = element->Quest();
    if (!quest)
        return;
    // The wallet was checked before the animation; a quest whose price is no longer there starts all the same.
    quest->Start();
    const Ref<GameController> game = GameController::Instance();
    for (const auto& [type, amount] : quest->PriceCurrency) {
        const auto currency = static_cast<SoftCurrencyType>(type);
        // A currency that cannot be taken ends the loop, so the report below covers just the
        // amounts that really left the wallet.
        if (!game->TrySubstractCurrency(amount, currency, true))
            break;
        AppBackofficeAnalyticsController::ProductMovements(AnalyticsConstants::GetProductByCurrency(currency),
                                                           QuestMovementSourceType, QuestMovementAction, amount, 0,
                                                           QuestMovementSource);
    }
    // The wallet does not hear of stars, which the screens count up themselves; what was spent shows at once.
    if (game->GameUI)
        game->GameUI->UpdateCurrencysCount();
}

// SkipTimer does the paying and tells whether it worked. On success the window closes; otherwise
// the bank opens, with the journal and the speed-up named as the place it was opened from.
void UIQuestJournal::OnSpeedUpButton(Ref<UIQuestElement> element)
{
    const std::shared_ptr<::Quest>& quest = element->Quest();
    if (quest && quest->SkipTimer()) {
        element->UpdateButtons();
        element->UpdateTexts();
        parentWindow->CloseWindow();
        return;
    }
    if (const auto bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId))
        bank->OpenPopup("journal", "speed_up", [](PopupCallbackParameters) {});
}

// The window is switched away first, so whatever completing the quest sets off is not covered by
// the journal.
void UIQuestJournal::OnButtonFinish(Ref<UIQuestElement> element)
{
    parentWindow->SwitchWindow("");
    if (const std::shared_ptr<::Quest>& quest = element->Quest())
        quest->Complete();
}

// Handles the page's own play button and the match3Buttons subscribed in SetActive; it does no
// more than close the window.
void UIQuestJournal::OnPlayButtonClick()
{
    if (parentWindow)
        parentWindow->CloseWindow();
}
