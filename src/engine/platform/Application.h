#pragma once

#include "engine/core/Bitmap.h"
#include "engine/core/Math.h"

#include <memory>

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

// The mouse pointer's picture, its hot spot counted in pixels from the picture's top left. Empty: the system's arrow.
struct Cursor
{
    std::shared_ptr<const Bitmap> picture;
    Int2 hotSpot{0};
};
void SetCursor(Cursor cursor);
const Cursor& CurrentCursor();

// Hands a web link to the system's browser, without a shell, after this frame. Only an https link with no spaces or
// control characters is accepted; the answer says whether it was.
bool OpenLink(std::string_view url);
// The last link accepted, for a test or the driver to read.
const std::string& LastOpenedLink();
// The links accepted since the last call, for the window to open.
std::vector<std::string> TakeLinksToOpen();

} // namespace foil::Application
