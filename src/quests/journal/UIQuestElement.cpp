/*
 * Drives one entry of a quest list, from its binding to a quest group until it goes back to the
 * pool. SetQuestGroup leads to UpdateCurrentQuest, which asks the group for its quest and lets
 * SetQuest rebuild icon, prices and stages when that quest is a different object; buttons and
 * texts are refreshed either way. The quest's status and its TimerActive flag decide which buttons
 * show, and a timer that stops runs the same refresh again. Clicks go to the parent journal, which
 * in turn calls the animations here, and these find the price icons through the items that
 * SetQuest made.
 */
#include "quests/journal/UIQuestElement.h"

#include "audio/AudioManager.h"
#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "content/localization/TextUtils.h"
#include "core/KelpConstants.h"
#include "core/NumberTexts.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "quests/Quest.h"
#include "quests/QuestPack.h"
#include "quests/journal/UIBaseJournalWindow.h"
#include "quests/journal/UIQuestJournal.h"
#include "quests/journal/UIQuestsContainer.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/widgets/UIUpdater.h"

#include <fmt/format.h>

using namespace engine;

ENGINE_TYPE(UIQuestElement, Component);
ENGINE_TYPE(UIQuestAnimalElement, UIQuestElement);

namespace {

constexpr float PriceFlightSeconds = 0.5f;
constexpr int PriceFlightResolution = 10;
constexpr char QuestsSheet[] = "Quests";

} // namespace

void UIQuestElement::Describe(TypeBuilder<UIQuestElement>& type)
{
    ENGINE_REQUIRED(type, questTitle, buttonPanel, goFinishZeroQuest, finishCoinsButton, templateSimpleButton, goTimer,
                    timerTextElement, timerUpdater, spawnAnimation, buttonDoAnimation, itemDoAnimation,
                    checkMarkDoAnimationOpen, checkMarkDoAnimationClose);
    ENGINE_FIELDS(type, questsContainer, questImage, ButtonComplete, goCompleteButton, questButtonTextElement,
                  goFinishButton, goFinishUsingCoinsButton, finishUsingCoinsButtonTextElement, goStages, stagesSlider,
                  stagesTextElement, checkMark, checkMarkTarget, KeyIcon, FlyingKey, KeyWaypoints, CheckMarkWaypoints);
    ENGINE_METHODS(type, OnButtonCompleteClick, OnSpeedUpButtonClick, OnButtonFinishClick, OnFinishZeroQuestClick);
}

void UIQuestAnimalElement::Describe(TypeBuilder<UIQuestAnimalElement>& /*type*/) {}

void UIQuestElement::SetQuestGroup(std::shared_ptr<QuestGroup> group)
{
    _questGroup = std::move(group);
    UpdateCurrentQuest();
}

// The comparison is by pointer, so the same quest with a new status skips the rebuild in SetQuest
// and gets just the refresh of buttons and texts. The stage counter belongs to the rebuild and
// stays as it was in that case.
void UIQuestElement::UpdateCurrentQuest()
{
    const std::shared_ptr<::Quest> current = _questGroup ? _questGroup->GetAvalailableQuest() : nullptr;
    if (current != quest)
        SetQuest(current);
    UpdateButtons();
    UpdateTexts();
}

