#pragma once

namespace foil
{

class InteractionPlayerController;

// The collection binder in the player's hands, its overlay and its sort panel. Build it after the pack opening,
// whose value plate its close-up shares.
void BuildCollectionBinder(InteractionPlayerController& player);

} // namespace foil
