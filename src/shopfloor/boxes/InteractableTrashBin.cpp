#include "shopfloor/boxes/InteractableTrashBin.h"

#include "framework/sound/SoundManager.h"
#include "shopfloor/boxes/InteractablePackagingBox.h"
#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

void InteractableTrashBin::DiscardBox(InteractablePackagingBox& packagingBox, bool isPlayer)
{
    constexpr float kVolume = 0.6f;
    packagingBox.OnDestroyed();
    if (!isPlayer)
        return;
    // TODO(ui): TutorialHandler's SetPricePosition, if it exists
    SoundManager::PlayAudio("SFX_Dispose", kVolume);
    InteractionPlayerController::Instance()->OnExitHoldBoxMode();
}

} // namespace foil