void UIQuestElement::SetQuest(std::shared_ptr<::Quest> value)
{
    quest = std::move(value);
    // A null quest is stored, but the visuals keep their last state; the methods that check for a
    // quest then do nothing.
    if (!quest)
        return;
    Owner()->SetName(quest->Id);
    if (questImage) {
        const Asset<Sprite> icon = AssetBundlesLoader::GetResourceAsset<Sprite>(
            KelpConstants::COMMON_RESOURCES_BUNDLE_NAME, KelpConstants::PATH_TO_QUEST_ICONS, quest->GetQuestIconName(),
            "png");
        questImage->SetSprite(icon);
        // Without an icon the image is hidden, so a reused element does not go on showing the
        // former quest's picture.
        questImage->Owner()->SetActive(static_cast<bool>(icon));
    }
    UpdateTexts();
    _priceStars = quest->PriceStars;
    _currencys = quest->PriceCurrency;
    // Items outlive the quest they were made for. Hiding them all first keeps a currency of the
    // former quest from standing beside the new price.
    for (const auto& [type, item] : _uiCurrencys)
        item->Owner()->SetActive(false);
    for (const auto& [type, amount] : _currencys) {
        // One item per currency type is made on first need, next to the template, and reused
        // later. After a quest priced in types 1 and 2, a quest priced in 2 makes nothing new and
        // shows one item.
        if (!_uiCurrencys.contains(type))
            _uiCurrencys[type] = Instantiate(templateSimpleButton, templateSimpleButton->Owner()->Parent());
        const Ref<UICurrencyItem> item = _uiCurrencys.at(type);
        item->Owner()->SetActive(true);
        item->SetType(static_cast<SoftCurrencyType>(type));
        item->SetText(NumberTexts::Amount(amount));
    }
    UpdateStages();
}

void UIQuestElement::UpdateElement()
{
    UpdateButtons();
    UpdateTexts();
}

void UIQuestElement::UpdateTexts()
{
    if (quest)
        questTitle->SetText(Language::Get(fmt::format("{0}.Title", quest->Id), QuestsSheet));
}

void UIQuestElement::UpdateStages()
{
    if (!goStages || !_questGroup)
        return;
    // A group of one quest has no progress worth counting, so the stage display is hidden; it is
    // switched on again below because the element may next serve a longer group.
    if (_questGroup->IsSingleQuestGroup()) {
        goStages->SetActive(false);
        return;
    }
    goStages->SetActive(true);
    const int total = _questGroup->GetGuestsCount();
    const int completed = _questGroup->GetCompletedGuestsCount();
    if (stagesSlider) {
        stagesSlider->SetMaxValue(static_cast<float>(total));
        stagesSlider->SetValue(static_cast<float>(completed));
    }
    if (stagesTextElement)
        stagesTextElement->SetText(fmt::format("{0} / {1}", completed, total));
}

// Available and Building are the two states handled; in another state the buttons stay as they
// were. The price loop relies on SetQuest having made an item for each currency of the quest,
// since it looks them up without a check.
void UIQuestElement::UpdateButtons()
{
    // The leave and start animations run on the buttons, so the panel is put back to full size
    // before it is used again.
    buttonPanel->SetLocalScale(Vec3(1));
    if (!quest)
        return;
    if (quest->Status == ::Quest::State::Available) {
        for (const auto& [type, amount] : _currencys) {
            const Ref<UICurrencyItem> item = _uiCurrencys.at(type);
            item->Owner()->SetActive(true);
            item->SetType(static_cast<SoftCurrencyType>(type));
            item->SetText(NumberTexts::Amount(amount));
        }
        goFinishZeroQuest->SetActive(_currencys.empty());
        // A pooled element may come from a quest that was building.
        finishCoinsButton->Owner()->SetActive(false);
        goTimer->SetActive(false);
    } else if (quest->Status == ::Quest::State::Building) {
        // The price was settled at the start, so a building quest shows either the timer with its
        // coins button or, with no timer running, the plain finish button.
        for (const auto& [type, item] : _uiCurrencys)
            item->Owner()->SetActive(false);
        const bool timer = quest->TimerActive;
        goFinishZeroQuest->SetActive(!timer);
        finishCoinsButton->Owner()->SetActive(timer);
        goTimer->SetActive(timer);
        if (timer) {
            // The updater may outlive this element, hence the captured reference is checked on
            // each call.
            timerUpdater->StartUpdater(
                [self = Ref(this)] {
                    if (self)
                        self->UpdateTimer();
                },
                0);
            // Fills in the time and the skip price at once, without waiting for the updater's
            // first call. This cannot loop back here, because UpdateTimer calls UpdateButtons only
            // when the timer is no longer active.
            UpdateTimer();
        }
    }
}

