#pragma once

#include <cstdint>

/// Simulation time. Every frame lasts `FrameSeconds`; game time is that times the time scale.
namespace engine::Time {

inline constexpr double FrameSeconds = 1.0 / 60;
/// The game seconds between two fixed-step hooks.
inline constexpr float FixedDelta = 0.02f;
inline constexpr float MaxScale = 20;
/// Lets a wait of a whole number of frames end on that frame despite rounding.
inline constexpr double Tolerance = 1e-6;

/// The game seconds of this frame; `FixedDelta` inside a fixed step.
float Delta();
float UnscaledDelta();
/// Game seconds since the start.
double Now();
double UnscaledNow();
std::int64_t FrameCount();

float Scale();
/// Limited to 0..`MaxScale`; holds from the next frame on.
void SetScale(float scale);

} // namespace engine::Time
