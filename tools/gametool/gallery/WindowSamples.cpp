#include "gametool/gallery/WindowSamples.h"

#include "core/audio/AudioManager.h"
#include "engine/assets/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "gametool/Stage.h"

namespace gametool {

using namespace engine;

Ref<UIMainController> StageWindows()
{
    if (!Camera::Main())
        StageCamera()->orthographicSize = UIConstants::DesignHeight / UIConstants::REFERENCE_PIXELS_PER_UNIT / 2;
    if (!AudioManager::Instance())
        Instantiate(LoadTemplate<AudioManager>("Audio/AudioManager"))->UpdateAll();
    const Ref<UIMainController> manager = UIMainController::Instance();
    if (!manager->GetCurrentCamera())
        manager->GetComponent<Canvas>()->SetWorldCamera(Camera::Main());
    if (manager->WindowCountInQueue() == 0) {
        const Ref<UIBaseWindow> base = SceneObject::Create("Stage", manager->windowsRoot)->AddComponent<UIBaseWindow>();
        base->nameId = base->Name();
        base->PreventWindowEscape(true);
        base->OpenWindow();
    }
    return manager;
}

} // namespace gametool