// Reads time and skip price anew on each call, so the coins button follows the quest's current
// price while the timer runs.
void UIQuestElement::UpdateTimer()
{
    if (quest && quest->TimerActive) {
        timerTextElement->SetText(TextUtils::SecondsToText(GetSecondsLeft()));
        if (finishUsingCoinsButtonTextElement)
            finishUsingCoinsButtonTextElement->SetText(NumberTexts::Amount(GetSkipPrice()));
        return;
    }
    // Once the time is up the updater has done its work; left running it would reset the buttons every frame.
    timerUpdater->StopUpdater();
    UpdateButtons();
    UpdateTexts();
}

void UIQuestElement::OnButtonCompleteClick()
{
    if (parentWindow)
        parentWindow->OnButtonComplete(this);
}

void UIQuestElement::OnSpeedUpButtonClick()
{
    if (parentWindow)
        parentWindow->OnSpeedUpButton(this);
}

void UIQuestElement::OnButtonFinishClick()
{
    if (parentWindow)
        parentWindow->OnButtonFinish(this);
}

// The status at the moment of the click picks the path, so the same button serves both ends of a
// quest. With an empty price the start path finds no currency to check and goes straight on to the
// animation.
void UIQuestElement::OnFinishZeroQuestClick()
{
    if (!quest)
        return;
    if (quest->Status == ::Quest::State::Available)
        OnButtonCompleteClick();
    else if (quest->Status == ::Quest::State::Building)
        OnButtonFinishClick();
}

// Meant to be asked before the quest starts, with both quest and group set. In a group of three
// with two completed, 2 >= 3 - 1 holds and the element leaves; with one completed it stays for the
// next stage. A single quest gives 0 >= 0 and leaves as well.
bool UIQuestElement::ShouldHideQuestElement() const
{
    if (quest->DurationTotal > 0)
        return false;
    return _questGroup->GetCompletedGuestsCount() >= _questGroup->GetGuestsCount() - 1;
}

// This and the getters below read the quest without a check, so they need an element that has one.
bool UIQuestElement::IsQuestInProgress() const
{
    return quest->TimerActive;
}

bool UIQuestElement::IsQuestWithTimer() const
{
    return quest->Duration > 0;
}

int UIQuestElement::GetQuestFullTime() const
{
    return quest->Duration;
}

int UIQuestElement::GetSecondsLeft() const
{
    return quest->GetRemainingTime();
}

int UIQuestElement::GetSkipPrice() const
{
    return quest->GetSkipPrice();
}

// The input lock belongs to the window around the journal page, two steps up; without either of
// them the call does nothing. Callers must pair a lock with an unlock.
void UIQuestElement::LockWindow(bool locked) const
{
    const Ref<UIBaseJournalWindow> window = parentWindow ? parentWindow->parentWindow : nullptr;
    if (!window)
        return;
    locked ? window->BlockInput() : window->UnlockInput();
}

// Starts from scale zero so that the element is not seen at full size before the tween begins. The
// end of the tween unlocks the window's input, but the lock itself is not taken here.
void UIQuestElement::PlaySpawnAnimation()
{
    Owner()->SetLocalScale(Vec3(0));
    spawnAnimation->NewTween()
        .OnComplete([self = Ref(this)] {
            if (self)
                self->LockWindow(false);
        })
        .Play();
    PlayUiSound("ui_task");
}

