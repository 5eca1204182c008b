#pragma once

namespace foil
{

// Turns the new game that is running into one just past the tutorial, with one compartment stocked and priced.
void SetUpEarlyShop();

} // namespace foil
