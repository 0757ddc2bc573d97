/*
 * Declares the component for one pack of a combined offer: the template's references are public
 * fields, while the pack, its offer and the objects made for it are private state set through
 * SetMiniPack.
 */
#pragma once

#include "content/localization/ILocalize.h"
#include "core/Basics.h"
#include "engine/assets/Assets.h"
#include "ui/UiFwd.h"

#include <memory>

class SpecialOffer;
class SpecialOfferMiniPack;
class SpecialOfferSO;
class UIAdvancedLayoutGroup;
class UICombinedSpecialOfferPopup;

/// One pack of a combined offer's popup: its prices, discount, coins and other rewards, and its buy button.
class UISpecialOfferElement : public Component, public ILocalize {
public:
    static void Describe(TypeBuilder<UISpecialOfferElement>& type);

    // Optional: without a parent, a click goes straight to the pack.
    void SetParentPopup(Ref<UICombinedSpecialOfferPopup> popup) { _parentPopup = popup; }
    void SetMiniPack(const std::shared_ptr<SpecialOffer>& offer, const std::shared_ptr<SpecialOfferMiniPack>& miniPack);
    void UpdateElements();
    /// Buys the pack, unless it is sold out.
    void OnBuyButtonClick();
    void OnLanguageSwitch() override;

    Ref<engine::Text> _buttonTextElement;
    Ref<engine::Text> _oldPriceTextElement;
    Ref<engine::Text> _newPriceTextElement;
    Ref<engine::Text> _percentTextElement1;
    Ref<engine::Text> _percentTextElement2;
    Ref<engine::Text> _coinsTextElement;
    Ref<UIAdvancedLayoutGroup> _layourGroup;

private:
    void CreateNotCoinsRewardElements();
    void RemoveRewardElements();

    std::shared_ptr<SpecialOffer> _specialOffer;
    // Looked up again on each SetMiniPack and may be null; texts that need it are then left alone
    // and no rewards are built.
    engine::Asset<SpecialOfferSO> _specialOfferSO;
    std::shared_ptr<SpecialOfferMiniPack> _miniPack;
    Ref<UICombinedSpecialOfferPopup> _parentPopup;
    std::vector<Ref<SceneObject>> _rewardItems;
    std::vector<Ref<SceneObject>> _plusItems;
    // Set by the first SetMiniPack; until then a language switch draws nothing.
    bool init = false;
};
