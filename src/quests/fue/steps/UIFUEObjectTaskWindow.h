#pragma once

#include "quests/fue/UIFUEObject.h"

class UIMatch3TaskWindow;

/// What the tutorials inside the level's task window share: they open it if it is shut, point at one of its parts
/// and keep the back key from closing it until they end.
class UIFUEObjectTaskWindow : public UIFUEObject {
public:
    static void Describe(TypeBuilder<UIFUEObjectTaskWindow>& type);

    void OnOpen(Ref<UIGameFUEWindow> fueWindow) override;
    void OnClickCloseButton();
    /// Ends the tutorial once the level window has gone, however it went.
    void Update() override;

protected:
    /// Between placing the hole and showing the first stage.
    virtual void BeforeFirstStage() {}

    /// Where the first stage's hole goes.
    Ref<SceneObject> st1Transform;
    Ref<UIMatch3TaskWindow> taskWindow;
};
