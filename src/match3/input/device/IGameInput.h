/*
 * Defines the receiver of gestures that are already matched to an element.
 */
#pragma once

#include "core/Basics.h"
#include "match3/board/Side.h"

namespace Match3Engine {

class IInputHandler;

/// Receives gestures, each with the element that it concerns.
class IGameInput {
public:
    virtual ~IGameInput() = default;

    virtual void OnPointerDown(Ref<IInputHandler> handler) = 0;
    // Comes with the element under the release point, which may differ from the pressed one.
    virtual void OnPointerUp(Ref<IInputHandler> handler) = 0;
    virtual void OnPointerClick(Ref<IInputHandler> handler) = 0;
    // Sent at most once a press, which then sends no click.
    virtual void OnPointerSwap(Ref<IInputHandler> handler, Side swapSide) = 0;
    virtual void OnPointerMove(Ref<IInputHandler> handler, Vec3 position) = 0;
};

} // namespace Match3Engine
