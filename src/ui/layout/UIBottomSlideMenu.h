#pragma once

#include "core/Basics.h"

namespace engine {
class LayoutElement;
}

/// The town's tab bar: the active tab is wider, with a raised icon, a label and a highlight.
class UIBottomSlideMenu : public Component {
public:
    static constexpr int HomeTab = 2;

    static void Describe(TypeBuilder<UIBottomSlideMenu>& type);

    void OnFocus(int tabSn);
    void ResetMenu() { OnFocus(HomeTab); }

    void OnStart() override;

    int activeTab = -1;
    int tabCount = 0;
    std::vector<Ref<SceneObject>> layoutElementIcon;

private:
    void ShowTab(int tab, bool raised);

    /// Where the icons rest.
    std::vector<Vec3> oldpos;
    Ref<SceneObject> currentTabBG;
    std::vector<Ref<engine::LayoutElement>> layoutElement;
    std::vector<Ref<SceneObject>> layoutElementText;
};
