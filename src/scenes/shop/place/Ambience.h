#pragma once

#include "engine/render/Light.h"
#include "engine/scene/Object.h"

namespace foil
{

class LightManager;

// The colours of the hour: sky, sunlight, lit windows and the shop's bulbs. How strong the lights are is the day
// clock's business.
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

private:
    void OnLateFrame() override;
};

} // namespace foil
