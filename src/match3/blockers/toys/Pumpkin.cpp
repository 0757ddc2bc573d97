/*
 * Gathers juice from explosions and nearby matches and, once full, blows up the board from its own
 * middle outwards. Both kinds of hit pass through one filter that lets in a single unit per board
 * event. The bottle reports back through two callbacks: one redraws the juice, the other starts
 * the blast as a routine of the board.
 */
#include "match3/blockers/toys/Pumpkin.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ChipDefData.h"
#include "match3/board/art/ArtRootComponent.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/records/CellData.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Pumpkin, Ability);

void Pumpkin::Describe(TypeBuilder<Pumpkin>& type)
{
    ENGINE_FIELDS(type, _filledParamName);
    ENGINE_REQUIRED(type, artRoot, luquidRenderer, animationController, bottleImpl);
}

void Pumpkin::Initialize(const CellData& cell)
{
    _width = std::max(cell.width, 1);
    _height = std::max(cell.height, 1);
    _eventCount = SessionAssistant::EventCount();
    SetCapacity(static_cast<float>(cell.pumpkinCapacity));
    SetProccesSpeed(5);
    ShowFill(0);
    bottleImpl->OnProccesing.Add(this, [this](Ref<LiquidBottle>) { ShowFill(FillingProgress() / Capacity()); });
    // On the board's host, since the blast may take the chip that carries it.
    bottleImpl->OnFilled.Add(this, [this](Ref<LiquidBottle>) { StartOnBoard(DestroyField()); });
}

// Shifts by half the distance to the far cell: a 3 by 2 pumpkin moves one cell right and half a
// cell down from its root.
void Pumpkin::SetPosition()
{
    Owner()->SetLocalPosition(Vec3(_width - 1, 1 - _height, 0) * FieldAssistant::main->slotOffset / 2.f);
}

bool Pumpkin::OnClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref<Pumpkin>(this));
    return true;
}

int Pumpkin::GetLayer() const
{
    return artRoot->GetOrderLayer();
}

bool Pumpkin::OnFillTriggerReaction()
{
    // One event may hit several of its cells, yet only the first hit finds an older count here.
    // Initialize stores the current count, so the event under way then adds nothing.
    if (SessionAssistant::IsPlaying() && !Filled() && _eventCount < SessionAssistant::EventCount()) {
        _eventCount = SessionAssistant::EventCount();
        FillIn(1);
    }
    return true;
}

void Pumpkin::ShowFill(float share) const
{
    luquidRenderer->OwnMaterial().SetFloat(_filledParamName, share);
}

Routine Pumpkin::DestroyField()
{
    constexpr int ExplosionsPerFrame = 8;
    const BusyHold hold{Busy::animate, Busy::matching};
    const std::vector<Ref<Slot>> own = ChipDefData::CellsOf(*FieldAssistant::main->GetSlot(X(), Y()), _width, _height);
    // Cells and centre are fixed before the first wait, so nothing later rests on X() and Y().
    // From root (3, 5), a 3 by 3 pumpkin gets centre (4, 4).
    const Position centre{(2 * X() + _width - 1) / 2, (2 * Y() - _height + 1) / 2};
    co_await Seconds(0.5f);

    std::vector<Ref<Slot>> cells = FieldAssistant::main->allSlots;
    // Squared distance is enough for sorting. This is a copy, so the board's own list keeps its
    // order.
    std::ranges::stable_sort(cells, {}, [&](Ref<Slot> cell) {
        return (cell->x - centre.x) * (cell->x - centre.x) + (cell->y - centre.y) * (cell->y - centre.y);
    });
    ContentAssistant::main->GetItem("Rainbow_Boom", WorldPosition());
    artRoot->Owner()->SetActive(false);
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->ProcessExplode();
        // Spreads the work: 20 cells pause after the 8th and the 16th.
        if ((i + 1) % ExplosionsPerFrame == 0)
            co_await NextFrame();
    }
    co_await Seconds(0.5f);
    SelfDestroy(own);
}

void Pumpkin::SelfDestroy(std::vector<Ref<Slot>> cells)
{
    // The chips may have changed during the blast, so the ability is taken only from those that
    // still carry this very pumpkin.
    for (const Ref<Slot> cell : cells)
        if (const Ref<Chip> chip = cell->GetChip(); chip && chip->GetAbility<Pumpkin>() == this)
            chip->RemoveAbility(this);
    Destroy(Owner());
}

} // namespace Match3Engine
