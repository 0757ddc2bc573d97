#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

class Chip;

class SlotGenerator;

/// Keeps an element dropping: while the board is short of it, the generators may make it and are listened to.
class DropMiniLogic : public LevelMiniLogic {
public:
    void ResetAll() override;
    void ChipGenerationHandler(Ref<Chip> chip, Ref<SlotGenerator> generator);
    /// Those that the board started with, and those dropped since.
    int BornCount() const { return _bornCount; }

    void Update() override;
    void OnDestroy() override;

protected:
    virtual int CountOnField() const = 0;
    /// Whether a new chip is one of the element.
    virtual bool IsOwn(const Chip& chip) const = 0;
    virtual bool WantsMore() const { return CountOnField() < _maxOnField; }
    /// Lets the generators make the element, or stops them; by default through the chip set.
    virtual void Offer(bool on);
    virtual void OnBorn(Ref<Chip>) {}
    static std::vector<Ref<SlotGenerator>> Generators();
    /// An `Offer` for kinds that only the generators marked for them drop.
    static void EnableExtraChips(bool on);

    /// The chip id that is offered.
    int _energyId = 0;
    int _bornChance = 0;
    int _maxOnField = 0;
    int _bornCount = 0;

private:
    void Listen(bool on);

    bool _waitForGeneration = false;
};

} // namespace Match3Engine
