#pragma once

namespace foil
{

// The street, the shop and the warehouse, with their light, their signs and the rooms still to be bought.
// FloorPlan.h says where things stand.
void BuildPlace();

} // namespace foil
