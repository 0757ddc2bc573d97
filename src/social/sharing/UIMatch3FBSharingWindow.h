#pragma once

#include "match3/level/Match3Type.h"
#include "social/sharing/SharingSettings.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

class UISharingFacebookButton;

namespace platform {
struct FacebookResult;
}

/// Offers to share a level just won as a link to the player's Facebook feed, with the level's picture.
class UIMatch3FBSharingWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIMatch3FBSharingWindow>& type);

    void SetLevelInfo(const std::string& levelKey, Match3Type levelType, int level, bool fromMatch3Scene);
    void OpenWindow() override;
    /// Runs the callback once; the callback closes the window.
    void TryCloseWindowByEscapeButton() override;
    void SwitchButtonsPanel(const platform::FacebookResult& result);

    /// Closes the window and goes on; set by the opener.
    Action callback;

private:
    Ref<UISharingFacebookButton> shareButton;
    Ref<engine::Text> title;
    Ref<engine::Image> match3Image;
    int levelID = 0;
    std::string levelKey;
    Match3Type levelType = Match3Type::Default;
    OpenGraphSharingInfoItem item;
    bool fromMatch3Scene = true;
};
