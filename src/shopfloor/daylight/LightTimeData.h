/*
 * Holds the whole state of the day clock and the lights as plain values, which LightManager
 * changes as the day passes and from which it can work out the scene again.
 */
#pragma once

#include "engine/storage/Record.h"

namespace foil
{

// The day clock and the state of the lights, as a save holds them.
struct LightTimeData
{
    bool m_IsLerpingSunIntensity = false;
    bool m_IsBlendingSkybox = false;
    bool m_IsStopBlendingSkybox = false;
    bool m_HasDayEnded = false;
    // Saved as a number that follows the order of LightManager's TimeOfDay, so reordering that
    // enum would change the meaning of existing saves.
    int m_TImeOfDayIndex = 0; // morning, afternoon, evening, night, day end
    int m_SkyboxIndex = 0;
    int m_TimeHour = 0;
    int m_TimeMin = 0;
    float m_TimeMinFloat = 0;
    float m_Timer = 0;
    // From 0 to 1 through the current dimming, then back to 0 for the next.
    float m_SunlightLerpTimer = 0;
    // From 0 to 1 along the sun's path, which the sky's colours share.
    float m_SunlightRotationLerpTimer = 0;
    float m_GlobalBrightness = 0;
    float m_LerpStartBrightness = 0;
    float m_SkyboxBlendValue = 0;
    float m_SkyboxBlendSpeed = 0;
    float m_ShopLightOnTimer = 0;
    bool m_IsNightLightOn = false;
    bool m_IsShopLightOn = false;
    bool m_IsSunlightOn = false;

    FOIL_RECORD(LightTimeData, m_IsLerpingSunIntensity, m_IsBlendingSkybox, m_IsStopBlendingSkybox, m_HasDayEnded,
                m_TImeOfDayIndex, m_SkyboxIndex, m_TimeHour, m_TimeMin, m_TimeMinFloat, m_Timer, m_SunlightLerpTimer,
                m_SunlightRotationLerpTimer, m_GlobalBrightness, m_LerpStartBrightness, m_SkyboxBlendValue,
                m_SkyboxBlendSpeed, m_ShopLightOnTimer, m_IsNightLightOn, m_IsShopLightOn, m_IsSunlightOn);
};

} // namespace foil
