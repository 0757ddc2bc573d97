#pragma once

#include "match3/board/chips/ChipBehaviour.h"

namespace Match3Engine {

/// A coloured chip that fires three rockets when it is matched.
class Firework : public ChipBehaviour {
public:
    static void Describe(TypeBuilder<Firework>& type);

    /// Call it once `Id` and `colorId` are set.
    void Initialize();
    Routine DestroyChipFunction();

    int Id = 0;
    int colorId = 0;
};

} // namespace Match3Engine
