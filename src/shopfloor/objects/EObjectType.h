#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// The kinds of object that stand in the shop. Saves hold these numbers.
FOIL_ENUM(EObjectType, None = -1, CashCounter, Trashbin, PersonalStash, PackageBoxBig, PackageBoxSmall, PackageBoxShelf,
          Shelf, ShelfSmall, WarehouseShelf, Card3d, CardShelf, PlayTable, ShelfSmallB, PersonalShelfA, PersonalShelfB,
          PersonalShelfC, FancyShelfA, FancyShelfB, HugeShelfA, HugeShelfB, CabinetA, LongShelfA, RusticShelfA,
          VintageCardTable, DisplayCardTableA, DisplayCardShelfA, DisplayCardShelfB, WarehouseShelfA, WarehouseShelfB,
          WarehouseShelfC, Workbench, AutoCleanser1, AutoCleanser2, AutoCleanser3, MAX);

} // namespace foil
