#pragma once

#include "cards/data/CardData.h"
#include "shopfloor/save/PlacedObjectSaveData.h"

#include <optional>

namespace foil
{

// A card shelf as a save holds it.
struct CardShelfSaveData : PlacedObjectSaveData
{
    std::vector<std::optional<CardData>> cardDataList; // by slot; absent for an empty one

    FOIL_RECORD(CardShelfSaveData, pos, rot, isBoxed, boxedPackagePos, boxedPackageRot, objectType, cardDataList);
};

} // namespace foil
