#pragma once

namespace foil
{

// Builds the managers that last from the first title screen to the end of the run, unless they stand already.
void BuildRunServices();

} // namespace foil
