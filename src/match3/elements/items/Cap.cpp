/*
 * Sets up a chip element that carries a number of moves and hands that number over when it is
 * destroyed. OnCreate marks the chip, Initialize writes the label, and DestroyChipFunction
 * collects, plays the clip and removes the object.
 */
#include "match3/elements/items/Cap.h"

#include "engine/reflect/Describe.h"
#include "engine/text/WorldText.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/art/ArtRootComponent.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Cap, ChipElement);

void Cap::Describe(TypeBuilder<Cap>& type)
{
    ENGINE_FIELDS(type, columnX, LockPower, MovesCount);
    ENGINE_REQUIRED(type, m_text);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void Cap::OnCreate()
{
    ChipElement::OnCreate();
    chip->chipType = Chip::CAP_CHIP_TYPE;
    chip->bonus = Chip::BonusType::Bonus;
    chip->SetLockSwap(true);
    MakeFriable();
}

void Cap::Initialize()
{
    // A count of 3 reads "+3"; at zero or below the label keeps its text.
    if (MovesCount > 0)
        m_text->SetText(fmt::format("+{}", MovesCount));
}

Routine Cap::DestroyChipFunction()
{
    // Leaves before matching is set, so there is nothing to undo.
    if (SurvivesDestruction())
        co_return;
    SetMatching(true);
    ElementKit::Collect(*this, {.id = ChipType::Cap, .mouldName = Constants::CAP, .childID = MovesCount});
    CellKit::PlayDestroyClip(chip);
    ElementKit::PlaySound("GemsGained");
    chip->ParentRemove();
    co_await Seconds(0.1f);
    SetMatching(false);
    Destroy(Owner());
}

void Cap::ResetLayers()
{
    constexpr char Layer[] = "ParticlesOnUI";
    // The cast drops the fraction: x = 3.7 gives order 103, and x = -2.7 gives 98.
    const int order = static_cast<int>(Owner()->LocalPosition().x) + 100;
    chip->artRootComponent->SetLayer(Layer);
    chip->artRootComponent->SetOrderLayer(order);
    m_text->SetSorting(Layer, order);
}

} // namespace Match3Engine
