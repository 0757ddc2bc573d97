/*
 * Tracks how many chips of one id have been born and how many are on the field now, and uses both
 * counts to decide when that id belongs in the refill's chip set. Update puts the id in, and
 * OnCreated takes it out once enough have been born; a waiting flag shared by the two marks the
 * time between.
 */
#include "match3/session/rules/CollectibleMiniLogic.h"

#include "match3/board/chips/Chip.h"
#include "match3/level/records/FieldData.h"
#include "match3/refill/ChipSet.h"

namespace Match3Engine {

void CollectibleMiniLogic::Initialize(const CollectibleItem& item, const FieldData& fieldData)
{
    LevelMiniLogic::Initialize(fieldData);
    id = item.id;
    chance = item.chance;
    totalCount = item.total;
    maxOnField = item.maxOnField;
    // Items already laid out in the level count as born: with a total of 5 and two on the field,
    // three are left to drop.
    _bornedCount = 0;
    for (const LineData& line : fieldData.lines)
        _bornedCount += std::ranges::count(line.cells, id, &CellData::tile);
    _onFieldCount = _bornedCount;
    _complete = !item.collectible;
    EventManager::AddHandler(this);
}

void CollectibleMiniLogic::ResetAll()
{
    LevelMiniLogic::ResetAll();
    _bornedCount = _onFieldCount = 0;
    _waitForGeneration = false;
}

void CollectibleMiniLogic::Update()
{
    if (_waitForGeneration || _bornedCount >= totalCount || _onFieldCount >= maxOnField)
        return;
    _waitForGeneration = true;
    if (!ChipSet::HasChip(id))
        ChipSet::AddExtraChip(id, chance);
}

void CollectibleMiniLogic::OnCreated(Ref<Chip> chip)
{
    if (chip->id != id)
        return;
    ++_bornedCount;
    ++_onFieldCount;
    if (_waitForGeneration && (_bornedCount >= maxOnField || _bornedCount >= totalCount)) {
        ChipSet::RemoveChip(id);
        _waitForGeneration = false;
    }
    _complete |= _bornedCount >= totalCount;
}

void CollectibleMiniLogic::OnDestroyed(Ref<Chip> chip)
{
    if (chip->id != id)
        return;
    --_onFieldCount;
    _complete |= _bornedCount >= totalCount;
}

void CollectibleMiniLogic::OnDestroy()
{
    EventManager::RemoveHandler(this);
}

} // namespace Match3Engine
