#pragma once

#include "core/Basics.h"

/// Something that flies to a point of the world and then tells its caller.
class FlyCallbackAnimation : public Component {
public:
    virtual void FlyTo(Vec3 targetPosition, std::function<void(Ref<FlyCallbackAnimation>)> callbackAction) = 0;
};
