#include "match3/screens/endings/UILifeCost.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "match3/screens/endings/LevelEnding.h"

ENGINE_TYPE(UILifeCost, Component);

void UILifeCost::Describe(TypeBuilder<UILifeCost>& type)
{
    ENGINE_FIELDS(type, heart, cost, lostHeart, keptHeart);
}

void UILifeCost::OnEnable()
{
    // Asked each time it shows: unlimited lives may have begun or ended since the last time.
    Show(!LevelEnding::CostsLife());
    if (const Ref<GameController> game = GameController::Instance())
        game->OnIsInfiniteLivesChange.Add(this, &UILifeCost::Show);
}

void UILifeCost::OnDisable()
{
    if (GameController::HasInstance())
        GameController::Instance()->OnIsInfiniteLivesChange.Remove(this, &UILifeCost::Show);
}

void UILifeCost::Show(bool)
{
    // The period's flag is read again rather than taken from the event, so that the heart and the words agree.
    const bool costsLife = LevelEnding::CostsLife();
    if (heart && (costsLife ? lostHeart : keptHeart))
        heart->SetSprite(costsLife ? lostHeart : keptHeart);
    if (cost)
        cost->SetText(LevelEnding::LifeCostText());
}
