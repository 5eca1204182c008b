#pragma once

namespace foil
{

// Makes sure that an OpenGL ES 3 context is current: the window's, or else one that needs no display and lasts as long
// as the process. Throws if there can be none.
void EnsureGlContext();
// Whether one is current: the window's, or one made for drawing already.
bool HasGlContext();

} // namespace foil
