#pragma once

#include <string>
#include <vector>

namespace sounds {

struct Recipe;

/// Mixes a recipe into mono samples that peak at its gain. The same recipe always gives the same samples.
std::vector<float> Render(const Recipe& recipe);

/// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const std::vector<float>& samples);

} // namespace sounds
