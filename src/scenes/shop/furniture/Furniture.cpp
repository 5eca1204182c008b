/*
 * Gathers the furniture families into one catalogue and hands out its templates or its models, and
 * spawns the first pieces through ShelfManager.
 */
#include "scenes/shop/furniture/Furniture.h"

#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/objects/ShelfManager.h"

namespace foil
{

namespace
{

furniture::Catalogue BuildCatalogue()
{
    furniture::Catalogue catalogue;
    furniture::AddCounter(catalogue);
    furniture::AddShelves(catalogue);
    furniture::AddRacks(catalogue);
    furniture::AddCardShelves(catalogue);
    furniture::AddPlayTables(catalogue);
    furniture::AddWorkbench(catalogue);
    furniture::AddCleansers(catalogue);
    return catalogue;
}

} // namespace

std::vector<ObjectData> FurnitureTemplates()
{
    // Each call builds a whole new catalogue and keeps one half of it. Templates outlive the rest
    // because their build functions hold what they need, as the counter's does with its mesh.
    return BuildCatalogue().templates;
}

std::vector<std::pair<EObjectType, MeshPtr>> FurnitureModels()
{
    return BuildCatalogue().models;
}

void PlaceStartingFurniture()
{
    ShelfManager& registry = *ShelfManager::Instance();
    for (const auto& [kind, spot] : {std::pair(EObjectType::CashCounter, plan::kStartingCounter),
                                     std::pair(EObjectType::Shelf, plan::kStartingShelf)})
        registry.SpawnInteractableObject(kind).GetObject().SetPose(spot.position, spot.Rotation());
}

} // namespace foil
