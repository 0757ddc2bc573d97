/*
 * Captures the screen into one fixed file of the data folder and passes that file's path, with a
 * text, to the phone's share sheet. Once `taken` is true, Share() sends the file as it stands, so
 * a fresh picture needs a call to TakeScreenshot().
 */
#include "social/sharing/ScreenshotShare.h"

#include "content/localization/Language.h"
#include "engine/graphics/Display.h"
#include "engine/reflect/Describe.h"
#include "social/sharing/SharingManager.h"

using namespace engine;

ENGINE_TYPE(ScreenshotShare, Component);

void ScreenshotShare::Describe(TypeBuilder<ScreenshotShare>& type)
{
    ENGINE_TEXT_KEYS(type, defaultShareTextKey);
}

std::string ScreenshotShare::ShareText() const
{
    if (useCustomShareText)
        return customShareText;
    return defaultShareTextKey.empty() ? "" : Language::Get(defaultShareTextKey, "Social");
}

void ScreenshotShare::TakeScreenshot()
{
    Picture picture = Display::Capture();
    // Makes each pixel opaque, so that no alpha left in the capture shows in the PNG.
    for (Pixel& pixel : picture.Pixels())
        pixel.a = 255;
    try {
        picture.SavePng(SharingManager::GetFullPath(PictureFile));
        // Set after the save, because a throw skips it: after a failed first try the next Share()
        // tries again.
        taken = true;
    } catch (const std::exception& error) {
        // Without the file the sheet reports a failure, and the card stays open.
        LogWarning("ScreenshotShare: {}", error.what());
    }
}

void ScreenshotShare::Share(platform::ShareSheet::Callback done)
{
    if (!taken)
        TakeScreenshot();
    platform::ShareSheet::Current().Share(SharingManager::GetFullPath(PictureFile), ShareText(), std::move(done));
}
