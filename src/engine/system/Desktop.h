#pragma once

#include <string>

namespace engine {

/// What the desktop around the game's window offers. Without a visible window these do nothing, so that tests and
/// tools never open a browser or touch the user's clipboard.
class Desktop {
public:
    static void SetClipboard(const std::string& text);
    /// Hands an address to the user's browser or mail program.
    static void OpenAddress(const std::string& address);
    static void KeepScreenAwake(bool awake);
};

} // namespace engine
