#include "town/map/AmbientSoundPlayerController.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(AmbientSoundPlayerController, engine::Component);

void AmbientSoundPlayerController::PlayAmbient()
{
    Pending();
}

void AmbientSoundPlayerController::StopAmbient()
{
    Pending();
}
