/*
 * Reads the god finger setting once at the start, logs it and shows or hides the button to match;
 * later changes of the setting aren't followed.
 */
#include "devtools/overlays/showmeForDebug.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"

ENGINE_TYPE(showmeForDebug, Component);

void showmeForDebug::Describe(TypeBuilder<showmeForDebug>& type)
{
    ENGINE_REQUIRED(type, DebugButton);
}

void showmeForDebug::OnStart()
{
    showme = GameController::Instance()->GameSettings()->GodFingerEnabled();
    engine::Log("showmeForDebug showme ={}", showme ? "True" : "False");
    DebugButton->SetActive(showme);
}
