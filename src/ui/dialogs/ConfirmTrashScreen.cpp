/*
 * Passes a confirmed discard to the player controller, then frees the player.
 */
#include "ui/dialogs/ConfirmTrashScreen.h"

#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

bool ConfirmTrashScreen::Confirm()
{
    InteractionPlayerController::Existing()->ConfirmDiscardBox();
    return true;
}

} // namespace foil
