/*
 * Remembers a booster kind and puts that kind's prefab under `layout` as its icon.
 */
#include "match3/screens/boosters/UIBonusBomb.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "player/boosters/BoostersSettings.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(UIBonusBomb, Component);

void UIBonusBomb::Describe(TypeBuilder<UIBonusBomb>& type)
{
    ENGINE_REQUIRED(type, layout);
}

void UIBonusBomb::SetBoosterType(::BoosterType type)
{
    boosterType = type;
    const BoosterItem* const item = ResourceManager::GetBoosterSettings()->GetBoosterItem(type);
    // The kind is already stored here, so an element without a prefab still answers
    // `BoosterType()`, and its panel can find it; only `icon` stays unset.
    if (!item || item->prefabReference.empty())
        return;
    icon = Instantiate(ResourceManager::GetAssetByReference<SceneObject>(item->prefabReference), layout);
    UIAnimationAssistant::SetMyselfZero(icon, 1);
}

} // namespace Match3Engine
