#pragma once

#include "content/localization/ILocalize.h"
#include "engine/assets/Assets.h"
#include "ui/UiFwd.h"
#include "ui/windows/UISimpleWindow.h"

#include <memory>

class SpecialOffer;
class SpecialOfferSO;

/// The popup of one offer, over the town or as a tab of the bank. It shows the title and description of the offer's
/// look, buys the offer with its button and closes once the offer is no longer on sale; every close lets the next
/// offer of the town follow.
class UIBaseSpecialOfferPopup : public UISimpleWindow, public ILocalize {
public:
    static void Describe(TypeBuilder<UIBaseSpecialOfferPopup>& type);

    void OpenWindow() override;
    void CloseWindow() override;
    void OnLanguageSwitch() override;
    virtual void OnBuyButtonClick();
    /// A bank offer opens the bank first and shows at once; any other waits its turn in the window queue.
    virtual void OpenWindow(const std::shared_ptr<SpecialOffer>& offer, engine::Asset<SpecialOfferSO> asset);
    /// Shows the offer as it stands now, and closes when it is no longer on sale.
    virtual void UpdateElements();
    virtual void Init(const std::shared_ptr<SpecialOffer>& offer, engine::Asset<SpecialOfferSO> asset);

    /// Runs once at the next close.
    void SetCallback(Action value) { callback = std::move(value); }
    const std::shared_ptr<SpecialOffer>& Offer() const { return _specialOffer; }

    Ref<engine::Text> _titleTextElement;
    Ref<engine::Text> _descriptionTextElement;

protected:
    std::shared_ptr<SpecialOffer> _specialOffer;
    engine::Asset<SpecialOfferSO> _specialOfferSO;
    bool init = false;
    Action callback;
};
