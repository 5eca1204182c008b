#pragma once

namespace foil::Screenshots
{

// Draws the scene at `scale` times the screen's size into Screenshots/ in the user's documents, as a PNG named after
// the local date and time. Throws if it cannot be written.
void Take(int scale);

} // namespace foil::Screenshots
