/*
 * A click plays the switch's sound and passes the toggle to LightManager; the switch itself keeps
 * no on or off state.
 */
#include "shopfloor/signs/InteractableLightSwitch.h"

#include "framework/sound/SoundManager.h"
#include "shopfloor/daylight/LightManager.h"

namespace foil
{

namespace
{

constexpr float kClickVolume = 0.6f;
constexpr float kClickPitch = 0.5f;

} // namespace

void InteractableLightSwitch::OnMouseButtonUp()
{
    SoundManager::PlayAudio("SFX_ButtonLightTap", kClickVolume, kClickPitch);
    LightManager::Instance()->ToggleShopLight();
}

} // namespace foil
