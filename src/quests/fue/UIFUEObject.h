#pragma once

#include "core/Basics.h"

#include <vector>

namespace engine {
class RectTransform;
}

class UIGameFUEWindow;

/// The root of a tutorial's template: walks through its stages, each showing its elements and, if it places one,
/// the guide's bubble. A step completes by closing the window.
class UIFUEObject : public Component {
public:
    struct FUEObjectStage {
        static void Describe(TypeBuilder<FUEObjectStage>& type);

        void Show(UIFUEObject& fueObject) const;
        void Hide() const;

        Ref<SceneObject> stageElements;
        Ref<engine::RectTransform> textPanelPosition;
        /// Only whether it is set counts: the guide shows where the bubble stands.
        Ref<engine::RectTransform> wizPanelPosition;
        /// In the text table "FUE".
        std::string localizationTextKey;
    };

    static void Describe(TypeBuilder<UIFUEObject>& type);

    virtual void OnOpen(Ref<UIGameFUEWindow> fueWindow);
    /// Hides the stage before it and shows that one; past the last stage nothing changes.
    void SwitchStage(int stageIndex);

    Ref<UIGameFUEWindow> Window() const { return _fueWindow; }

    std::vector<FUEObjectStage> stages;

protected:
    Ref<UIGameFUEWindow> _fueWindow;
};
