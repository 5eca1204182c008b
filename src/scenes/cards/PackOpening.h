#pragma once

namespace foil
{

class InteractionPlayerController;

// The pack opening: a stage before the player's eyes for the pack and its seven cards, and the values and the Done
// button on the screen. On a touch screen the Use button, whose key opens the pack, stays while it runs. The player
// must have been built.
void BuildPackOpening(InteractionPlayerController& player);

} // namespace foil
