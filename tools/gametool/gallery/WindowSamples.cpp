/*
 * Prepares the world in which sample windows open. StageWindows supplies what is absent and may be
 * called repeatedly; StageTownScreen builds on it and puts the town screen in place of the plain
 * base screen.
 */
#include "gametool/gallery/WindowSamples.h"

#include "engine/assets/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/Stage.h"

namespace gametool {

using namespace engine;

namespace {

constexpr char BaseScreenName[] = "Stage";

} // namespace

Ref<UIMainController> StageWindows()
{
    // An existing camera keeps its size. A new one gets half the design height in world units, as
    // an orthographic size is measured from the middle.
    if (!Camera::Main())
        StageCamera()->orthographicSize = UIConstants::DesignHeight / UIConstants::REFERENCE_PIXELS_PER_UNIT / 2;
    CreatePersistentManagers();
    const Ref<UIMainController> manager = UIMainController::Instance();
    if (!manager->GetCurrentCamera())
        manager->GetComponent<Canvas>()->SetWorldCamera(Camera::Main());
    // Only an empty queue gets a base screen, so a second call does not add another.
    if (manager->WindowCountInQueue() == 0) {
        const Ref<UIBaseWindow> base =
            SceneObject::Create(BaseScreenName, manager->windowsRoot)->AddComponent<UIBaseWindow>();
        base->nameId = base->Name();
        base->PreventWindowEscape(true);
        manager->AddWindow(base);
        base->OpenWindow();
    }
    return manager;
}

Ref<UIGameWindow> StageTownScreen()
{
    const Ref<UIMainController> manager = StageWindows();
    // A town screen that is already there is reused, not loaded twice.
    if (const Ref<UIBaseWindow> existing = manager->GetWindow(UIConstants::WINDOW_GAMEUI))
        return existing.As<UIGameWindow>();
    if (const Ref<UIBaseWindow> base = manager->GetWindow(BaseScreenName))
        manager->RemoveWindow(base);
    const Ref<UIBaseWindow> source = LoadTemplate<UIBaseWindow>("town/screen/GameUI");
    const Ref<UIGameWindow> screen = manager->LoadWindowByPrefab(source, true).As<UIGameWindow>();
    screen->Owner()->SetAsFirstSibling();
    GameController::Instance()->GameUI = screen;
    // Settles the layout now, so the caller gets a screen with its final rectangles.
    Layout::Flush();
    return screen;
}

} // namespace gametool
