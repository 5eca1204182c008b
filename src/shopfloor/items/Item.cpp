/*
 * Dresses an item as a kind and moves it about. SetMesh sets the look and the collider, and
 * ScanSide adds the scanning part on demand. Both kinds of move start in BeginMove, which turns on
 * the frame steps; OnFrame then runs StepArc or StepChase, whose timers AdvanceTimers moves on. An
 * arc ends itself through StopLerp, while a chase goes on until another move, a stop or an empty
 * target.
 */
#include "shopfloor/items/Item.h"

#include "customers/checkout/InteractableScanItem.h"
#include "engine/render/Models.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/items/ItemSpawnManager.h"

namespace foil
{

namespace
{

constexpr float kLerpSpeed = 3;
constexpr float kUpLerpSpeed = 5;
constexpr float kUpLerpHeight = 0.1f;
constexpr float kHopEnd = 2;

// An item first lifts, and only then sets off.
constexpr float kLiftEnd = 0.2f;
constexpr float kPaceWhileLifting = 0.1f;

constexpr float kChaseHopRate = 0.75f;
constexpr float kChaseSpeed = 10;
constexpr float kChaseSpeedWhileLifting = 2;

} // namespace

void Item::SetMesh(EItemType itemType)
{
    const ItemMeshData& look = InventoryBase::GetItemMeshData(itemType);
    m_ItemType = itemType;
    m_Mesh->SetMesh(LoadMesh(look.mesh));
    // A scan side made under an earlier kind stays on the item, so it is unregistered here.
    if (m_InteractableScanItem)
        m_InteractableScanItem->Unregister();

    // A second material paints the second mesh if there is one, and else the first one's second part.
    const bool hasSecondMesh = !look.meshSecondary.empty();
    std::vector<MaterialPtr> materials{LoadMaterial(look.material)};
    if (!hasSecondMesh && !look.materialSecondary.empty())
        materials.push_back(LoadMaterial(look.materialSecondary));
    m_Mesh->SetMaterials(std::move(materials));

    if (hasSecondMesh && !m_MeshSecondary)
        m_MeshSecondary = GetObject().AddChild("Secondary").Add<MeshRenderer>();
    // A second mesh left from an earlier kind is hidden, not removed, and is used again when
    // needed.
    if (m_MeshSecondary)
        m_MeshSecondary->GetObject().SetActive(hasSecondMesh);
    if (hasSecondMesh)
    {
        m_MeshSecondary->SetMesh(LoadMesh(look.meshSecondary));
        m_MeshSecondary->SetMaterial(LoadMaterial(look.materialSecondary));
    }

    const ItemData& row = InventoryBase::GetItemData(itemType);
    m_Collider->SetBox(row.colliderScale, row.colliderPosOffset);
    m_ItemVolume = row.GetItemVolume();
    m_ItemContentFill = 1;
}

InteractableScanItem& Item::ScanSide()
{
    if (!m_InteractableScanItem)
    {
        const Object::Wiring wiring(GetObject()); // its links are set before it is checked and created
        auto& scan = GetObject().Add<InteractableScanItem>();
        scan.m_Item = *this;
        scan.m_Mesh = m_Mesh.Get();
        m_InteractableScanItem = scan;
    }
    return *m_InteractableScanItem;
}

void Item::LerpToTransform(Ref<Object> targetTransform, Ref<Object> targetParent, bool ignoreUpForce)
{
    BeginMove(Move::Arc, targetTransform, targetParent, ignoreUpForce);
}

void Item::SmoothLerpToTransform(Ref<Object> targetTransform, Ref<Object> targetParent, bool ignoreUpForce)
{
    BeginMove(Move::Chase, targetTransform, targetParent, ignoreUpForce);
}

void Item::BeginMove(Move move, Ref<Object> target, Ref<Object> parent, bool ignoreUpForce)
{
    Object& self = GetObject();
    // The parent changes first, because the start scale is local and has to be read under the new
    // parent, where the blend takes place.
    self.SetParent(parent);
    m_StartPos = self.Position();
    m_StartRot = self.Rotation();
    m_StartScale = self.LocalScale();
    m_TargetTransform = target;
    m_Timer = m_UpTimer = m_Accelration = 0;
    m_Move = move;
    m_IsIgnoreUpForce = ignoreUpForce;
    m_Mesh->SetEnabled(true);
    SetWantsFrames(true);
}

void Item::StopLerp()
{
    m_Move = Move::None;
    m_TargetTransform = nullptr;
    m_IsHideAfterFinishLerp = false;
    SetWantsFrames(false);
}

void Item::DisableItem()
{
    ItemSpawnManager::DisableItem(*this);
}

void Item::OnFrame()
{
    if (!m_TargetTransform)
        StopLerp();
    else if (m_Move == Move::Arc)
        StepArc();
    else
        StepChase();
}

// Returns whether the item is still lifting.
bool Item::AdvanceTimers(float hopRate)
{
    const float dt = Time::Delta();
    // An arc lifts for 0.2 / 5 = 0.04 seconds and a chase, at 0.75 of the rate, for about 0.053.
    // Meanwhile m_Timer gains 0.3 a second; afterwards it starts at 3 a second and speeds up.
    m_UpTimer += dt * kUpLerpSpeed * hopRate;
    const bool isLifting = m_UpTimer <= kLiftEnd;
    m_Timer += dt * kLerpSpeed * (isLifting ? kPaceWhileLifting : m_Accelration + 1);
    if (!isLifting)
        m_Accelration += dt;
    return isLifting;
}

Vec3 Item::Hop() const
{
    // Rises from 0 to 0.1 as m_UpTimer goes to 1, and is back at 0 from 2 on, so a finished hop
    // adds nothing.
    return kUp * (kUpLerpHeight * PingPong(Clamp(m_UpTimer, 0, kHopEnd), 1));
}

void Item::StepArc()
{
    AdvanceTimers(1);
    if (m_IsIgnoreUpForce)
        m_UpTimer = kHopEnd;

    Object& self = GetObject();
    const Object& target = *m_TargetTransform;
    // The hop counts twice, once in full and once through the target: at its peak of 0.1, with
    // m_Timer at 0.5, the item is raised by 0.15.
    self.SetPose(Hop() + Lerp(m_StartPos, target.Position() + Hop(), m_Timer),
                 Lerp(m_StartRot, target.Rotation(), m_Timer));
    self.SetLocalScale(Lerp(m_StartScale, target.LocalScale(), m_Timer));
    // Both timers must finish. The hop takes 2 / 5 = 0.4 seconds unless it is flattened.
    if (m_Timer < 1 || m_UpTimer < kHopEnd)
        return;

    // Has to come before StopLerp, which clears the flag.
    if (m_IsHideAfterFinishLerp)
        self.SetActive(false);
    StopLerp();
}

void Item::StepChase()
{
    const bool isLifting = AdvanceTimers(kChaseHopRate);
    const float share = Time::Delta() * (isLifting ? kChaseSpeedWhileLifting : kChaseSpeed);
    // The step starts from the item's current position, so a lift added while time stands still
    // would pile up.
    const Vec3 lift = isLifting && share > 0 ? Hop() : Vec3(0);

    Object& self = GetObject();
    const Object& target = *m_TargetTransform;
    self.SetPose(lift + Lerp(self.Position(), target.Position() + Hop(), share),
                 Lerp(self.Rotation(), target.Rotation(), share));
    self.SetLocalScale(Lerp(self.LocalScale(), target.LocalScale(), share));
    // Set after the step, so even a flattened chase lifts a little in its first one.
    if (m_IsIgnoreUpForce)
        m_UpTimer = kHopEnd;
}

} // namespace foil
