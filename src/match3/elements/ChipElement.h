#pragma once

#include "match3/board/chips/ChipBehaviour.h"
#include "match3/session/Busy.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class Chip;

/// The base of the goal items that ride on a chip, such as eggs, lamps and soil. It stands in the board's item cache.
class ChipElement : public Collectible {
public:
    static void Describe(TypeBuilder<ChipElement>& type);

    Ref<Chip> GetChip() const override { return chip; }
    /// While true, the session waits for it.
    bool matching() const { return _matching; }
    void SetMatching(bool value);
    /// Frees the cell and removes the element, without effects.
    void DestoryNow();

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Chip> chip;
    /// Unless the template names one, the first below it.
    Ref<engine::SpriteRenderer> Sr;

protected:
    /// Calls off a destruction that a lock or a shell forbids.
    bool SurvivesDestruction();
    /// For kinds that never match or give way to a special chip, but break from a match beside them.
    void MakeFriable();
    void QueueIdleClip();

private:
    BusyFlag _matching{this, Busy::matching};
};

} // namespace Match3Engine
