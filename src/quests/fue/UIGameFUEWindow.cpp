/*
 * Runs one town tutorial from start to end. LoadFUE marks the game as waiting, freezes the camera,
 * makes a step object from the tutorial's template and hands control to it through OnOpen. The
 * step object then drives the text bubble and finally calls CloseWindow, which undoes the freeze,
 * records the tutorial and clears the waiting mark. CloseWindow leaves the step objects in the
 * map; the next LoadFUE or an UnloadFUE destroys them.
 */
#include "quests/fue/UIGameFUEWindow.h"

#include "analytics/AnalyticsController.h"
#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "player/StorageController.h"
#include "quests/fue/FUEController.h"
#include "quests/fue/UIFUEObject.h"
#include "town/map/CameraController.h"

using namespace engine;

ENGINE_TYPE(UIGameFUEWindow, UIBaseWindow);

void UIGameFUEWindow::Describe(TypeBuilder<UIGameFUEWindow>& type)
{
    // The methods use these references without testing them, so the window's template has to set
    // them.
    ENGINE_REQUIRED(type, fueObjectsRoot, WizContainer, WizBubbleContainer, WizText, BubbleImage);
}

namespace {

void SetWaiting(bool waiting)
{
    if (GameController::HasInstance())
        GameController::Instance()->waitFueWindow = waiting;
}

} // namespace

void UIGameFUEWindow::FreezeCamera(bool freeze)
{
    if (const Ref<CameraController> camera = CameraController::Instance())
        camera->SetFreezed(freeze);
}

void UIGameFUEWindow::LoadFUE(const std::string& stageName)
{
    SetWaiting(true);
    AnalyticsController::TutorialStep(fmt::format("GameFue_{}_started", stageName));
    FreezeCamera(true);
    // Clearing first means that GetFUEGO finds an empty map and makes a fresh instance, so a
    // tutorial shown twice starts with its template's values and not with leftover flags.
    ClearFUEObjects();
    const Ref<UIFUEObject> fueObject = GetFUEGO(stageName);
    // Without its template the tutorial cannot be shown; the town goes on as if it had closed.
    if (!fueObject) {
        CloseWindow();
        return;
    }
    fueObject->OnOpen(this);
}

// The name is not needed: LoadFUE clears the map before it adds an object, so there is at most one
// to destroy.
void UIGameFUEWindow::UnloadFUE(const std::string& /*stageName*/)
{
    ClearFUEObjects();
    CloseWindow();
}

// Also the way out when LoadFUE finds no template or a step has nothing to show, so those cases
// release the camera and reach SaveTutor as well. Listeners of OnFUEComplete run before the
// tutorial is recorded and while the game still counts as waiting.
void UIGameFUEWindow::CloseWindow()
{
    UIBaseWindow::CloseWindow();
    FreezeCamera(false);
    OnFUEComplete.Raise();
    HideTextBox();
    if (GameController::HasInstance()) {
        if (const auto& scheduler = GameController::Instance()->FUE())
            scheduler->SaveTutor();
    }
    // Kept at once: a game ended before the next save would otherwise show the finished tutorial again.
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll(false);
    // Cleared last, so that whatever waits on this flag goes on only after the record and the save
    // call.
    SetWaiting(false);
}

void UIGameFUEWindow::LateUpdate()
{
    const Ref<SceneObject> parent = Owner()->Parent();
    // The order is touched only when another window has come to lie on top, not in every frame.
    if (IsWindowVisible() && parent && parent->Child(parent->ChildCount() - 1) != Owner())
        Owner()->SetAsLastSibling();
}

void UIGameFUEWindow::ShowTextBox(const std::string& localizationTextKey, Ref<RectTransform> textTargetRect,
                                  Ref<RectTransform> /*wizTargetRect*/)
{
    // Without a text rect the bubble stays where the last stage put it.
    if (textTargetRect)
        WizBubbleContainer->Owner()->SetWorldPosition(textTargetRect->Owner()->WorldPosition());
    WizText->SetText(Language::Get(localizationTextKey, "FUE"));
    WizContainer->SetActive(true);
    WizBubbleContainer->Owner()->SetActive(true);
}

void UIGameFUEWindow::HideTextBox()
{
    WizContainer->SetActive(false);
    WizBubbleContainer->Owner()->SetActive(false);
}

Ref<SceneObject> UIGameFUEWindow::GetFUE(const std::string& fueObjectName)
{
    Log("GetFUE fueObjectName = {}", fueObjectName);
    return AssetBundlesLoader::GetResourceAsset<SceneObject>(KelpConstants::COMMON_RESOURCES_BUNDLE_NAME,
                                                             FUE_PREFABS_PATH, fueObjectName, "mould", true);
}

Ref<UIFUEObject> UIGameFUEWindow::GetFUEGO(const std::string& fueObjectName)
{
    const auto found = _fueObjects.find(fueObjectName);
    return found != _fueObjects.end() ? found->second : CreateFUEGO(fueObjectName);
}

Ref<UIFUEObject> UIGameFUEWindow::CreateFUEGO(const std::string& fueObjectName)
{
    Log("CreateFUEGO(string fueObjectName) == {}", fueObjectName);
    const Ref<SceneObject> prefab = GetFUE(fueObjectName);
    if (!prefab)
        return {};
    const Ref<SceneObject> instance = Instantiate(prefab);
    const Ref<UIFUEObject> fueObject = instance->GetComponent<UIFUEObject>();
    // A template without a UIFUEObject at its root cannot be run; its instance is destroyed here
    // because it is not yet in the map, where ClearFUEObjects would find it.
    if (!fueObject) {
        Destroy(instance);
        return {};
    }
    instance->SetParent(fueObjectsRoot, Keep::Local);
    _fueObjects[fueObjectName] = fueObject;
    SetRootDirty();
    return fueObject;
}

void UIGameFUEWindow::ClearFUEObjects()
{
    for (const auto& [name, fueObject] : _fueObjects) {
        if (fueObject)
            Destroy(fueObject->Owner());
    }
    _fueObjects.clear();
}

void UIGameFUEWindow::SetRootDirty()
{
    fueObjectsRoot->SetActive(false);
    fueObjectsRoot->SetActive(true);
}
