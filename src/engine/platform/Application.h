#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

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

// Hands a web link to the system's browser, without a shell, after this frame. Only an https link with no spaces or
// control characters is accepted; the answer says whether it was.
bool OpenLink(std::string_view url);
// The last link accepted, for a test or the driver to read.
const std::string& LastOpenedLink();
// The links accepted since the last call, for the window to open.
std::vector<std::string> TakeLinksToOpen();

} // namespace foil::Application
