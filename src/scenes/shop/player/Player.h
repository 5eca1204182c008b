#pragma once

#include "scenes/shop/player/TouchControls.h"

namespace foil
{

struct PlayerParts
{
    Ref<InteractionPlayerController> player;
    ControlSetParts touchControls;
};

// The player, standing at `spawn`: body, view, hands, key hints, touch controls, toast and dialogs.
PlayerParts BuildPlayer(Vec3 spawn);

} // namespace foil
