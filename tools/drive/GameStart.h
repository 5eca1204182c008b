#pragma once

#include "drive/Driver.h"

namespace foil
{

// The names that StartGame knows.
std::vector<std::string> StartPoints();

// Starts the real game in a fresh engine and plays it up to the named point.
void StartGame(Driver& driver, std::string_view startPoint);

// What the JSON save would hold now.
std::string SaveAsJson();

// Runs frames until the loading screen has gone.
void WaitForLoadingScreen(Driver& driver);

} // namespace foil
