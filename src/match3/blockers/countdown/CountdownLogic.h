#pragma once

#include "match3/blockers/countdown/CountdownBomb.h"
#include "match3/blockers/shared/AfterMoveLogic.h"
#include "match3/elements/drops/EndlessDropMiniLogic.h"

namespace Match3Engine {

/// What the rules of countdown bombs and ice packs share: they keep dropping, and count down after each move. They
/// never hold back the end of a level.
class CountdownLogic : public AfterMoveLogic {
public:
    void ResetAll() override;
    /// Adds moves to every one of the kind.
    void AddCountdown(int count) const;

    void OnDestroy() override;

protected:
    /// For the element `T` with the chip id `Id`.
    template <class T, int Id>
    void Begin(const FieldData& fieldData)
    {
        struct Drops : EndlessDropMiniLogic<T, Id> {
            using EndlessDropMiniLogic<T, Id>::Supply;
        };
        if (const std::optional<DroppedChips> drops = StartCounting(fieldData, Id)) {
            const Ref<Drops> own = Owner()->template AddComponent<Drops>();
            own->Supply(*drops);
            supply = own;
        }
    }

    virtual std::vector<Ref<CountdownBomb>> Bombs() const = 0;
    /// In the pass, for each that has run out.
    virtual Routine OnZero(Ref<CountdownBomb>) { co_return; }

    /// The last that has run out in this turn, if any.
    Ref<CountdownBomb> bombToExplode;
    /// One has run out in this turn; it may be gone by now.
    bool ranOut = false;

private:
    /// Answers how they drop, if the level has them at all.
    std::optional<DroppedChips> StartCounting(const FieldData& fieldData, int ownId);
    Routine TakeTurn() override;

    Ref<DropMiniLogic> supply;
};

} // namespace Match3Engine
