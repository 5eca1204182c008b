#pragma once

#include "engine/render/Mesh.h"
#include "shopfloor/objects/ObjectData.h"

namespace foil
{

// How every kind of furniture is built, for InventoryBase.
std::vector<ObjectData> FurnitureTemplates();

// The body of every kind, by itself, for its icon.
std::vector<std::pair<EObjectType, MeshPtr>> FurnitureModels();

// The counter and the shelf that a new shop starts with. Call it once the registry and the tables are in the scene.
void PlaceStartingFurniture();

namespace furniture
{
// What each family of pieces adds to: a template and a body model for each kind.
struct Catalogue
{
    void Add(EObjectType type, std::string name, MeshPtr model, std::function<InteractableObject&(Object&)> build)
    {
        templates.push_back({name, type, {std::move(name), std::move(build)}});
        models.emplace_back(type, std::move(model));
    }

    std::vector<ObjectData> templates;
    std::vector<std::pair<EObjectType, MeshPtr>> models;
};

void AddShelves(Catalogue& catalogue);
void AddRacks(Catalogue& catalogue);
void AddCounter(Catalogue& catalogue);
void AddCleansers(Catalogue& catalogue);
void AddWorkbench(Catalogue& catalogue);
void AddCardShelves(Catalogue& catalogue);
void AddPlayTables(Catalogue& catalogue);

// What makes the screens over each cash counter.
void BuildCounterScreens(Object& root);

// The panel that floats over the cleanser being aimed at.
void BuildCleanserStatus(Object& root);
} // namespace furniture

} // namespace foil
