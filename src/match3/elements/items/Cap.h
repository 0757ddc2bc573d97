#pragma once

#include "match3/elements/ChipElement.h"

namespace engine {
class WorldText;
} // namespace engine

namespace Match3Engine {

/// A chef's cap that gives free moves when a match beside it or an explosion frees it.
class Cap : public ChipElement {
public:
    static void Describe(TypeBuilder<Cap>& type);

    void Initialize();
    Routine DestroyChipFunction();
    /// Lifts a flying copy above the interface.
    void ResetLayers();

    void OnCreate() override;

    /// The column it was made for; a cap does not read it.
    int columnX = 0;
    /// Kept with the template; the ropes over a cap belong to its cell.
    int LockPower = 0;
    int MovesCount = 0;
    Ref<engine::WorldText> m_text;
};

} // namespace Match3Engine
