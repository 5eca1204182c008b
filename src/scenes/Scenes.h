#pragma once

namespace foil
{

// Puts the game's scenes in the list, the splash first.
void RegisterScenes();

} // namespace foil
