/*
 * Passes clipboard, address and screen saver requests on to SDL, but only when its video driver
 * shows real windows.
 */
#include "engine/system/Desktop.h"

#include <SDL.h>

namespace engine {
namespace {

bool IsOnScreen()
{
    const char* name = SDL_GetCurrentVideoDriver();
    // SDL names no driver until its video part is initialized; that counts as no screen.
    const std::string_view driver = name ? name : "dummy";
    return driver != "dummy" && driver != "offscreen";
}

} // namespace

void Desktop::SetClipboard(const std::string& text)
{
    if (IsOnScreen())
        SDL_SetClipboardText(text.c_str());
}

void Desktop::OpenAddress(const std::string& address)
{
    if (IsOnScreen())
        SDL_OpenURL(address.c_str());
}

void Desktop::KeepScreenAwake(bool awake)
{
    if (IsOnScreen())
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace engine
