#pragma once

#include "match3/board/chips/ChipBehaviour.h"
#include "match3/board/chips/CollectItemData.h"
#include "match3/session/Busy.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

/// A goal item that falls and swaps like a chip but never matches. Explosions, and for most kinds a match beside it,
/// collect it.
class PebbleBase : public Collectible {
public:
    static void Describe(TypeBuilder<PebbleBase>& type);

    Ref<Chip> GetChip() const override { return chip; }
    /// While true, the session waits for it.
    bool matching() const { return _matching; }
    void SetMatching(bool value);
    Routine DestroyChipFunction();

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Chip> chip;
    Ref<engine::SpriteRenderer> Sr;

protected:
    virtual bool IsShielded() const;
    virtual Routine TakeHit() = 0;
    /// Sets `matching` and reports it; true when a goal took it.
    bool HandToGoal(CollectItemData data);
    /// Cuts the grass under it.
    void TellGrass() const;
    void ShowScore(bool taken) const;
    void TakeOff();
    /// Frees the cell at once, and goes when its clip has ended.
    Routine TakeOffAfterClip();

private:
    BusyFlag _matching{this, Busy::matching};
};

} // namespace Match3Engine
