#pragma once

#include "ui/UiFwd.h"
#include "ui/containers/UIObject.h"

#include <memory>

class SpecialOffer;
class UIUpdater;

/// The sale icon of one offer on the town screen: its discount on a ribbon. A tap shows the offer, or the bank for a
/// bank offer that has no popup.
class UISaleNotificationElement : public UIObject<std::shared_ptr<SpecialOffer>> {
public:
    static void Describe(TypeBuilder<UISaleNotificationElement>& type);

    void OnStart() override;
    /// The offer list has been read again: shown while a discount is on sale.
    void offerlistCallback();
    void UpdateElement() {}
    void OnIconClick();

    Ref<engine::Text> _percentTextElement;
    Ref<SceneObject> _percentBarObj;

protected:
    void OnOriginSet() override;
};

/// A sale icon that also counts down to the offer's end, and hides itself once it is over.
class UISaleNotificationWithTimeElement : public UISaleNotificationElement {
public:
    static void Describe(TypeBuilder<UISaleNotificationWithTimeElement>& type);

    void UpdateTimerElemets();
    void UpdateTimerText();

    Ref<UIUpdater> _timerUpdater;
    Ref<engine::Text> _timerTextElement;

protected:
    void OnOriginSet() override;
};
