#pragma once

#include "scenes/shop/place/Scenery.h"

namespace foil::place
{

// The pavement, the road and all that stands on them.
void BuildStreet(Object& parent, const Scenery& scenery);

inline constexpr Vec3 kStreetLamps[] = {{11.6f, 0, -9}, {11.6f, 0, -2.4f}, {11.6f, 0, 11.6f}, {11.6f, 0, 21},
                                        {11.6f, 0, 31}, {16.95f, 0, 4},    {16.95f, 0, 17}};
inline constexpr float kLanternHeight = 3.5f;

} // namespace foil::place
