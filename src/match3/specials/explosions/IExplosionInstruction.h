#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class Slot;

/// An explosion around a cell that no bomb owns. Its routines keep it alive; its owner keeps the session busy.
class IExplosionInstruction : public std::enable_shared_from_this<IExplosionInstruction> {
public:
    virtual ~IExplosionInstruction() = default;

    virtual Routine Do(Ref<Slot> center) = 0;
};

} // namespace Match3Engine
