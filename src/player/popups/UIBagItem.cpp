/*
 * Writes a booster's stock on its slot as "x" and the amount, and remembers which booster the slot
 * stands for.
 */
#include "player/popups/UIBagItem.h"

#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_TYPE(UIBagItem, Component);

void UIBagItem::Describe(TypeBuilder<UIBagItem>& type)
{
    ENGINE_FIELDS(type, shadow, count);
}

void UIBagItem::SetCount(BoosterType type, int stock)
{
    count->SetText("x" + NumberTexts::Amount(stock));
    boosterType = type;
}
