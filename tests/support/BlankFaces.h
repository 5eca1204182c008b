#pragma once

#include "engine/core/Bitmap.h"
#include "engine/core/Math.h"

namespace foil
{

// The middle of a card, where its art is: a face left blank shows the plain stock there instead. In the card's own
// units, as its canvas lays them out.
inline constexpr Rect kMiddleOfCard{{-150, -50}, {150, 200}};

// Whether a card face, given by the middle of it on the screen in pixels from the bottom left, was left blank in a
// frame as the window drew it: blank stock is lit alike all over the middle of a card, where art varies (a likeness
// of it by at least 12 levels of brightness, blank stock by under 2), and it is another picture than the same frame
// drawn whole, which a customer standing in front of the card would not be.
bool IsLeftBlank(const Bitmap& drawn, const Bitmap& whole, const Rect& middle);

} // namespace foil
