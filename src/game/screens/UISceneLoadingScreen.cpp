#include "game/screens/UISceneLoadingScreen.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(UISceneLoadingScreen, UIBaseWindow);

void UISceneLoadingScreen::StartLoadingWindow(int, int)
{
    Pending();
}
