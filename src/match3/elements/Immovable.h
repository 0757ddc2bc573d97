#pragma once

#include "match3/board/chips/ChipBehaviour.h"

namespace Match3Engine {

/// The base of the elements that stand on a cell and never fall or swap.
class Immovable : public ChipBehaviour {
public:
    static void Describe(TypeBuilder<Immovable>& type);

    virtual void Initialize() = 0;

    /// The number by which the tutorial finds it; for a portal, its code.
    int id = 0;
};

} // namespace Match3Engine