void UIQuestElement::AppendPriceFlight(const Sequence& sequence)
{
    const Ref<GameController> game = GameController::Instance();
    const Ref<UIGameWindow> town = game ? game->GameUI : nullptr;
    const Ref<UIBaseJournalWindow> window = parentWindow ? parentWindow->parentWindow : nullptr;
    // With no wallet, window or middle waypoint nothing is appended. The caller's sequence still
    // plays, so its completion callback, on which the start of the quest depends, is not lost.
    if (!town || !town->currencyController || !window || KeyWaypoints.empty() || !KeyWaypoints[0])
        return;
    for (const auto& [type, amount] : _currencys) {
        const Ref<UICurrencyItem> wallet =
            town->currencyController->GetCurrencyItem(static_cast<SoftCurrencyType>(type));
        const Ref<Image> walletIcon = wallet ? wallet->GetIcon() : nullptr;
        const Ref<UICurrencyItem> price = _uiCurrencys.Get(type);
        const Ref<Image> priceIcon = price ? price->GetIcon() : nullptr;
        if (!walletIcon || !priceIcon)
            continue;
        // The copy of the wallet's icon hangs under the window rather than under this element, and
        // is destroyed when its path ends. All copies are made now, though each flight waits for
        // the one before: with two currencies the second leaves after 0.5 seconds.
        const Ref<SceneObject> flying = Instantiate(walletIcon->Owner(), window->Owner());
        flying->SetName("FlyingPrice");
        flying->SetWorldPosition(walletIcon->Owner()->WorldPosition());
        _cashedPath = {walletIcon->Owner()->WorldPosition(), KeyWaypoints[0]->WorldPosition(),
                       priceIcon->Owner()->WorldPosition()};
        const Tween path = Tweens::FollowPath(flying, {_cashedPath.begin(), _cashedPath.end()}, PriceFlightSeconds,
                                              {.type = PathType::CatmullRom, .resolution = PriceFlightResolution})
                               .OnComplete([flying] { DestroyImmediately(flying); });
        const Ref<RectTransform> rect = flying->GetComponent<RectTransform>();
        const Ref<RectTransform> target = priceIcon->Owner()->GetComponent<RectTransform>();
        // The path is appended and the resize joined to it, so the icon reaches the size of the
        // price icon just as it arrives. Joining first would tie the resize to the previous
        // flight.
        sequence.Append(path);
        if (rect && target)
            sequence.Join(Tweens::SizeDelta(rect, target->Size(), PriceFlightSeconds));
    }
}

// For an element that is about to leave the list: the buttons animate after the price has landed,
// and the callback comes last.
void UIQuestElement::PlayStartQuestAnimation(Action onCompleted)
{
    const Sequence sequence = Tweens::NewSequence(this);
    AppendPriceFlight(sequence);
    sequence.Append(buttonDoAnimation->NewTween()).OnComplete(std::move(onCompleted)).Play();
    PlayUiSound("ui_task_get");
}

// For an element that stays in the list: the price flies in, but the buttons are not animated
// away.
void UIQuestElement::PlayFlyingCurrency(Action onComplete)
{
    const Sequence sequence = Tweens::NewSequence(this);
    AppendPriceFlight(sequence);
    sequence.OnComplete(std::move(onComplete)).Play();
}

// Input stays locked from here until the whole chain of tweens has ended, so no click can reach an
// element on its way out.
void UIQuestElement::DestroyItem()
{
    LockWindow(true);
    Owner()->SetLocalScale(Vec3(1));
    buttonPanel->SetLocalScale(Vec3(1));
    Tweens::NewSequence(this)
        .Append(buttonDoAnimation->NewTween())
        .Append(checkMarkDoAnimationOpen->NewTween())
        .Append(checkMarkDoAnimationClose->NewTween())
        .Append(itemDoAnimation->NewTween())
        .OnComplete([self = Ref(this)] {
            if (!self)
                return;
            if (self->questsContainer)
                self->questsContainer->ReturnToPool(self);
            // The tweens work on scale, so both scales are restored before the element is hidden;
            // its next use then starts at full size.
            self->Owner()->SetLocalScale(Vec3(1));
            self->buttonPanel->SetLocalScale(Vec3(1));
            self->Owner()->SetActive(false);
            self->LockWindow(false);
        })
        .Play();
    PlayUiSound("ui_task");
}
