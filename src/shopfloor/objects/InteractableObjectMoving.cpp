/*
 * Carries a piece of furniture from lifting to placing. StartMoveObject lifts it and leaves a
 * blocker at its old place; StepMove then draws it towards the target position, snaps it to a
 * neighbour where it can, and tests whether it may stand there. That last result decides the
 * preview colour and whether PlaceMovedObject acts. OnPlacedMovedObject ends the move, sets the
 * piece on the floor and discards a box that is no longer needed.
 */
#include "shopfloor/objects/InteractableObject.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/sound/SoundManager.h"
#include "shopfloor/Layers.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/objects/ShelfMoveStateValidArea.h"
#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

namespace
{

// The share of the remaining distance covered per second: at 60 frames a second, 7.5 / 60 closes
// an eighth of the gap in each frame.
constexpr float kFollowSpeed = 7.5f;
constexpr float kHighestPlacing = 0.1f;
constexpr float kBelowView = 0.1f;
constexpr float kBlockerMargin = 0.1f;

constexpr float kSnapSearchGrowth = 1.01f;
constexpr float kSnapNeighbourReach = 5;
// A snap is taken within 0.3 and let go beyond 0.5. The wider release keeps a piece from
// flickering between held and free at the edge.
constexpr float kSnapReach = 0.3f;
constexpr float kSnapRelease = 0.5f;
constexpr float kSnapGap = 0.005f;

constexpr float kLiftVolume = 0.6f;
constexpr float kPlaceVolume = 0.5f;

struct SnapPair
{
    Vec3 own;
    Vec3 neighbour;
};

// Of equally close pairs, the one met last.
std::optional<SnapPair> ClosestPair(const RefList<Object>& own, const RefList<Object>& neighbours)
{
    std::optional<SnapPair> closest;
    float best = kSnapReach;
    for (const Ref<Object>& mine : own)
    {
        for (const Ref<Object>& theirs : neighbours)
        {
            if (const float distance = Distance(mine->Position(), theirs->Position()); distance <= best)
            {
                best = distance;
                closest = SnapPair{mine->Position(), theirs->Position()};
            }
        }
    }
    return closest;
}

} // namespace

void InteractableObject::StartMoveObject()
{
    if (!m_CanPickupMoveObject)
        return;
    InteractionPlayerController::Instance()->OnEnterMoveObjectMode();
    BeginMoving();

    ShelfManager& registry = *ShelfManager::Instance();
    if (m_PickupObjectMesh)
        registry.ActivateMoveObjectPreviewMode(GetObject(), *m_PickupObjectMesh);
    // Matches the false set in BeginMoving. StepMove recolours on a change alone, so a different
    // colour here would stay until the result flipped.
    registry.SetMoveObjectPreviewModelValidState(false);
    if (m_BoxCollider && m_MoveStateValidArea)
    {
        Object& blocker = *registry.m_MoveObjectCustomerBlocker;
        blocker.MatchPose(GetObject());
        blocker.SetLocalScale(m_MoveStateValidArea->WorldScale() + kBlockerMargin);
        blocker.SetActive(true);
    }
    OnStartMoveObject();
}

void InteractableObject::BeginMoving()
{
    OnRaycastEnded();
    m_IsMovingObject = true;
    m_IsMovingObjectValidState = false;
    // The piece is its own first target, so it stays where it is until a caller sets another.
    m_TargetMoveObjectPosition = GetObject().Position();
    m_OriginalLayer = GetObject().GetLayer();
    GetObject().SetLayer(Layer::IgnoreRaycast);
    SwitchColliders(false);
    Wake();
    SoundManager::PlayAudio("SFX_WhipSoft", kLiftVolume);
}

void InteractableObject::EndMoving()
{
    m_TargetSnapPos.reset();
    InteractionPlayerController::Instance()->OnExitMoveObjectMode();
    if (std::exchange(m_IsMovingObject, false))
        GetObject().SetLayer(m_OriginalLayer);
    SwitchColliders(true);
}

void InteractableObject::SwitchColliders(bool isOn) const
{
    if (m_BoxCollider)
        m_BoxCollider->SetEnabled(isOn);
    for (const Ref<Collider>& collider : m_BoxColliderList)
        collider->SetEnabled(isOn);
    if (m_MoveStateValidArea)
        m_MoveStateValidArea->SetActive(isOn);
    // Paths are not bent round a piece in the air; the blocker keeps its old place free instead.
    if (m_NavMeshCut)
        m_NavMeshCut->SetActive(isOn);
}

void InteractableObject::SetTargetMovePosition(Vec3 pos)
{
    m_TargetMoveObjectPosition = {pos.x, std::max(pos.y, 0.0f), pos.z};
}

void InteractableObject::SetMovePositionToCamera(float distance)
{
    const Object& camera = InteractionPlayerController::Instance()->m_Cam->GetObject();
    SetTargetMovePosition(camera.Position() + camera.Forward() * distance - camera.Up() * kBelowView);
}

void InteractableObject::AddObjectRotation(float rotY, float snapAmount)
{
    GetObject().Rotate(kUp * rotY);
    if (snapAmount <= 0)
        return;
    Vec3 angles = EulerAngles(GetObject().Rotation());
    // With a snap of 45, a yaw of 100 becomes 90. From an aligned angle, a turn of less than half
    // the snap is rounded away again.
    angles.y = Round(angles.y / snapAmount) * snapAmount;
    GetObject().SetRotation(Euler(angles));
}

