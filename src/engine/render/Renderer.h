#pragma once

#include "engine/core/Bitmap.h"

namespace foil
{
class Camera;
}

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
// What one camera sees, without the screen's UI and the post-process. The camera may be disabled. Where it has no sky
// the picture keeps the alpha of its background colour, so this makes icons from models.
Bitmap Capture(const Camera& camera, Int2 size);

const Stats& LastStats();

} // namespace foil::Renderer
