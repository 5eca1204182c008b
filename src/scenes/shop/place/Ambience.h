#pragma once

#include "engine/render/Light.h"
#include "engine/scene/Object.h"

namespace foil
{

class LightManager;

// The colours of the hour: sky, sunlight, lit windows and the shop's bulbs. How strong the lights are is the day
// clock's business, but for the lamps' light off the walls, which makes up indoors for the daylight that has gone.
class Ambience : public Component
{
public:
    void Show(float hour, bool areBulbsLit) const;

    Ref<LightManager> m_Clock; // if set, it is followed
    Required<Environment> m_Environment{*this, "m_Environment"};
    Required<Light> m_Sun{*this, "m_Sun"};
    Required<Light> m_Skylight{*this, "m_Skylight"};
    MaterialPtr m_NightGlass;
    MaterialPtr m_Bulbs;
    float m_FullSkylight = 1; // the skylight's intensity in the morning
    Ref<Light> m_LampBounce;
    float m_LampBounceIntensity = 0; // once no daylight is left

private:
    void OnLateFrame() override;
    void FillInForDaylight() const;
};

} // namespace foil
