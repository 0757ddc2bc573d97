#include "social/profile/PlayerAvatarUI.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(PlayerAvatarUI, Component);
