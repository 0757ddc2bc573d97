#pragma once

#include "core/Basics.h"
#include "player/SoftCurrencyType.h"
#include "ui/UiFwd.h"

/// One counter of the currency bar.
class UICurrencyItem : public Component {
public:
    static void Describe(TypeBuilder<UICurrencyItem>& builder);

    void SetText(const std::string& textValue);
    void SetImage(SoftCurrencyType currency);
    void SetImage(int currency) { SetImage(static_cast<SoftCurrencyType>(currency)); }
    void SetType(SoftCurrencyType currency);
    /// Earlier actions stay.
    void SetButtonAction(Action action);
    Ref<engine::Image> GetIcon() const { return currencyImage; }
    Ref<SceneObject> GetIconTransform() const;
    void PlayCoinHittedAnimation();

    SoftCurrencyType type = SoftCurrencyType::Stars;
    Ref<engine::Text> text;
    /// Display digits that, if present, show the amount instead of `text`.
    Ref<engine::Text> sprNumText;
    Ref<engine::Button> currencyButton;
    Ref<engine::Image> currencyImage;
    Ref<engine::ClipPlayer> animController;
};
