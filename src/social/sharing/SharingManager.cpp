#include "social/sharing/SharingManager.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(SharingManager, Component);
