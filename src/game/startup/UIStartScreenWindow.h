#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

/// A plain start screen with the build's version and a start button, for a start that does not begin by itself.
class UIStartScreenWindow : public UIBaseWindow {
public:
    static constexpr char NameId[] = "StartScreen";

    static void Describe(TypeBuilder<UIStartScreenWindow>& type);

    void OnClickStartButton();

protected:
    void CreateWindow() override;

private:
    Ref<SceneObject> ResetButton, CheatButton, StartButton, FacebookButton, GameName, Loading;
    Ref<engine::Toggle> EnableLogs;
    Ref<engine::Text> versionTextElement;
};
