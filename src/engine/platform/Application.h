#pragma once

#include "engine/core/Math.h"

#include <string_view>

// What the game may ask of the program around it.
namespace foil::Application
{

std::string_view Version();

// In pixels. It changes between frames when the window is resized.
Int2 ScreenSize();
void SetScreenSize(Int2 size);

// Ends the program after this frame. Every component hears OnQuit first.
void Quit();
bool IsQuitRequested();

// Frames per second at most; 0 for no limit.
int FrameCap();
void SetFrameCap(int framesPerSecond);
bool IsVerticalSyncOn();
void SetVerticalSync(bool isOn);

} // namespace foil::Application
