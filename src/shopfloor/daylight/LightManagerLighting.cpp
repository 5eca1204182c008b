// What the time of day, the light switch and the quality setting do to the scene.

#include "shopfloor/daylight/LightManager.h"

#include "cards/world/Card3dUISpawner.h"
#include "engine/ui/Label.h"
#include "framework/flow/CGameManager.h"
#include "shopfloor/tags/PriceTagUISpawner.h"

namespace foil
{

namespace
{

constexpr float kDayBrightness = 0.95f;
constexpr float kEveningBrightness = 0.55f;
constexpr float kNightBrightness = 0.05f;
constexpr float kShopLightBrightness = 0.9f;
constexpr float kDarkestMaterial = 0.2f;
constexpr float kBrightnessInterval = 0.1f;
constexpr float kShadowFadeRate = 1.25f;
constexpr int kMediumQuality = 1;
constexpr int kLowQuality = 2;

// Built in the order of the lights, so that index i here belongs to light i in ScaleLights.
std::vector<float> IntensitiesOf(const RefList<Light>& lights)
{
    std::vector<float> intensities;
    for (const Ref<Light>& light : lights)
        intensities.push_back(light->m_Intensity);
    return intensities;
}

// Works from the recorded full intensities and not from the current ones, so repeated calls don't
// compound: a factor of 0.5 given twice still leaves half. The two lists must match, as at()
// throws when there are more lights than recorded values.
void ScaleLights(const RefList<Light>& lights, const std::vector<float>& fullIntensities, float factor)
{
    for (int i = 0; i < Count(lights); ++i)
        lights[i]->m_Intensity = fullIntensities.at(i) * factor;
}

} // namespace

// Records how the scene was built. It has to run before the first scaling or dimming, since later
// brightness and sky values are worked out from these records.
void LightManager::OnCreate()
{
    m_OriginalSunlightGrpLightIntensityList = IntensitiesOf(m_SunlightList);
    m_OriginalItemLightIntensityList = IntensitiesOf(m_ItemLightList);
    m_OriginalAmbientLightIntensityList = IntensitiesOf(m_AmbientLightList);
    m_SunShadows = m_SunlightList.at(0)->m_Shadows;
    // An empty slot records white as a filler, which keeps the colours at the same indexes as
    // their materials.
    for (const MaterialPtr& material : m_ItemMatList)
        m_ItemMatOriginalColorList.push_back(material ? material->m_Color : kWhite);
    if (m_BillboardText)
        m_BillboardTextOriginalColor = m_BillboardText->GetColor();
    initialExposure = skyboxMaterial->m_Exposure;
    initialTintColor = skyboxMaterial->m_Tint;
}

// Materials may outlive the level, and the next one would take the night's colours for their own.
void LightManager::RestoreMaterials() const
{
    // Counts the recorded colours and not the materials, so nothing is written if OnCreate has not
    // filled the list yet.
    for (int i = 0; i < Count(m_ItemMatOriginalColorList); ++i)
        if (m_ItemMatList[i])
            m_ItemMatList[i]->m_Color = m_ItemMatOriginalColorList[i];
    if (m_CardBackMat)
        m_CardBackMat->m_EmissionColor = m_CardBackMatOriginalEmissionColor;
    PaintSky(initialExposure, initialTintColor);
}

void LightManager::ToggleShopLight()
{
    // Only the flag changes here; both calls below read it, so it must flip first. At night the
    // brightness goes from 0.05 to 0.95, by day from 0.95 to the cap of 1.
    m_State.m_IsShopLightOn = !m_State.m_IsShopLightOn;
    SwitchGroups();
    EvaluateWorldUIBrightness();
}

// The state is set first because the calls below read it: TurnSun takes the path timer,
// SwitchGroups the three flags, and the brightness both the sun and the shop light. The seconds
// the lamps have burned are left alone, as they count towards the bill.
void LightManager::ResetSunlightIntensity()
{
    m_State.m_IsLerpingSunIntensity = false;
    m_State.m_IsBlendingSkybox = false;
    m_State.m_IsStopBlendingSkybox = false;
    m_State.m_SkyboxIndex = 0;
    m_State.m_Timer = 0;
    m_State.m_SunlightLerpTimer = 0;
    m_State.m_SunlightRotationLerpTimer = 0;
    m_State.m_IsSunlightOn = true;
    m_State.m_IsShopLightOn = false;
    m_State.m_IsNightLightOn = false;

    ScaleSunlight(1);
    SetSunShadow(1);
    TurnSun();
    SwitchGroups();
    EvaluateWorldUIBrightness();
    Run(DelayStartDay());
}

// One step of the evening's or the night's dimming. With the default lengths, 60 game minutes into
// the evening progress is 60 / 120 = 0.5 and the sun stands at 0.75 of full. Night starts where
// evening stopped, at 0.5, and ends at 0.5 * 0.2 = 0.1.
void LightManager::EvaluateLerpSunIntensity(float minutes)
{
    const bool isEvening = m_State.m_TImeOfDayIndex == kEvening;
    const auto [evening, night] = m_TargetSunlightIntensityPercentList;
    float& progress = m_State.m_SunlightLerpTimer;
    progress += minutes / m_SkyboxBlendDuration[isEvening ? 0 : 1];
    ScaleSunlight(isEvening ? Lerp(1, evening, progress) : Lerp(evening, evening * night, progress));
    // The shadow fades faster than the light: at a rate of 1.25 it is gone when progress reaches
    // 0.8.
    if (isEvening && m_BlendoutSunShadow)
        SetSunShadow(1 - Clamp01(progress * kShadowFadeRate));

    const bool isDone = progress >= 1;
    if (isDone)
    {
        // The lerp flag has to fall before the brightness is evaluated below. With progress back
        // at 0, a lerp still marked as running would show the starting brightness again. After the
        // evening the sun group stays on; after the night the night lights take its place.
        progress = 0;
        m_State.m_IsLerpingSunIntensity = false;
        m_State.m_IsSunlightOn = isEvening;
        m_State.m_IsNightLightOn = !isEvening;
        SwitchGroups();
    }

    // Counts real seconds, not game minutes. The evaluation reaches all price tags and cards, so
    // it runs about ten times a second and not each frame. The last step forces one, or the scene
    // would stay slightly short of its target.
    m_WorldUIEvaluateTimer += Time::Delta();
    if (m_WorldUIEvaluateTimer > kBrightnessInterval || isDone)
    {
        m_WorldUIEvaluateTimer = 0;
        EvaluateWorldUIBrightness();
    }
}

float LightManager::DaylightBrightness() const
{
    // Tested before the time of day, so that the day's end, which is neither evening nor night,
    // stays at 0.05 once the sun is off and doesn't jump to 0.95.
    if (!m_State.m_IsSunlightOn)
        return kNightBrightness;
    const int timeOfDay = m_State.m_TImeOfDayIndex;
    if (timeOfDay != kEvening && timeOfDay != kNight)
        return kDayBrightness;
    const float target = timeOfDay == kEvening ? kEveningBrightness : kNightBrightness;
    // Starting from 0.95, half of the evening's dimming gives (0.95 + 0.55) / 2 = 0.75.
    return m_State.m_IsLerpingSunIntensity ? Lerp(m_State.m_LerpStartBrightness, target, m_State.m_SunlightLerpTimer)
                                           : target;
}

// Derives one brightness from the state and hands it to everything that follows it. It starts from
// the recorded originals each time, so it may be called as often as needed.
void LightManager::EvaluateWorldUIBrightness()
{
    const float brightness = Clamp01(DaylightBrightness() + (m_State.m_IsShopLightOn ? kShopLightBrightness : 0));
    m_State.m_GlobalBrightness = brightness;

    ScaleLights(m_ItemLightList, m_OriginalItemLightIntensityList, brightness);
    ScaleLights(m_AmbientLightList, m_OriginalAmbientLightIntensityList, brightness);
    PriceTagUISpawner::SetAllPriceTagUIBrightness(brightness);
    Card3dUISpawner::SetAllCardUIBrightness(brightness);
    if (m_BillboardText)
        m_BillboardText->SetColor(m_BillboardTextOriginalColor.Scaled(brightness).WithAlpha(1));

    // Materials keep at least a fifth of their colour: a brightness of 0.05 gives 0.2 + 0.8 * 0.05
    // = 0.24. The share goes into the alpha as well, unlike the billboard's text, which is held
    // opaque.
    const float share = Lerp(kDarkestMaterial, 1, brightness);
    const Color dimming{share, share, share, share};
    if (m_CardBackMat)
        m_CardBackMat->m_EmissionColor = m_CardBackMatOriginalEmissionColor * dimming;
    for (int i = 0; i < Count(m_ItemMatOriginalColorList); ++i)
        if (m_ItemMatList[i])
            m_ItemMatList[i]->m_Color = m_ItemMatOriginalColorList[i] * dimming;
}

// Acts only on a change. The stored index starts at 0, so a first call at quality 0 leaves the
// lights with the shadows they were built with.
void LightManager::EvaluateQualitySetting()
{
    const int quality = CGameManager::Instance()->m_QualitySettingIndex;
    if (std::exchange(m_CurrentQualitySettingIndex, quality) == quality)
        return;

    const bool isBest = quality != kMediumQuality && quality != kLowQuality;
    if (m_PostProcessVolume)
        m_PostProcessVolume->SetEnabled(isBest);
    // Kept apart from the light itself, because SetSunShadow switches the light to no shadows at
    // dusk and needs this value to bring them back in the morning.
    m_SunShadows = quality == kLowQuality ? Shadows::Hard : Shadows::Soft;
    m_SunlightList.front()->m_Shadows = m_SunShadows;
    for (const Ref<Light>& light : m_SoftShadowLightList)
        light->m_Shadows = isBest ? Shadows::Soft : Shadows::None;
}

void LightManager::SwitchGroups() const
{
    m_SunlightGrp->SetActive(m_State.m_IsSunlightOn);
    m_ShoplightGrp->SetActive(m_State.m_IsShopLightOn);
    m_NightlightGrp->SetActive(m_State.m_IsNightLightOn);
}

void LightManager::TurnSun() const
{
    m_Sunlight->SetRotation(Lerp(m_SunlightLerpStartPos->Rotation(), m_SunlightLerpEndPos->Rotation(),
                                 m_State.m_SunlightRotationLerpTimer));
}

void LightManager::PaintSky(float exposure, Color tint) const
{
    skyboxMaterial->m_Exposure = exposure;
    skyboxMaterial->m_Tint = tint;
}

// The sky shares the sun's timer, so both travel together. From an exposure of 1 to a target of
// 1.5, the middle of the path gives 1.25.
void LightManager::PaintSkyAlongPath() const
{
    const float progress = m_State.m_SunlightRotationLerpTimer;
    PaintSky(Lerp(initialExposure, targetExposure, progress), Lerp(initialTintColor, targetTintColor, progress));
}

void LightManager::ScaleSunlight(float factor) const
{
    ScaleLights(m_SunlightList, m_OriginalSunlightGrpLightIntensityList, factor);
}

// At zero the shadow is switched off altogether, not merely drawn without strength. m_SunShadows
// is left as it is, so a later call with 1 restores the right kind.
void LightManager::SetSunShadow(float strength) const
{
    Light& sun = *m_SunlightList.front();
    sun.m_ShadowStrength = strength;
    sun.m_Shadows = strength > 0 ? m_SunShadows : Shadows::None;
}

} // namespace foil
