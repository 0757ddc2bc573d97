/*
 * Switches between two states held in _waitForGeneration. Update opens an offer when fireworks are
 * short: it adds them to the ChipSet and listens to the generators. ChipGenerationHandler
 * withdraws the offer once the field holds enough. With a maximum of 3, a count of 2 opens it and
 * a count of 3 closes it.
 */
#include "match3/specials/firework/FireworkMiniLogic.h"

#include "match3/board/cells/SlotGenerator.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/records/FieldData.h"
#include "match3/refill/ChipSet.h"
#include "match3/specials/chips/Firework.h"

namespace Match3Engine {

void FireworkMiniLogic::Initialize(const FieldData& fd)
{
    LevelMiniLogic::Initialize(fd);
    _complete = true;
    // The level data must have helpBonusChips set before this runs.
    _bornChance = fd.helpBonusChips.value().chance;
    _maxOnField = fd.helpBonusChips.value().max;
    _fireworks = FieldAssistant::ForceCachedItemsList<Firework>();
}

void FireworkMiniLogic::ResetAll()
{
    LevelMiniLogic::ResetAll();
    // With a maximum of 0, Update finds no shortage and opens no new offer.
    _bornChance = 0;
    _maxOnField = 0;
}

void FireworkMiniLogic::Update()
{
    if (_waitForGeneration || _fireworks.Count() >= _maxOnField)
        return;
    _waitForGeneration = true;
    if (!ChipSet::HasChip(ChipType::Firework))
        ChipSet::AddExtraChip(ChipType::Firework, _bornChance);
    for (const Ref<SlotGenerator>& generator : FieldAssistant::main->allSlotGenerators)
        generator->OnChipGenerated.Add(this, &FireworkMiniLogic::ChipGenerationHandler);
}

void FireworkMiniLogic::ChipGenerationHandler(Ref<Chip>, Ref<SlotGenerator>)
{
    if (!_waitForGeneration || _fireworks.Count() < _maxOnField)
        return;
    ChipSet::RemoveChip(ChipType::Firework);
    StopListening();
    _waitForGeneration = false;
}

void FireworkMiniLogic::StopListening()
{
    // OnDestroy also comes here, possibly when the field is already gone.
    if (!FieldAssistant::main)
        return;
    for (const Ref<SlotGenerator>& generator : FieldAssistant::main->allSlotGenerators)
        if (generator)
            generator->OnChipGenerated.RemoveAll(this);
}

} // namespace Match3Engine
