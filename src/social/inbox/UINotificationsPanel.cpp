#include "social/inbox/UINotificationsPanel.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UINotificationsPanel, engine::Component);
