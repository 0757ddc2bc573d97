/*
 * Connects to Google Play services when the component starts, but only where the platform type is
 * "android".
 */
#include "server/Entry.h"

#include "engine/reflect/Describe.h"
#include "game/app/AppUtils.h"
#include "server/services/GplayServices.h"

ENGINE_TYPE(Entry, Component);

void Entry::Describe(TypeBuilder<Entry>&) {}

void Entry::OnStart()
{
    if (AppUtils::GetPlatformType() == "android")
        GplayServices::InitAndConnect(false);
}
