/*
 * Registers `CountedPopup` with the reflection system as "TestCountedPopup", based on
 * `UIPopupWindow`.
 */
#include "cutscenes/CutsceneTest.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE_NAMED(CountedPopup, UIPopupWindow, "TestCountedPopup");
