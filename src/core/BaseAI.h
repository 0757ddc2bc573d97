#pragma once

#include "engine/scene/Component.h"

/// Marks an object as steered by the game; it has no behaviour of its own.
class BaseAI : public engine::Component {};
