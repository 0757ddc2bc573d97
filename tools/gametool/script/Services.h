#pragma once

#include <string_view>

namespace gametool {

/// Puts the desktop advertisement network in a mode by its name (such as `Ready` or `ready`); a network that comes
/// `ReadyLater` has videos after `readySeconds`. The advertisement manager, if there is one, takes it up at once.
void UseAdvertising(std::string_view mode, double readySeconds = 10);

} // namespace gametool
