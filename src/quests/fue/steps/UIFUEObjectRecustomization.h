#pragma once

#include "quests/fue/UIFUEObject.h"

class CameraController;
class UIBaseWindow;
class UIMapAttachedElement;

/// Points at a building in the town until the player taps anywhere or starts customizing it.
class UIFUEObjectRecustomization : public UIFUEObject {
public:
    static void Describe(TypeBuilder<UIFUEObjectRecustomization>& type);

    void OnOpen(Ref<UIGameFUEWindow> fueWindow) override;
    void Update() override;

private:
    /// Follows the building on the screen.
    Ref<UIMapAttachedElement> benchAttach;
    Vec3 cameraTarget{0};
    /// The building's place in the town.
    Vec3 worldPosition{0};
    Ref<engine::Canvas> _graphicRaycaster;
    std::vector<Ref<SceneObject>> _cachedList;
    Ref<UIBaseWindow> _customizeBuildingWindow;
    Ref<CameraController> cameraController;
    /// Only once it has opened.
    bool watching = false;
};
