#pragma once

namespace foil
{

namespace ui
{
class Label;
}

// The street, the shop and the warehouse, with their light, their signs and the rooms still to be bought.
// FloorPlan.h says where things stand. Returns the lettering of the shop's name over the door.
ui::Label& BuildPlace();

// The same street at sunset with none of the rules, and a camera that drifts before the shop front.
void BuildPlaceBackdrop();

} // namespace foil
