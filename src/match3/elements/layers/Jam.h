#pragma once

#include "match3/elements/Immovable.h"

namespace Match3Engine {

class BorderedTile;
class Chip;
class Slot;

/// A coating that stays on its cell for good. The goal is to spread it.
class Jam : public Immovable {
public:
    static void Describe(TypeBuilder<Jam>& type);

    Ref<Chip> GetChip() const override;
    void Initialize() override;
    void SetLevel(int level);
    /// Jam that was spread has arrived.
    void OnCreated();
    void SpreadAndCollect();
    void UpdateBorder();

    Ref<Slot> slot;
    Ref<BorderedTile> border;

private:
    int _level = 0;
};

namespace JamExtension {
/// Redraws the jam of a cell and its neighbours: at once, or after splashes toward them.
void UpdateNearJam(Ref<Slot> slot, bool particles);
} // namespace JamExtension

} // namespace Match3Engine
