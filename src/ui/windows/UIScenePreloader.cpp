/*
 * Registers a scene's windows with the window manager on start and takes them out again when the
 * component is destroyed. Windows loaded from prefabs are appended to the same list as the
 * ready-made instances, so one loop removes both kinds.
 */
#include "ui/windows/UIScenePreloader.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIScenePreloader, Component);

void UIScenePreloader::Describe(TypeBuilder<UIScenePreloader>& type)
{
    ENGINE_FIELDS(type, sibling, preloadPrefabs, preloadInstances, unusedWindows);
}

void UIScenePreloader::OnCreate()
{
    // Loaded now, so that the scene's windows find them ready.
    ResourceManager::GetGameSettings();
}

void UIScenePreloader::OnStart()
{
    const Ref<UIMainController> manager = UIMainController::Instance();
    for (const Ref<UIBaseWindow>& window : preloadInstances)
        manager->AddWindow(window);
    for (const Ref<UIBaseWindow>& prefab : preloadPrefabs) {
        // A window the manager already holds under this name is neither loaded again nor added to
        // the list, so the teardown leaves it alone.
        if (manager->HasWindow(prefab->nameId))
            continue;
        preloadInstances.push_back(manager->LoadWindowByPrefab(prefab, true));
        if (sibling == Sibling::SetAsFirstSibling)
            preloadInstances.back()->Owner()->SetAsFirstSibling();
    }
    SetUnusedActive(false);
}

void UIScenePreloader::OnDestroy()
{
    // Without a manager there is nothing to remove or show again.
    if (!UIMainController::HasInstance())
        return;
    for (const Ref<UIBaseWindow>& window : preloadInstances)
        UIMainController::Instance()->RemoveWindow(window);
    SetUnusedActive(true);
}

void UIScenePreloader::SetUnusedActive(bool active) const
{
    for (const Ref<UIBaseWindow>& unused : unusedWindows)
        if (const Ref<UIBaseWindow> window = UIMainController::Instance()->GetWindow(unused->nameId))
            window->Owner()->SetActive(active);
}
