#pragma once

#include "shopfloor/objects/ObjectData.h"

namespace foil
{

// How every kind of furniture is built, for InventoryBase.
std::vector<ObjectData> FurnitureTemplates();

// The counter and the shelf that a new shop starts with. Call it once the registry and the tables are in the scene.
void PlaceStartingFurniture();

namespace furniture
{
// One table per family of pieces.
void AddShelfTemplates(std::vector<ObjectData>& rows);
void AddRackTemplates(std::vector<ObjectData>& rows);
void AddCounterTemplate(std::vector<ObjectData>& rows);
void AddCleanserTemplates(std::vector<ObjectData>& rows);
void AddWorkbenchTemplate(std::vector<ObjectData>& rows);

// The panel that floats over the cleanser being aimed at.
void BuildCleanserStatus(Object& root);
} // namespace furniture

} // namespace foil
