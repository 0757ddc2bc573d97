/*
 * Tops up the board with one element. `Update` offers it to the generators and starts to listen
 * once `WantsMore` says so; `ChipGenerationHandler` counts each chip of the element and withdraws
 * the offer when there are enough. `_waitForGeneration` is true between the two, so `Update`
 * doesn't add the handlers again.
 */
#include "match3/elements/drops/DropMiniLogic.h"

#include "match3/board/cells/SlotGenerator.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/ChipSet.h"

using namespace engine;

namespace Match3Engine {

void DropMiniLogic::ResetAll()
{
    LevelMiniLogic::ResetAll();
    // With a maximum of 0 the default `WantsMore` stays false until new limits are set.
    _bornChance = _maxOnField = _bornCount = 0;
}

void DropMiniLogic::Update()
{
    if (_waitForGeneration || !WantsMore())
        return;
    Offer(true);
    Listen(true);
}

void DropMiniLogic::ChipGenerationHandler(Ref<Chip> chip, Ref<SlotGenerator> /*generator*/)
{
    if (!_waitForGeneration || !IsOwn(*chip))
        return;
    ++_bornCount;
    OnBorn(chip);
    if (WantsMore())
        return;
    Offer(false);
    Listen(false);
}

void DropMiniLogic::OnDestroy()
{
    // The generators must not call a logic that is gone.
    Listen(false);
}

// Asks `HasChip` first, so that the element isn't added twice.
void DropMiniLogic::Offer(bool on)
{
    if (!on)
        ChipSet::RemoveChip(_energyId);
    else if (!ChipSet::HasChip(_energyId))
        ChipSet::AddExtraChip(_energyId, _bornChance);
}

void DropMiniLogic::EnableExtraChips(bool on)
{
    for (const Ref<SlotGenerator>& generator : Generators())
        generator->ExtraChipEnabled = on;
}

void DropMiniLogic::Listen(bool on)
{
    _waitForGeneration = on;
    for (const Ref<SlotGenerator>& generator : Generators()) {
        if (on)
            generator->OnChipGenerated.Add(this, &DropMiniLogic::ChipGenerationHandler);
        else
            generator->OnChipGenerated.RemoveAll(this);
    }
}

std::vector<Ref<SlotGenerator>> DropMiniLogic::Generators()
{
    // Without a field the list is empty, and callers loop over nothing.
    return FieldAssistant::main ? FieldAssistant::main->allSlotGenerators : std::vector<Ref<SlotGenerator>>();
}

} // namespace Match3Engine
