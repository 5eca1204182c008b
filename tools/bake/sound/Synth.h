#pragma once

#include "Recipe.h"

#include <cstdint>

namespace foil::sound
{

inline constexpr int kSampleRate = 32000;

// The finished sound, channels interleaved: even in loudness, never clipped, and without a step at its ends or seam.
std::vector<std::int16_t> Synthesise(const Recipe& recipe);

} // namespace foil::sound
