#pragma once

#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/drops/DropMiniLogic.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/records/LevelSections.h"

namespace Match3Engine {

/// Keeps the element `T` with the chip id `Id` dropping until the level's goals are met. It never holds back the end.
template <class T, int Id>
class EndlessDropMiniLogic : public DropMiniLogic {
protected:
    void Supply(const DroppedChips& drops)
    {
        _complete = true;
        _energyId = drops.dropsId;
        _bornChance = drops.chance;
        _maxOnField = drops.max;
        _bornCount = CountOnField();
    }

    int CountOnField() const override { return _energyId == Id ? FieldAssistant::GetCachedItemsCount<T>() : 0; }
    bool IsOwn(const Chip& chip) const override { return bool(chip.GetComponent<T>()); }
    bool WantsMore() const override { return DropMiniLogic::WantsMore() && !CellKit::IsLevelComplete(); }
};

} // namespace Match3Engine
