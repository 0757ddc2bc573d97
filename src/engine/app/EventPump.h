#pragma once

namespace engine {

/// Hands what happened at the window to `Input` and `Application`.
void PumpWindowEvents();

} // namespace engine
