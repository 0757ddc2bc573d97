#include "social/Achievements.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(Achievements, Component);
