#pragma once

#include "bench/Measurement.h"

#include <string_view>

namespace foil::bench
{

// Drawing a shop that the driver has started at 1280×720, from several views: from the street, from the door and from
// the back of the shop, and in the late shop from the corners of its wing, across its rows and down its storerooms.
// Each figure is the worst that any view gave.
std::vector<Figure> MeasureShopDrawn(std::string_view startPoint);

} // namespace foil::bench
