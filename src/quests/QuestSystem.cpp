#include "quests/QuestSystem.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(QuestSystem, Component);
