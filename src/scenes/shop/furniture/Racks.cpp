#include "engine/physics/Collider.h"
#include "scenes/shop/furniture/Furniture.h"
#include "scenes/shop/furniture/FurnitureKit.h"
#include "shopfloor/Layers.h"
#include "shopfloor/shelves/WarehouseShelf.h"

// Storage racks: steel uprights, coloured beams and wire decks, each deck a row of bays for whole delivery boxes.
namespace foil::furniture
{

namespace
{

constexpr float kBayWidth = 0.9f;
constexpr float kUpright = 0.06f;
constexpr float kDepth = 0.95f;
constexpr float kFirstDeck = 0.12f;
constexpr float kPitch = 0.6f;
constexpr float kHeadroom = 0.55f;
constexpr float kBeam = 0.07f;
constexpr float kDeckSlab = 0.03f; // what a loose box stands on

struct RackDesign
{
    EObjectType type;
    const char* name;
    int columns;
    int levels;
    Color uprights;
    Color beams;
};

constexpr RackDesign kDesigns[] = {
    {EObjectType::WarehouseShelf, "Storage Rack", 2, 3, kIron, kSafetyOrange},
    {EObjectType::WarehouseShelfA, "Steel Storage Rack", 2, 4, kSteel, Rgb(0x3C6FB0)},
    {EObjectType::WarehouseShelfB, "Wide Storage Rack", 3, 3, kIron, Rgb(0x3F9A5B)},
    {EObjectType::WarehouseShelfC, "Heavy Storage Rack", 3, 4, Rgb(0x2A3140), Rgb(0xE0B43A)},
};

Vec3 SizeOf(const RackDesign& design)
{
    const float width = static_cast<float>(design.columns) * (kBayWidth + kUpright) + kUpright;
    const float height = kFirstDeck + kPitch * static_cast<float>(design.levels - 1) + kHeadroom;
    return {width, height, kDepth};
}

float DeckTop(int level)
{
    return kFirstDeck + kPitch * static_cast<float>(level);
}

float BayMiddle(const Vec3& size, int column)
{
    return -size.x / 2 + kUpright + kBayWidth / 2 + static_cast<float>(column) * (kBayWidth + kUpright);
}

MeshPtr BuildModel(const RackDesign& design, bool isBevelled = true)
{
    // A rack this small on screen, a few metres off, shows no bevel, so it is drawn without.
    constexpr float kFarBelow = 0.35f;
    const Vec3 size = SizeOf(design);
    MeshBuilder model;
    model.Bevelled(isBevelled);
    // Uprights, front and back, braced across.
    model.Gloss(0.4f).Paint(design.uprights);
    for (int column = 0; column <= design.columns; ++column)
    {
        const float x = -size.x / 2 + kUpright / 2 + static_cast<float>(column) * (kBayWidth + kUpright);
        for (const float z : {-kDepth / 2 + kUpright / 2, kDepth / 2 - kUpright / 2})
            model.Box({x, size.y / 2, z}, {kUpright, size.y, kUpright}, 0.006f);
        for (float y = 0.3f; y < size.y - 0.2f; y += 0.5f)
            model.Box({x, y, 0}, {0.02f, 0.025f, kDepth - kUpright});
        model.Paint(kIron.Scaled(0.8f)).Box({x, 0.01f, 0}, {kUpright + 0.03f, 0.02f, kDepth + 0.02f});
        model.Paint(design.uprights);
    }
    // Beams and wire decks.
    for (int level = 0; level < design.levels; ++level)
    {
        const float y = DeckTop(level);
        model.Paint(design.beams).Gloss(0.5f);
        for (const float z : {-kDepth / 2 + kUpright / 2, kDepth / 2 - kUpright / 2})
            model.Box({0, y - kBeam / 2, z}, {size.x - 0.01f, kBeam, 0.04f}, 0.005f);
        model.Paint(kSteel.Scaled(1.1f)).Gloss(0.6f);
        for (int column = 0; column < design.columns; ++column)
        {
            const float x = BayMiddle(size, column);
            model.Box({x, y - 0.006f, 0}, {kBayWidth, 0.012f, kDepth - 0.1f}, 0.002f);
            for (float wire = -kBayWidth / 2 + 0.05f; wire < kBayWidth / 2; wire += 0.1f)
                model.Box({x + wire, y - 0.02f, 0}, {0.012f, 0.02f, kDepth - 0.1f});
        }
    }
    // A top beam ties the uprights.
    model.Paint(design.beams).Box({0, size.y - kBeam / 2, 0}, {size.x, kBeam, 0.05f}, 0.005f);
    if (isBevelled)
        model.Far(BuildModel(design, false), kFarBelow);
    return model.Build();
}

// One solid part of the frame, which stops boxes and rays and is switched off with the rest of the body.
void AddSolidPart(WarehouseShelf& rack, Vec3 centre, Vec3 size)
{
    Object& part = rack.GetObject().AddChild("Frame", centre);
    part.SetLayer(layers::kShopModel);
    rack.m_BoxColliderList.emplace_back(part.Add<Collider>(size));
}

// The body is the frame itself, not a block round it: a box left loose in a bay, with its physics on, stands on the
// deck, and the open front lets a player see and take it. The bottom deck sits on a solid plinth down to the floor.
void AddFrame(WarehouseShelf& rack, const RackDesign& design)
{
    const Vec3 size = SizeOf(design);
    rack.m_BoxCollider->SetBox({size.x, kFirstDeck, kDepth}, kUp * (kFirstDeck / 2));
    for (int level = 1; level < design.levels; ++level)
        AddSolidPart(rack, {0, DeckTop(level) - kDeckSlab / 2, 0}, {size.x, kDeckSlab, kDepth});
    AddSolidPart(rack, {0, size.y - kBeam / 2, 0}, {size.x, kBeam, kDepth});
    for (int column = 0; column <= design.columns; ++column)
    {
        const float x = -size.x / 2 + kUpright / 2 + static_cast<float>(column) * (kBayWidth + kUpright);
        AddSolidPart(rack, {x, size.y / 2, 0}, {kUpright, size.y, kDepth});
    }
}

void AddRack(Catalogue& catalogue, const RackDesign& design)
{
    const MeshPtr model = BuildModel(design);
    const auto build = [design, model](Object& root) -> InteractableObject& {
        const Vec3 size = SizeOf(design);
        WarehouseShelf& rack = root.Add<WarehouseShelf>();
        rack.m_ObjectType = design.type;
        FitPiece(rack, model, size);
        AddFrame(rack, design);
        // Racks stand in the shop as well as in the warehouse.
        rack.m_PlaceObjectInShopOnly = false;
        for (int level = 0; level < design.levels; ++level)
            for (int column = 0; column < design.columns; ++column)
                AddBay(rack, {BayMiddle(size, column), DeckTop(level), 0});
        return rack;
    };
    catalogue.Add(design.type, design.name, model, build);
}

} // namespace

void AddRacks(Catalogue& catalogue)
{
    for (const RackDesign& design : kDesigns)
        AddRack(catalogue, design);
}

} // namespace foil::furniture
