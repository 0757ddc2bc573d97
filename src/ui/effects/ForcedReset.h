#pragma once

#include "core/Basics.h"

/// A marker for scene set-ups; it does nothing.
class ForcedReset : public Component {};
