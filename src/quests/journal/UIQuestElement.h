#pragma once

#include "core/Basics.h"
#include "engine/data/OrderedMap.h"
#include "ui/UiFwd.h"

#include <array>

class Quest;
class QuestGroup;
class UICurrencyItem;
class UIQuestJournal;
class UIQuestsContainer;
class UIUpdater;

namespace engine {
class Sequence;
class TweenPlayer;
} // namespace engine

/// One quest group in a quest list: the icon and title of its quest under way, the group's stages, and the price
/// with the start button, or the running timer with its speed-up, or the finish button. It plays the animations of
/// coming in, of starting (the price flies in from the wallet) and of leaving.
class UIQuestElement : public Component {
public:
    static void Describe(TypeBuilder<UIQuestElement>& type);

    // The pool's hooks.
    virtual void Reset() {}
    virtual void InitPool() {}

    void SetQuestGroup(std::shared_ptr<QuestGroup> group);
    const std::shared_ptr<QuestGroup>& GetQuestGroup() const { return _questGroup; }
    /// Follows the group to its quest under way.
    void UpdateCurrentQuest();
    void SetQuest(std::shared_ptr<::Quest> quest);
    void UpdateElement();
    void UpdateButtons();
    void UpdateTexts();
    void UpdateStages();
    /// Each frame while the timer runs; once it stops, the buttons change by themselves.
    void UpdateTimer();

    void OnButtonCompleteClick();
    void OnSpeedUpButtonClick();
    void OnButtonFinishClick();
    /// The one button of a quest without price: it starts an available quest and finishes a started one.
    void OnFinishZeroQuestClick();

    /// An untimed quest that is the last of its group leaves the list once it starts.
    bool ShouldHideQuestElement() const;
    bool IsQuestInProgress() const;
    bool IsQuestWithTimer() const;
    int GetQuestFullTime() const;
    int GetSecondsLeft() const;
    int GetSkipPrice() const;

    void PlaySpawnAnimation();
    void PlayStartQuestAnimation(Action onCompleted);
    void PlayFlyingCurrency(Action onComplete);
    /// Plays the leave animation and then goes back to the pool.
    void DestroyItem();

    const std::shared_ptr<::Quest>& Quest() const { return quest; }
    const Ref<UIQuestJournal>& ParentWindow() const { return parentWindow; }
    void SetParentWindow(Ref<UIQuestJournal> journal) { parentWindow = std::move(journal); }
    /// The price items made so far, by currency type.
    const engine::OrderedMap<int, Ref<UICurrencyItem>>& PriceItems() const { return _uiCurrencys; }

    Ref<UIQuestsContainer> questsContainer;
    Ref<engine::Image> questImage;
    Ref<engine::Text> questTitle;
    // These only arrange the template.
    Ref<engine::Button> ButtonComplete;
    Ref<SceneObject> goCompleteButton;
    Ref<engine::Text> questButtonTextElement;
    Ref<SceneObject> goFinishButton;
    Ref<SceneObject> goFinishUsingCoinsButton;
    Ref<engine::Text> finishUsingCoinsButtonTextElement;
    Ref<SceneObject> goTimer;
    Ref<engine::Text> timerTextElement;
    Ref<UIUpdater> timerUpdater;
    Ref<SceneObject> goStages;
    Ref<engine::Slider> stagesSlider;
    Ref<engine::Text> stagesTextElement;
    Ref<SceneObject> checkMark;
    Ref<SceneObject> buttonPanel;
    Ref<SceneObject> checkMarkTarget;
    Ref<SceneObject> KeyIcon;
    Ref<SceneObject> FlyingKey;
    /// The first is the middle of the price's flight.
    std::vector<Ref<SceneObject>> KeyWaypoints;
    std::vector<Ref<SceneObject>> CheckMarkWaypoints;
    /// For a quest without price, and for a started one whose timer is not running.
    Ref<SceneObject> goFinishZeroQuest;
    Ref<UICurrencyItem> finishCoinsButton;
    Ref<UICurrencyItem> templateSimpleButton;
    Ref<engine::TweenPlayer> spawnAnimation, buttonDoAnimation, itemDoAnimation, checkMarkDoAnimationOpen,
        checkMarkDoAnimationClose;

private:
    /// Appends the flight of each price currency from the wallet into this element, one after another.
    void AppendPriceFlight(const engine::Sequence& sequence);
    void LockWindow(bool locked) const;

    std::shared_ptr<::Quest> quest;
    Ref<UIQuestJournal> parentWindow;
    engine::OrderedMap<int, int> _currencys;
    engine::OrderedMap<int, Ref<UICurrencyItem>> _uiCurrencys;
    int _priceStars = 0;
    std::shared_ptr<QuestGroup> _questGroup;
    std::array<Vec3, 3> _cashedPath{};
};

/// The element of an animal area's quest list.
class UIQuestAnimalElement : public UIQuestElement {
public:
    static void Describe(TypeBuilder<UIQuestAnimalElement>& type);
};
