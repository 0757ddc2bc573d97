#include "social/ranking/LevelStatsController.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(LevelStatsController, Component);
