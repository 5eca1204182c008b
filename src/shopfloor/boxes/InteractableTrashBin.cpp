/*
 * Throws a box away, for the player or for anyone else; the box is destroyed either way.
 */
#include "shopfloor/boxes/InteractableTrashBin.h"

#include "framework/sound/SoundManager.h"
#include "shopfloor/boxes/InteractablePackagingBox.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "ui/tutorial/TutorialHandler.h"

namespace foil
{

void InteractableTrashBin::DiscardBox(InteractablePackagingBox& packagingBox, bool isPlayer)
{
    constexpr float kVolume = 0.6f;
    packagingBox.OnDestroyed();
    // The rest is for the player alone: a box thrown away by someone else must not end the
    // player's own hold.
    if (!isPlayer)
        return;
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding())
        tutorial->SetPricePosition();
    SoundManager::PlayAudio("SFX_Dispose", kVolume);
    InteractionPlayerController::Instance()->OnExitHoldBoxMode();
}

} // namespace foil
