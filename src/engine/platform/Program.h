#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>

namespace foil
{

// The whole of a windowed program: reads the options, opens the window, the engine and the sound device, calls `start`
// and runs frames until it is time to quit. Returns the exit code; a failure is one line on standard error.
int RunProgram(int argc, char** argv, const std::string& title, const std::function<void()>& start);

// Reads a screen size such as "1280x720".
std::optional<Int2> ParseScreenSize(std::string_view text);

} // namespace foil
