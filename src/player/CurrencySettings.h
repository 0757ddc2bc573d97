#pragma once

#include "core/Basics.h"
#include "player/SoftCurrencyType.h"

namespace engine {
class Sprite;
}

/// A currency's icon, start amount and collecting effect.
struct CurrencySettingsItem {
    static void Describe(TypeBuilder<CurrencySettingsItem>& builder);

    SoftCurrencyType type{};
    Asset<engine::Sprite> sprite;
    int startValue = 0;
    Ref<SceneObject> effect;
};

/// The currencies of the wallet.
class CurrencySettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<CurrencySettings>& type);

    /// Whether the wallet's list has the type, with a sprite.
    bool HasItem(SoftCurrencyType type) const { return Find(type).sprite != nullptr; }
    /// From the wallet's list; an empty item when it is not there.
    CurrencySettingsItem Find(SoftCurrencyType type) const;
    /// From the additional list only.
    Asset<engine::Sprite> FindSprite(SoftCurrencyType type) const;
    /// From either list.
    Ref<SceneObject> FindEffect(SoftCurrencyType type) const;

    std::vector<CurrencySettingsItem> availableCurrency;
    /// Currencies that only have pictures here.
    std::vector<CurrencySettingsItem> additionalCurrency;
};
