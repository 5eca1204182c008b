/*
 * Fits a piece of furniture with what the shop needs from it: colliders, a footprint for moving
 * it, a cut in the navigation mesh, and compartments with stand points and price tags. FitPiece
 * comes first and sets up the body; AddGoodsCompartment and AddBay then append to the lists of the
 * same piece. Positions are in the piece's own space, with the origin on the floor at its middle
 * and the front toward -kForward.
 */
#include "scenes/shop/furniture/FurnitureKit.h"

#include "customers/crowd/StandingRoom.h"
#include "engine/nav/NavBox.h"
#include "engine/render/Light.h"
#include "scenes/shop/stock/Compartments.h"
#include "shopfloor/Layers.h"
#include "shopfloor/items/SlotUnit.h"
#include "shopfloor/objects/ShelfMoveStateValidArea.h"
#include "shopfloor/shelves/InteractableStorageCompartment.h"

namespace foil::furniture
{

namespace
{

// Footprints are tested over this height round the floor.
constexpr float kFootprintHeight = 0.2f;
// Compartments stick out a little in front of the body, so that aiming at goods finds them first.
constexpr float kReachAhead = 0.05f;
constexpr float kReachAbove = 0.1f;
constexpr float kCustomerReach = 0.5f;
// Corners of a unit square; the footprint's scale stretches them to the piece. For a piece 0.72 by
// 1.9, the corner {0.5, -0.5} lands at x 0.36, z -0.95.
constexpr Vec2 kCorners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

Quat Facing(bool isFacingBack)
{
    return isFacingBack ? Euler(0, 180, 0) : kNoRotation;
}

void AddFootprint(InteractableObject& piece, Vec3 size)
{
    Object& footprint = piece.GetObject().AddChild("Footprint");
    footprint.SetLocalScale({size.x, kFootprintHeight, size.z});
    piece.m_MoveStateValidArea = footprint;

    auto& snap = footprint.Add<ShelfMoveStateValidArea>();
    for (const Vec2 corner : kCorners)
        snap.m_SnapLocList.emplace_back(footprint.AddChild("SnapPoint", {corner.x, 0, corner.y}));
    piece.m_ShelfMoveStateValidArea = snap;

    // The area is found by a name that ShelfMoveStateValidArea defines, so it must keep it. Its
    // collider is given no size here, because the scale of the footprint above it shapes it.
    Object& area = footprint.AddChild(ShelfMoveStateValidArea::kColliderName);
    area.SetLayer(layers::kMoveStateBlockedArea);
    area.Add<Collider>().SetTrigger(true);
}

// The compartment's own collider covers its space and a little more, and is switched off with the body.
void MakeAimable(InteractableObject& piece, Object& object, Vec3 size)
{
    object.SetLayer(layers::kItemCompartment);
    const Vec3 reach{size.x, size.y + kReachAbove, size.z + kReachAhead};
    // The box is moved forward by half the extra depth, so its back stays level with the space and
    // only the front sticks out. For a depth of 0.9 it runs from -0.475 to 0.45.
    Collider& collider = object.Add<Collider>(reach, Vec3(0, reach.y / 2, -kReachAhead / 2));
    collider.SetTrigger(true);
    piece.m_BoxColliderList.emplace_back(collider);
}

} // namespace

void FitPiece(InteractableObject& piece, const MeshPtr& model, Vec3 size)
{
    Object& root = piece.GetObject();
    root.SetLayer(layers::kShopModel);
    MeshRenderer& body = root.AddChild("Model").Add<MeshRenderer>(model);
    piece.m_Mesh = body;
    piece.m_PickupObjectMesh = body;
    piece.m_BoxCollider = root.Add<Collider>(size, kUp * (size.y / 2));
    piece.m_CanPickupMoveObject = true;
    piece.m_CanBoxUpObject = true;
    // Overwrites the list, so a piece that offers other actions must set its own after this call,
    // as the cash counter does.
    piece.m_GameActionInputDisplayList = {EGameAction::StartMoveObject};

    AddFootprint(piece, size);
    Object& cutOut = root.AddChild("PathCutOut");
    cutOut.Add<NavBox>(NavBox::Kind::CutOut, size, kUp * (size.y / 2));
    piece.m_NavMeshCut = cutOut;
    root.Add<ContactShadow>(Vec2(size.x, size.z) + 0.1f, 0.25f);
}

ShelfCompartment& AddGoodsCompartment(InteractableObject& piece, const GoodsSpace& space)
{
    // Labels hang from the front edge of the board that the goods stand on.
    constexpr float kTagDrop = 0.045f;

    const Vec3 size = SlotsToMetres(space.slots);
    const Quat facing = Facing(space.isFacingBack);
    Object& object = piece.GetObject().AddChild("Compartment", space.floor, facing);
    ShelfCompartment& compartment = BuildCompartment(object, space.slots, size);
    MakeAimable(piece, object, size);
    piece.m_ItemCompartmentList.emplace_back(compartment);
    compartment.m_ItemNotForSale = !space.isForSale;

    // Worked out in the piece's space, with the compartment's turn applied, because the stand
    // point hangs from the piece. The price tag hangs from the compartment and turns with it, so
    // its offset needs no such step.
    const Vec3 front = space.floor + facing * (kForward * (-size.z / 2));
    compartment.m_CustomerStandLoc = AddStandPoint(piece, front, space.isFacingBack);
    if (space.isForSale)
        AddPriceTag(compartment, object, {0, -kTagDrop, -size.z / 2 - space.tagAhead}, kNoRotation, true);
    return compartment;
}

// A bay takes whole boxes and refuses loose items. It has no facing option: its front is on the
// piece's front side.
ShelfCompartment& AddBay(InteractableObject& piece, Vec3 floor)
{
    constexpr Vec3 kBaySlots{8, 8, 2};
    // A bay is laid out for two by two boxes, which are a little larger than their slots.
    constexpr Vec3 kBaySize{0.9f, 0.47f, 0.9f};
    constexpr float kTagDrop = 0.06f;

    Object& object = piece.GetObject().AddChild("Bay", floor);
    ShelfCompartment& bay = BuildCompartment(object, kBaySlots, kBaySize);
    bay.m_CanPutBox = true;
    bay.m_CanPutItem = false;
    bay.m_AffectedByTallItem = false;
    bay.m_ApplyScaleOffset = false;
    MakeAimable(piece, object, kBaySize);
    object.Add<InteractableStorageCompartment>().m_ShelfCompartment = bay;
    piece.m_ItemCompartmentList.emplace_back(bay);

    bay.m_CustomerStandLoc = AddStandPoint(piece, floor - kForward * (kBaySize.z / 2));
    AddPriceTag(bay, object, {0, -kTagDrop, -kBaySize.z / 2 - 0.02f}, kNoRotation, false);
    return bay;
}

// Only x and z of the front are used, so the point is on the floor however high the compartment
// is. A bay centred at z 0 has its front at -0.45 and its stand point at -0.95.
Object& AddStandPoint(InteractableObject& piece, Vec3 front, bool isFacingBack)
{
    const Vec3 ahead = Facing(isFacingBack) * (-kForward * kCustomerReach);
    Object& point = piece.GetObject().AddChild("StandPoint", Vec3(front.x, 0, front.z) + ahead, Facing(!isFacingBack));
    point.SetTag(StandingRoom::kSharedTag);
    return point;
}

} // namespace foil::furniture
