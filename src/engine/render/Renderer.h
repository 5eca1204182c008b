#pragma once

#include "engine/core/Bitmap.h"

// Draws the scene. Nothing touches the graphics card before the first call of one of these.
namespace foil::Renderer
{

struct Stats
{
    float milliseconds = 0; // of the last Capture, without reading the pixels back
    int drawCalls = 0;
    int triangles = 0;
};

// Into the window, at Application::ScreenSize().
void DrawToWindow();
// Into a picture of `scale` times that size. It needs no window.
Bitmap Capture(int scale = 1);

const Stats& LastStats();

} // namespace foil::Renderer
