/*
 * Switches the tab bar to a given tab by restyling the tabs one by one and moving the shared
 * highlight under the active one. The lists of tabs, icons, labels and resting places go by the
 * same index and must be equally long.
 */
#include "ui/layout/UIBottomSlideMenu.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

using namespace engine;

namespace {
constexpr float IconSize = 156;
constexpr float RaisedIconSize = 202;
constexpr float RaisedIconLift = 70;
constexpr float RaisedTabWidth = 104;
} // namespace

ENGINE_TYPE(UIBottomSlideMenu, Component);

void UIBottomSlideMenu::Describe(TypeBuilder<UIBottomSlideMenu>& type)
{
    ENGINE_REQUIRED(type, oldpos, currentTabBG, layoutElement, layoutElementIcon, layoutElementText);
    ENGINE_METHODS(type, OnFocus, ResetMenu);
}

void UIBottomSlideMenu::OnStart()
{
    tabCount = static_cast<int>(layoutElement.size());
}

void UIBottomSlideMenu::OnFocus(int tabSn)
{
    // The exchange stores the new tab and returns the old one, so focusing the active tab again
    // does nothing. The initial -1 lets the first real tab through.
    if (std::exchange(activeTab, tabSn) == tabSn)
        return;
    for (int tab = 0; tab < std::ssize(layoutElement); ++tab)
        ShowTab(tab, tab == tabSn);
    currentTabBG->SetParent(layoutElement.at(tabSn)->Owner(), Keep::Local);
    currentTabBG->SetLocalPosition(Vec3(0));
    // Being the first sibling, the highlight is drawn behind the tab's other children.
    currentTabBG->SetAsFirstSibling();
}

void UIBottomSlideMenu::ShowTab(int tab, bool raised)
{
    const Ref<SceneObject> icon = layoutElementIcon.at(tab);
    RectTransform::Of(icon).SetSizeDelta(Vec2(raised ? RaisedIconSize : IconSize));
    // Worked out from the resting place, not from where the icon is now, so repeated switches
    // don't add up: a resting y of 10 becomes 80 when raised and 10 again afterwards.
    icon->SetLocalPosition({oldpos.at(tab).x, oldpos.at(tab).y + (raised ? RaisedIconLift : 0), 0});
    layoutElement[tab]->SetPreferredWidth(raised ? RaisedTabWidth : -1);
    layoutElementText.at(tab)->SetActive(raised);
}
