#include "server/Entry.h"

#include "core/app/AppUtils.h"
#include "engine/reflect/Describe.h"
#include "server/services/GplayServices.h"

ENGINE_TYPE(Entry, Component);

void Entry::Describe(TypeBuilder<Entry>&) {}

void Entry::OnStart()
{
    if (AppUtils::GetPlatformType() == "android")
        GplayServices::InitAndConnect(false);
}
