#pragma once

#include "devtools/designer/ScreenshotBotSettings.h"

/// Loads a range of levels in turn and saves a picture of each.
class ScreenshotBot : public Component {
public:
    RoutineHandle SetBot(Asset<ScreenshotBotSettings> runSettings);

private:
    Routine GetScreens();
    Routine MakeScreenShot(int level);
    void Load(int level) const;

    Asset<ScreenshotBotSettings> settings;
};
