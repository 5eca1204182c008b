#include "scenes/shop/furniture/Furniture.h"

#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/objects/ShelfManager.h"

namespace foil
{

std::vector<ObjectData> FurnitureTemplates()
{
    std::vector<ObjectData> rows;
    furniture::AddCounterTemplate(rows);
    furniture::AddShelfTemplates(rows);
    furniture::AddRackTemplates(rows);
    // TODO(cards): the card shelves, card tables and play tables
    furniture::AddWorkbenchTemplate(rows);
    furniture::AddCleanserTemplates(rows);
    return rows;
}

void PlaceStartingFurniture()
{
    ShelfManager& registry = *ShelfManager::Instance();
    for (const auto& [kind, spot] : {std::pair(EObjectType::CashCounter, plan::kStartingCounter),
                                     std::pair(EObjectType::Shelf, plan::kStartingShelf)})
        registry.SpawnInteractableObject(kind).GetObject().SetPose(spot.position, spot.Rotation());
}

} // namespace foil
