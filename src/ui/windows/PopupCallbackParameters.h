#pragma once

#include "engine/base/Enum.h"
#include <any>
#include <functional>

/// `Accepted` is a popup's main button, `Denied` its refusal and the back key; each opener decides what they mean.
ENGINE_ENUM(PopupCallbackType, None, Accepted, Denied, Skip, PlayOn);

/// How a popup was closed.
struct PopupCallbackParameters {
    PopupCallbackType CallbackType = PopupCallbackType::None;
    std::any CustomData;
};

using PopupCallback = std::function<void(PopupCallbackParameters)>;
