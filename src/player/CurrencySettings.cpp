/*
 * Looks currencies up in two separate lists through one search, which returns a copy of the first
 * match or else a default item. A type that is not listed thus gives a null sprite or effect and a
 * start value of 0.
 */
#include "player/CurrencySettings.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(CurrencySettings, engine::Resource);

namespace {

CurrencySettingsItem FindIn(const std::vector<CurrencySettingsItem>& items, SoftCurrencyType type)
{
    const auto found = std::ranges::find(items, type, &CurrencySettingsItem::type);
    return found != items.end() ? *found : CurrencySettingsItem();
}

} // namespace

void CurrencySettingsItem::Describe(engine::TypeBuilder<CurrencySettingsItem>& builder)
{
    ENGINE_FIELDS(builder, type, sprite, startValue, effect);
}

void CurrencySettings::Describe(engine::TypeBuilder<CurrencySettings>& type)
{
    ENGINE_FIELDS(type, availableCurrency, additionalCurrency);
}

CurrencySettingsItem CurrencySettings::Find(SoftCurrencyType type) const
{
    return FindIn(availableCurrency, type);
}

Asset<engine::Sprite> CurrencySettings::FindSprite(SoftCurrencyType type) const
{
    return FindIn(additionalCurrency, type).sprite;
}

Ref<SceneObject> CurrencySettings::FindEffect(SoftCurrencyType type) const
{
    // An entry in the wallet's list that has no effect still falls through to the additional list.
    const Ref<SceneObject> effect = Find(type).effect;
    return effect ? effect : FindIn(additionalCurrency, type).effect;
}
