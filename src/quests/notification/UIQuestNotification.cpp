#include "quests/notification/UIQuestNotification.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIQuestNotification, engine::Component);
