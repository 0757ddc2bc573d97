#include "quests/tooltips/TooltipsController.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(TooltipsController, Component);
