#pragma once

#include "engine/base/Enum.h"
#include <functional>

namespace platform {

/// How a desktop stand-in ends what it is asked to do.
ENGINE_ENUM(Outcome, Succeed, Fail, Cancel);

/// Runs an answer at the start of a later frame, since no real service answers inside the call.
void AnswerLater(std::function<void()> answer, double seconds = 0);

} // namespace platform
