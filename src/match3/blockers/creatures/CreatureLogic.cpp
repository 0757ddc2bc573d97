/*
 * Keeps births within the level's limits and lets creatures move side by side. Populate sets the
 * counts, BirthsDue works out from them how many may come, and AttemptBirths draws holes, clears
 * their cells and calls the subclass's Bear. Moves started through StartMove share a counter,
 * which AwaitMoves watches until it is back at zero.
 */
#include "match3/blockers/creatures/CreatureLogic.h"

#include "engine/data/Random.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/records/FieldData.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

using namespace engine;

namespace Match3Engine {

void CreatureLogic::Populate(const FieldData& fieldData)
{
    AfterMoveLogic::Initialize(fieldData);
    _complete = true;
    const ClimberSettings settings = fieldData.climberSettings.value_or(ClimberSettings());
    _maxOnField = settings.maxOnField;
    _total = settings.climberLevelTarget;
    _bornCount = CountOnField();
    _movingCounter = 0;
}

void CreatureLogic::ResetAll()
{
    AfterMoveLogic::ResetAll();
    _maxOnField = _total = _bornCount = 0;
}

Routine CreatureLogic::Track(Routine move)
{
    ++_movingCounter;
    co_await std::move(move);
    --_movingCounter;
}

Routine CreatureLogic::AwaitMoves()
{
    while (_movingCounter > 0)
        co_await NextFrame();
}

int CreatureLogic::BirthsDue() const
{
    // With 3 allowed on the field and 1 there, 2 could come, but with 9 of 10 already born just 1
    // does. A surplus on the field gives 0, not a negative count.
    return std::max(std::min(_maxOnField - CountOnField(), _total - _bornCount), 0);
}

void CreatureLogic::LogBirthsDue() const
{
    Log("{}  6  _bornCount={} < _total={} && _cachedLizardList.Count = {} < _maxOnField{}", Type().Name(), _bornCount,
        _total, CountOnField(), _maxOnField);
}

int CreatureLogic::DrawHole(int count) const
{
    return Random::Range(0, count);
}

bool CreatureLogic::GivesWay(const Chip& chip) const
{
    // Every creature is locked against replacement itself.
    return !chip.LockReplace();
}

void CreatureLogic::AttemptBirths(const std::vector<Ref<CreatureHole>>& holes, int count)
{
    const int holeCount = static_cast<int>(holes.size());
    std::vector<bool> tried(holes.size());
    // No hole is tried twice, so attempts are capped at the number of holes, or the search for an
    // untried one would never end. A blocked hole uses up its attempt.
    for (int attempt = 0; attempt < std::min(count, holeCount); ++attempt) {
        int drawn = DrawHole(holeCount);
        while (tried[drawn])
            drawn = DrawHole(holeCount);
        tried[drawn] = true;
        if (MakeRoom(*holes[drawn])) {
            Bear(*holes[drawn]);
            ++_bornCount;
        }
    }
}

bool CreatureLogic::MakeRoom(const CreatureHole& hole) const
{
    const Ref<Chip> chip = hole.GetChip();
    // The chip is hidden after block, chip and level rules have all been asked, so a refusal
    // leaves the cell as it was.
    if (hole.slot->GetBlock() || (chip && !(GivesWay(*chip) && SessionAssistant::logic->CanReplaceItem(chip->id))))
        return false;
    if (chip)
        chip->HideChip();
    return true;
}

} // namespace Match3Engine
