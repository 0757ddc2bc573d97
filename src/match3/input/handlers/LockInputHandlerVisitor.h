#pragma once

#include "match3/input/IHandlerVisitor.h"

namespace Match3Engine {

/// The handler while input is locked: it ignores everything.
class LockInputHandlerVisitor : public IHandlerVisitor {
public:
    static LockInputHandlerVisitor& GetInstance()
    {
        static LockInputHandlerVisitor instance;
        return instance;
    }
};

} // namespace Match3Engine
