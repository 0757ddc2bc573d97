#pragma once

#include "core/Basics.h"
#include "ui/containers/Sibling.h"

class UIBaseWindow;

/// Gives the window manager a scene's own windows, and hides others, for as long as the scene lives.
class UIScenePreloader : public Component {
public:
    static void Describe(TypeBuilder<UIScenePreloader>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetUnusedActive(bool active) const;

    Sibling sibling = Sibling::SetAsLastSibling;
    std::vector<Ref<UIBaseWindow>> preloadPrefabs;
    std::vector<Ref<UIBaseWindow>> preloadInstances;
    std::vector<Ref<UIBaseWindow>> unusedWindows;
};
