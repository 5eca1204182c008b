#pragma once

#include "engine/scene/Object.h"

namespace foil
{

class RestockItemScreen;
class UI_PhoneScreen;

// The restock app: its catalogue, the dialog that asks for a number of boxes, and the cart.
RestockItemScreen& BuildRestockApp(Object& parent, UI_PhoneScreen& phoneScreen);

} // namespace foil
