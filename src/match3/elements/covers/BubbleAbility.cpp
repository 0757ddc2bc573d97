/*
 * Connects a bubble to input, drawing order and collecting. Clicks and swaps are handed to the
 * visitor with a reference to this object, so the visitor decides what they do, and the layer is
 * that of the body sprite. The object stays in the FieldAssistant cache from creation to
 * destruction.
 */
#include "match3/elements/covers/BubbleAbility.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Ability.h"
#include "match3/board/ChipType.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(BubbleAbility, Ability);

void BubbleAbility::Describe(TypeBuilder<BubbleAbility>& type)
{
    ENGINE_REQUIRED(type, bodySr, animController);
}

void BubbleAbility::OnPowerLost()
{
    ElementKit::PlaySound("bubblepop");
    // The pop is heard at each call, but the bubble is collected when its power is down to 0.
    if (Power() == 0)
        ElementKit::Collect(*this, {.id = ChipType::BubbleMachine});
}

bool BubbleAbility::OnClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref(this));
    return true;
}

bool BubbleAbility::OnSwap(IHandlerVisitor& visitor, Side swapSide)
{
    visitor.OnSwap(Ref(this), swapSide);
    return true;
}

int BubbleAbility::GetLayer() const
{
    return bodySr->SortingOrder();
}

void BubbleAbility::SetLayer(int layer)
{
    bodySr->SetSortingOrder(layer);
}

void BubbleAbility::OnCreate()
{
    FieldAssistant::CacheItem(this);
}

void BubbleAbility::OnDestroy()
{
    FieldAssistant::RemoveCachedItem(this);
}

} // namespace Match3Engine
