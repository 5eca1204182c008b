#pragma once

namespace foil
{

// The item pool, the furniture registry, the deliveries, and the labels and popups in the world.
void BuildStockManagers();

} // namespace foil
