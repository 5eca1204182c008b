#pragma once

#include "scenes/shop/place/Scenery.h"

namespace foil::place
{

// The sky, the sun, the moon and every lamp, run by the day clock.
void BuildDaylight(Object& parent, const Scenery& scenery, ui::Label& shopName);

// The same lights held at sunset with all lamps lit, and no clock.
void BuildSunset(Object& parent, const Scenery& scenery);

} // namespace foil::place
