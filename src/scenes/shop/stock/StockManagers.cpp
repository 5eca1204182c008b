/*
 * Creates the managers behind the shop's stock, each on a new object of its own. The helpers add
 * the manager component and then fill in its templates, parent objects, colours and spawn points.
 * Templates are handed over as recipes for items and boxes, while the preview, the blocker and the
 * delivery points are real objects made on the spot.
 */
#include "scenes/shop/stock/StockManagers.h"

#include "economy/market/PriceChangeManager.h"
#include "economy/restock/RestockManager.h"
#include "engine/nav/NavBox.h"
#include "scenes/shop/place/FloorPlan.h"
#include "scenes/shop/stock/BoxTemplates.h"
#include "scenes/shop/stock/Labels.h"
#include "shopfloor/Layers.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/objects/ShelfManager.h"

namespace foil
{

namespace
{

Item& BuildItem(Object& root)
{
    constexpr float kMass = 0.2f;
    root.SetLayer(layers::kItem);
    // A new item is switched off and has no mesh yet, so whoever takes it from the pool has to
    // dress it and switch it on.
    root.SetActive(false);
    Item& item = root.Add<Item>();
    item.m_Mesh = root.Add<MeshRenderer>();
    item.m_Collider = root.Add<Collider>();
    // The body is built on the collider, so the collider has to be there first.
    item.m_Rigidbody = root.Add<RigidBody>(*item.m_Collider, kMass);
    return item;
}

void BuildItemPool(Object& root)
{
    ItemSpawnManager& pool = root.Add<ItemSpawnManager>();
    pool.m_ItemTemplate = {"Item", BuildItem};
    pool.m_ItemParentGrp = root;
}

void BuildRegistry(Object& root)
{
    ShelfManager& registry = root.Add<ShelfManager>();
    registry.m_ShelfParentGrp = root.AddChild("Furniture");
    registry.m_PreviewMeshValidColor = Rgb(0x3DF28A, 0.4f);
    registry.m_PreviewMeshInvalidColor = Rgb(0xFF4038, 0.5f);

    Object& preview = root.AddChild("PlacementPreview");
    // The preview has no mesh of its own until a piece is being moved.
    registry.m_MoveObjectPreviewRenderer = preview.Add<MeshRenderer>(nullptr, Material::Transparent());
    preview.SetActive(false);

    registry.m_MoveObjectCustomerBlocker = root.AddChild("CustomerBlocker");
    // The blocker is a cut-out one unit on each side, kept off so that it takes nothing from the
    // walkable area in the meantime.
    registry.m_MoveObjectCustomerBlocker->Add<NavBox>(NavBox::Kind::CutOut, Vec3(1));
    registry.m_MoveObjectCustomerBlocker->SetActive(false);
}

void BuildDeliveries(Object& root)
{
    RestockManager& deliveries = root.Add<RestockManager>();
    deliveries.m_PackageBoxTemplate = DeliveryBoxTemplate(true);
    deliveries.m_PackageBoxSmallTemplate = DeliveryBoxTemplate(false);
    deliveries.m_PackageBoxShelfTemplate = FurnitureBoxTemplate();
    deliveries.m_PackageBoxParentGrp = root.AddChild("Boxes");
    // The spawn list keeps the order of the floor plan's delivery points.
    for (const plan::Spot& spot : plan::kDeliveryPoints)
        deliveries.m_PackageBoxSpawnLocationList.emplace_back(
            root.AddChild("DeliveryPoint", spot.position, spot.Rotation()));
}

} // namespace

void BuildStockManagers()
{
    BuildItemPool(Object::Create("ItemPool"));
    BuildRegistry(Object::Create("ShelfManager"));
    BuildDeliveries(Object::Create("RestockManager"));
    Object::Create("Market").Add<PriceChangeManager>();
    BuildPriceTagSpawner(Object::Create("PriceTags"));
    BuildPricePopups(Object::Create("PricePopups"));
}

} // namespace foil
