/*
 * Turns the hour into colours by blending two neighbouring rows of a table of skies, then writes
 * them to the environment, the sun, the skylight and two shared materials. With a clock set this
 * happens every late frame, followed by the lamp bounce. Without one, the values last given
 * through Show stay.
 */
#include "scenes/shop/place/Ambience.h"

#include "shopfloor/daylight/LightManager.h"

namespace foil
{

namespace
{

struct Look
{
    float hour;
    Color zenith;
    Color horizon;
    Color sun;
    Color skylight;
    float windowGlow;
};

// The sky's exposure falls all day, so the later skies are painted brighter than they will be seen.
constexpr Look kLooks[] = {
    {8, Rgb(0x4F8CD0), Rgb(0xE6DCCE), Rgb(0xFFEBCC), Rgb(0xE2EAFF), 0},
    {12, Rgb(0x4A96E8), Rgb(0xD8ECFA), Rgb(0xFFF6E6), Rgb(0xE6EEFF), 0},
    {15.5f, Rgb(0x5CA6F0).Scaled(1.15f), Rgb(0xF4F0E0).Scaled(1.2f), Rgb(0xFFEAC4), Rgb(0xEAEAFA), 0},
    {17, Rgb(0x7C92DC).Scaled(1.4f), Rgb(0xFFC080).Scaled(1.75f), Rgb(0xFFBE78), Rgb(0xFFE0DC), 0.15f},
    {18.4f, Rgb(0x6C64B8).Scaled(1.7f), Rgb(0xFF9058).Scaled(2.3f), Rgb(0xFF9860), Rgb(0xE8C8F0), 1},
    {19.3f, Rgb(0x3C4C9C).Scaled(1.5f), Rgb(0x9078B0).Scaled(1.6f), Rgb(0xC890A0), Rgb(0xA8B4FF), 1},
    {21, Rgb(0x3C54A8).Scaled(1.5f), Rgb(0x7484C8).Scaled(1.6f), Rgb(0xC890A0), Rgb(0xA8B4FF), 1},
};

constexpr Color kDarkWindow = Rgb(0x7C9CBC);
constexpr Color kLitWindow = Rgb(0xFFCE82);
constexpr float kWindowGlow = 0.55f;

} // namespace

void Ambience::Show(float hour, bool areBulbsLit) const
{
    const Look* from = kLooks;
    // Stops with a row still left after `from`, so from[1] can be read at any hour. At 18 it stops
    // on the row for 17, as 18.4 is not yet passed; t is 1 / 1.4 = 0.71 and the glow about 0.76.
    while (from + 2 < std::end(kLooks) && hour > from[1].hour)
        ++from;
    const Look& to = from[1];
    const float t = InverseLerp(from->hour, to.hour, hour);

    m_Environment->m_Zenith = Lerp(from->zenith, to.zenith, t);
    m_Environment->m_Horizon = Lerp(from->horizon, to.horizon, t);
    m_Sun->m_Color = Lerp(from->sun, to.sun, t);
    m_Skylight->m_Color = Lerp(from->skylight, to.skylight, t);

    const float glow = Lerp(from->windowGlow, to.windowGlow, t);
    m_NightGlass->m_Color = Lerp(kDarkWindow, kLitWindow, glow);
    m_NightGlass->m_Glow = glow * kWindowGlow;
    m_Bulbs->m_Glow = areBulbsLit ? 1 : 0;
}

void Ambience::OnLateFrame()
{
    if (!m_Clock)
        return;
    Show(m_Clock->GetHour(), m_Clock->IsShopLightOn());
    FillInForDaylight();
}

// By day the lamps add a little to a bright shop; once the sky has gone dark they are what lights it.
void Ambience::FillInForDaylight() const
{
    if (!m_LampBounce)
        return;
    const bool isDaylit = m_Skylight->GetObject().IsActiveInScene();
    // A skylight that is switched off keeps its intensity, so its object is asked first. At half
    // of m_FullSkylight the bounce gets half its full strength.
    const float daylight = isDaylit ? Clamp01(m_Skylight->m_Intensity / m_FullSkylight) : 0;
    m_LampBounce->m_Intensity = m_LampBounceIntensity * (1 - daylight);
}

} // namespace foil
