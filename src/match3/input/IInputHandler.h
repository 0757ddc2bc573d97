#pragma once

#include "core/Basics.h"
#include "match3/board/Side.h"

namespace Match3Engine {

class IHandlerVisitor;

/// A component with a collider that can be touched on the board. It passes each event on to the active handler.
class IInputHandler {
public:
    virtual ~IInputHandler() = default;

    virtual void OnPointerDown(IHandlerVisitor& visitor) = 0;
    virtual void OnPointerUp(IHandlerVisitor& visitor) = 0;
    virtual void OnPointerClick(IHandlerVisitor& visitor) = 0;
    virtual void OnPointerSwap(IHandlerVisitor& visitor, Side swapSide) = 0;
    virtual void OnPointerMove(IHandlerVisitor& visitor, Vec3 position) = 0;
};

} // namespace Match3Engine
