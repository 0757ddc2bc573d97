/*
 * A call that finds the static reference empty builds the manager's scene object; later calls
 * reuse it.
 */
#include "ui/windows/UIManager.h"

#include "engine/scene/Scenes.h"

Ref<UIManager> UIManager::Instance()
{
    static Ref<UIManager> instance;
    if (!instance) {
        instance = SceneObject::Create(ProjectConst::ProjectConstants::UIManager)->AddComponent<UIManager>();
        engine::Scenes::KeepAcrossScenes(instance->Owner());
    }
    return instance;
}
