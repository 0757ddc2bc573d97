#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class BubbleMachine;
class Flowerbed;

/// What a hit does to a throwing block.
template <class Thrower>
class IThrowerImpl {
public:
    virtual ~IThrowerImpl() = default;
    virtual void Initialize(Ref<Thrower> context) = 0;
    virtual void TryCrush(Ref<Thrower> context) = 0;
};

using IFlowerbedImpl = IThrowerImpl<Flowerbed>;
using IBubbleMachineImpl = IThrowerImpl<BubbleMachine>;

} // namespace Match3Engine
