#pragma once

#include "core/Basics.h"
#include "platform/ShareSheet.h"

/// Takes a picture of the whole screen and hands it, with a text, to the phone's share sheet.
class ScreenshotShare : public Component {
public:
    static void Describe(TypeBuilder<ScreenshotShare>& type);

    /// The file name of the picture in the data folder.
    static constexpr char PictureFile[] = "share_screen.png";

    void SetCustomShareText(const std::string& text) { customShareText = text; }
    const std::string& CustomShareText() const { return customShareText; }
    void UseCustomShareText(bool use) { useCustomShareText = use; }
    /// What the sheet receives: the custom text when it is in use, else the default one.
    std::string ShareText() const;

    /// The screen as it is now, replacing the last picture.
    void TakeScreenshot();
    bool HasScreenshot() const { return taken; }
    /// Shares the last picture, taking one first if there is none.
    void Share(platform::ShareSheet::Callback done);

private:
    std::string customShareText;
    bool useCustomShareText = false;
    /// A key of the sheet "Social".
    std::string defaultShareTextKey;
    bool taken = false;
};
