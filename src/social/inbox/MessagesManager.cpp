#include "social/inbox/MessagesManager.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(MessagesManager, Component);
