#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

class UIUpdater;

/// Covers the town while the art of its locations is downloaded.
class UIBundlesLoadingScreen : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIBundlesLoadingScreen>& type);

    void OpenWindow() override;
    void CloseWindow() override;

private:
    Ref<engine::Text> progressTextElement;
    Ref<UIUpdater> progressTextUpdater;
};
