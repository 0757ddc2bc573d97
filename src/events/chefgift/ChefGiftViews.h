#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

#include <span>

/// What the displays of the chef's gift share: its level runs from 0 to `MaxLevel`, one picture of the dish for each.
namespace ChefGiftViews {

inline constexpr int MaxLevel = 3;
/// The fades of the dish pictures, which are a change at once.
inline constexpr float SwapSeconds = 0.01f;

/// "2/3".
std::string LevelText(int level);
/// Shows `pictures[level]` alone, at once.
void ShowOnly(std::span<const Ref<engine::Image>> pictures, int level);
/// The slider's fill shows only while the slider stands above 0; it fades in or out over `seconds`.
void FadeFill(const engine::Slider& slider, float seconds);

} // namespace ChefGiftViews
