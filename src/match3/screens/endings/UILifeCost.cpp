#include "match3/screens/endings/UILifeCost.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/screens/endings/LevelEnding.h"

ENGINE_TYPE(UILifeCost, Component);

void UILifeCost::Describe(TypeBuilder<UILifeCost>& type)
{
    ENGINE_FIELDS(type, heart, cost, lostHeart, keptHeart);
}

void UILifeCost::OnEnable()
{
    // Asked each time it shows: unlimited lives may have begun or ended since the last time.
    const bool costsLife = LevelEnding::CostsLife();
    if (heart && (costsLife ? lostHeart : keptHeart))
        heart->SetSprite(costsLife ? lostHeart : keptHeart);
    if (cost)
        cost->SetText(LevelEnding::LifeCostText());
}
