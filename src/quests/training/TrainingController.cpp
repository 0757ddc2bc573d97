#include "quests/training/TrainingController.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(TrainingController, Component);
