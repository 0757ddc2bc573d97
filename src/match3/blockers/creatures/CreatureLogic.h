#pragma once

#include "match3/blockers/creatures/CreatureHole.h"
#include "match3/blockers/creatures/CreatureKit.h"
#include "match3/blockers/shared/AfterMoveLogic.h"
#include "match3/level/FieldAssistant.h"

namespace Match3Engine {

/// What the rules of lizards, golems, ghosts and unicorns share: how many are born, and moves that run side by side.
/// Creatures never hold back the end of a level; their goal does.
class CreatureLogic : public AfterMoveLogic {
public:
    void ResetAll() override;

    int NeedCollectCount() const { return _total; }
    /// With those that the level has placed, and without those that have escaped.
    int BornCount() const { return _bornCount; }

protected:
    /// Takes the level's numbers; the subclass starts `MainRoutine`.
    void Populate(const FieldData& fieldData);
    virtual int CountOnField() const = 0;

    /// Starts a move that `AwaitMoves` waits for.
    void StartMove(Routine move) { StartRoutine(Track(std::move(move))); }
    Routine AwaitMoves();

    /// How many may be born now.
    int BirthsDue() const;
    void LogBirthsDue() const;
    /// Makes `count` attempts at a birth, each on another hole.
    template <class Hole>
    void BearOn(int count)
    {
        const std::vector<Ref<Hole>> holes = FieldAssistant::GetCachedItems<Hole>();
        AttemptBirths({holes.begin(), holes.end()}, count);
    }
    /// An index below `count`; by default not from the level's seeded stream.
    virtual int DrawHole(int count) const;
    /// Whether a newborn may take the chip's place, as far as the chip is concerned.
    virtual bool GivesWay(const Chip& chip) const;
    /// Makes a creature in the hole's cell, which is empty.
    virtual void Bear(const CreatureHole&) {}

    template <class Creature>
    void PushAllDown(int steps)
    {
        _failed = false;
        for (const Ref<Creature>& creature : FieldAssistant::GetCachedItems<Creature>())
            CreatureKit::PushDown(creature->chip, steps);
    }

    int _bornCount = 0;

private:
    Routine Track(Routine move);
    void AttemptBirths(const std::vector<Ref<CreatureHole>>& holes, int count);
    bool MakeRoom(const CreatureHole& hole) const;

    int _maxOnField = 0;
    int _total = 0;
    int _movingCounter = 0;
};

} // namespace Match3Engine
