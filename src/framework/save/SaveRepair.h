#pragma once

#include "framework/save/CGameData.h"

namespace foil
{

// Makes a record from an old or damaged file safe for the rules: every list long enough to index, and every enumeration
// that they look up one that exists. Lists that the record lacks come from `live`. Customers, workers and the contents
// of benches, cleansers and tables are repaired by whoever restores them.
//
// Throws FormatError for a record that names unknown furniture, stock, bills or tasks, since guessing would lose them.
void RepairLoadedGame(CGameData& loaded, const CGameData& live);

} // namespace foil
