#include "game/SceneLoader.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(SceneLoader, engine::Component);

void SceneLoader::Describe(TypeBuilder<SceneLoader>& type)
{
    ENGINE_FIELDS(type, attribution);
}

void SceneLoader::Init()
{
    Pending();
}

void SceneLoader::TryStartMatch3(bool, bool, bool)
{
    Pending();
}

void SceneLoader::LoadInitialBundles()
{
    Pending();
}

void SceneLoader::StartFacebook()
{
    Pending();
}

void SceneLoader::LoadGarden()
{
    Pending();
}