void InteractableObject::FollowTargetPosition() const
{
    GetObject().SetPosition(Lerp(GetObject().Position(), m_TargetMoveObjectPosition, Time::Delta() * kFollowSpeed));
}

void InteractableObject::StepMove()
{
    if (!m_TargetSnapPos)
        FollowTargetPosition();
    EvaluateSnapping();
    const bool isValid = CanStandHere();
    if (std::exchange(m_IsMovingObjectValidState, isValid) != isValid)
        ShelfManager::Instance()->SetMoveObjectPreviewModelValidState(isValid);
}

void InteractableObject::EvaluateSnapping()
{
    Object& self = GetObject();
    if (m_TargetSnapPos)
    {
        // Measured from where the player wants the piece, since the piece itself is held at the
        // snap. At 0.4 it stays; at 0.6 it jumps to the target, and the search below may snap it
        // anew in the same frame.
        if (Distance(m_TargetMoveObjectPosition, *m_TargetSnapPos) <= kSnapRelease)
            return self.SetPosition(*m_TargetSnapPos);
        m_TargetSnapPos.reset();
        self.SetPosition(m_TargetMoveObjectPosition);
    }

    const Ref<ShelfMoveStateValidArea> neighbour = FindSnapNeighbour();
    // m_ShelfMoveStateValidArea is followed without a test because FindSnapNeighbour finds nothing
    // when it is missing.
    const auto pair =
        neighbour ? ClosestPair(m_ShelfMoveStateValidArea->m_SnapLocList, neighbour->m_SnapLocList) : std::nullopt;
    if (!pair)
        return;

    // The own point comes to rest on the neighbour's, a hair's breadth short of it.
    const Vec3 centre = m_MoveStateValidArea->Position();
    // Along x, with the piece centred on 0, its point at 0.5 and the neighbour's at 0.7, inward is
    // -1 and reach is 0.505. The piece moves to 0.195, which leaves its own point at 0.695, 0.005
    // short.
    const Vec3 inward = Normalized(Vec3(centre.x, 0, centre.z) - pair->own);
    const float reach = Distance(m_ShelfMoveStateValidArea->GetObject().Position(), pair->own) + kSnapGap;
    m_TargetSnapPos = Vec3(pair->neighbour.x + inward.x * reach, 0, pair->neighbour.z + inward.z * reach);
    self.SetPosition(*m_TargetSnapPos);
}

Ref<ShelfMoveStateValidArea> InteractableObject::FindSnapNeighbour() const
{
    if (!m_MoveStateValidArea || !m_ShelfMoveStateValidArea || !m_ShelfMoveStateValidArea->m_CanSnap)
        return {};
    OrientedBox search = Footprint();
    search.halfSize *= kSnapSearchGrowth;

    // The first hit that fits is taken, not the nearest. A fitting hit is an area whose parent
    // carries the snap data.
    for (const Ref<Collider>& hit : Physics::Overlap(search, layers::kMoveStateBlockedArea))
    {
        const Object& area = hit->GetObject();
        if (area.Name() != ShelfMoveStateValidArea::kColliderName || !area.Parent() ||
            Distance(area.Position(), m_TargetMoveObjectPosition) > kSnapNeighbourReach)
            continue;
        if (const auto snapData = area.Parent()->Get<ShelfMoveStateValidArea>(); snapData && snapData->m_CanSnap)
            return snapData;
    }
    return {};
}

bool InteractableObject::CanStandHere() const
{
    if (GetObject().Position().y > kHighestPlacing)
        return false;
    if (!m_MoveStateValidArea)
        return true;

    const auto touches = [this](LayerMask layers) { return !Physics::Overlap(Footprint(), layers).empty(); };
    if (touches({layers::kMoveStateBlockedArea, layers::kCustomer}))
        return false;
    // The shop rule is tested first and settles the matter, so a piece for the warehouse must have
    // it cleared; it is on by default. With neither rule set, any unblocked place will do.
    if (m_PlaceObjectInShopOnly)
        return touches(layers::kMoveStateValidArea);
    return !m_PlaceObjectInWarehouseOnly || touches(layers::kMoveStateValidWarehouseArea);
}

void InteractableObject::PlaceMovedObject()
{
    if (!m_IsMovingObjectValidState)
        return;
    // Cleared first, because OnPlacedMovedObject discards the box only for a piece that no longer
    // counts as boxed.
    m_IsBoxedUp = false;
    OnPlacedMovedObject();
    PlayPlaceMoveObjectSFX();
}

void InteractableObject::OnPlacedMovedObject()
{
    // A delivery is boxed up through here too, and must not end the move of another piece.
    if (m_IsMovingObject)
    {
        EndMoving();
        ShelfManager::Instance()->DisableMoveObjectPreviewMode();
        ShelfManager::Instance()->m_MoveObjectCustomerBlocker->SetActive(false);
    }
    // Brings the piece down to the floor, since CanStandHere accepts a height of up to 0.1.
    GetObject().SetPosition(GetObject().Position() * Vec3(1, 0, 1));

    if (m_IsBoxedUp || !m_InteractablePackagingBox_Shelf)
        return;
    m_InteractablePackagingBox_Shelf->EmptyBoxShelf();
    std::exchange(m_InteractablePackagingBox_Shelf, nullptr)->OnDestroyed();
}

void InteractableObject::PlayPlaceMoveObjectSFX()
{
    SoundManager::PlayAudio("SFX_PlaceShelf", kPlaceVolume);
}

} // namespace foil
