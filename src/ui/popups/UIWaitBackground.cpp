/*
 * Registers the window's type, which adds no behaviour to UIBaseWindow.
 */
#include "ui/popups/UIWaitBackground.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIWaitBackground, UIBaseWindow);
