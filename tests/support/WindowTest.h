#pragma once

#include "gametool/gallery/WindowSamples.h"
#include "gametool/script/Script.h"
#include "support/EngineTest.h"
#include "ui/windows/PopupCallbackParameters.h"

/// A test with the window manager and a base screen, "Stage".
class WindowTest : public EngineTest {
protected:
    WindowTest() : manager(gametool::StageWindows()) {}

    /// Records what a popup reports.
    PopupCallback Recorder()
    {
        return [this](const PopupCallbackParameters& result) { reports.push_back(result.CallbackType); };
    }

    Ref<UIMainController> manager;
    std::vector<PopupCallbackType> reports;
};
