#pragma once

#include "shop/offers/popups/UIBaseSpecialOfferPopup.h"

class UIElementPlacement;
class UIUpdater;

/// The popup of a single offer: old and new price, discount, countdown, its coins and a picture for each of its other
/// rewards, laid out by how many rewards there are.
class UISpecialOfferPopup : public UIBaseSpecialOfferPopup {
public:
    static void Describe(TypeBuilder<UISpecialOfferPopup>& type);

    static constexpr float RewardScale = 0.32f;

    void OpenWindow(const std::shared_ptr<SpecialOffer>& offer, engine::Asset<SpecialOfferSO> asset) override;
    void Init(const std::shared_ptr<SpecialOffer>& offer, engine::Asset<SpecialOfferSO> asset) override;
    void UpdateElements() override;
    using UIBaseSpecialOfferPopup::OpenWindow;

    Ref<engine::Text> _buttonTextElement;
    Ref<SceneObject> _oldPriceElement;
    Ref<engine::Text> _oldPriceTextElement;
    Ref<engine::Text> _newPriceTextElement;
    Ref<SceneObject> _percentRoot;
    Ref<engine::Text> _percentTextElement1;
    Ref<engine::Text> _percentTextElement2;
    Ref<SceneObject> _rewardCoinPlacement;
    /// How many rewards the offer has, coins included.
    int boosterCount = 0;
    /// [0] for coins alone, [1] for coins beside other rewards.
    std::vector<Ref<SceneObject>> _coinPositionArray;
    Ref<SceneObject> _coinPileObj;
    Ref<SceneObject> _coinContainerObj;
    Ref<SceneObject> _rewardsNonCoinRoot;
    /// The places in use, and those for two, three, four and five rewards.
    Ref<UIElementPlacement> _rewardsPlacementPositionArray;
    Ref<UIElementPlacement> _rewardsPlacementPositionArray1;
    Ref<UIElementPlacement> _rewardsPlacementPositionArray2;
    Ref<UIElementPlacement> _rewardsPlacementPositionArray3;
    Ref<UIElementPlacement> _rewardsPlacementPositionArray4;
    Ref<SceneObject> _timerElement;
    Ref<UIUpdater> _timerUpdater;
    Ref<engine::Text> _timerTextElement;
    std::vector<Ref<SceneObject>> _layoutElements;

protected:
    void UpdateRewardsElements();
    /// The second discount text keeps its "%" in the starter pack's popup.
    virtual bool KeepsPercentSign() const { return false; }

private:
    void UpdatePercentElements();
    void UpdateTimerElemets();
    void UpdateTimerText();
};

/// A coin pack: also the number of coins.
class UICoinsPackSpecialOffer : public UISpecialOfferPopup {
public:
    static void Describe(TypeBuilder<UICoinsPackSpecialOffer>& type);

    void UpdateElements() override;

    Ref<engine::Text> _coinsTextElement;
};

/// The starter pack: prices, discount and countdown; its rewards are drawn in its template.
class UIStarterPackerPopup : public UISpecialOfferPopup {
public:
    static void Describe(TypeBuilder<UIStarterPackerPopup>& type);

    void Init(const std::shared_ptr<SpecialOffer>& offer, engine::Asset<SpecialOfferSO> asset) override;

protected:
    bool KeepsPercentSign() const override { return true; }
};
