#pragma once

#include "town/map/CloudManager.h"
#include "town/map/UICloud.h"
#include "ui/UiFwd.h"

class UIGameWindow;

namespace Business {
class BusinessItem;
}

/// The bubble over a ready business. A tap collects what it offers; an income flies to the currency bar.
class UIBusinessCloud : public UICloud {
public:
    /// The flight's middle point lies toward the screen's centre by this much.
    static constexpr float FlightBend = 0.8509035f;
    static constexpr float FlightSeconds = 1;
    static constexpr int FlightResolution = 10;

    static void Describe(TypeBuilder<UIBusinessCloud>& type);

    /// Follows the business's building and shows its cloud text.
    void Init(const std::shared_ptr<Business::BusinessItem>& business, Vec3 offset);
    void Action() override;
    /// Goes once its business has no cloud any more.
    void UpdateCloud() override;

    Ref<engine::Text> info;
    Ref<engine::Image> Icon;
    std::shared_ptr<Business::BusinessItem> item;
    Ref<UIGameWindow> gameUI;
    Ref<SceneObject> currencyParent;

private:
    void FlyIcon();

    Ref<engine::RectTransform> _cachedCurrencyParent;
    std::vector<Vec3> _cashedPath = std::vector<Vec3>(3);
};

/// Puts a cloud over every built business that is ready.
class UIBusinessCloudManager : public CloudManager<UIBusinessCloud> {
public:
    static void Describe(TypeBuilder<UIBusinessCloudManager>& type);

    void UpdateClouds() override;
};
