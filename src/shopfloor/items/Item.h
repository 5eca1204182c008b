#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "shopfloor/items/EItemType.h"

namespace foil
{

class InteractableScanItem;

// One piece of stock. It is borrowed from ItemSpawnManager, dressed as a kind, and flies from holder to holder by
// itself. At rest it takes no frame steps.
class Item : public Component
{
public:
    Item() { SetWantsFrames(false); }

    // Gives it that kind's look, size and volume, and a full can.
    void SetMesh(EItemType itemType);
    EItemType GetItemType() const { return m_ItemType; }
    float GetItemVolume() const { return m_ItemVolume; }

    // Flies to the target in an arc, which `ignoreUpForce` flattens.
    void LerpToTransform(Ref<Object> targetTransform, Ref<Object> targetParent, bool ignoreUpForce = false);
    // Chases a moving target, such as a hand, until the next move.
    void SmoothLerpToTransform(Ref<Object> targetTransform, Ref<Object> targetParent, bool ignoreUpForce = false);
    void SetHideItemAfterFinishLerp() { m_IsHideAfterFinishLerp = true; }
    void StopLerp(); // where it is
    bool IsLerpingToPos() const { return m_Move == Move::Arc; }

    // Returns it to the pool.
    void DisableItem();

    // What is left in a spray can, 0..1.
    float m_ItemContentFill = 1;
    void DepleteContent(float amount) { m_ItemContentFill = std::max(0.0f, m_ItemContentFill - amount); }

    float m_CurrentPrice = 0; // what a customer pays for it

    Required<MeshRenderer> m_Mesh{*this, "m_Mesh"};
    // On a child made for the first look that has a second mesh: most have none, and the shop holds thousands of goods.
    Ref<MeshRenderer> m_MeshSecondary;
    // Both are used only on a counter.
    Required<Collider> m_Collider{*this, "m_Collider"};
    Required<RigidBody> m_Rigidbody{*this, "m_Rigidbody"};
    // Waits to be scanned while it lies on a counter. Made the first time it is laid on one (ScanSide), since most
    // goods never are and the shop holds thousands.
    Ref<InteractableScanItem> m_InteractableScanItem;
    InteractableScanItem& ScanSide();

private:
    friend class ItemSpawnManager;

    enum class Move
    {
        None,
        Arc,
        Chase,
    };

    void OnFrame() override;
    void BeginMove(Move move, Ref<Object> target, Ref<Object> parent, bool ignoreUpForce);
    bool AdvanceTimers(float hopRate);
    Vec3 Hop() const;
    void StepArc();
    void StepChase();

    EItemType m_ItemType = EItemType::None;
    float m_ItemVolume = 0;
    int m_PoolIndex = 0;

    Move m_Move = Move::None;
    Ref<Object> m_TargetTransform;
    bool m_IsHideAfterFinishLerp = false;
    bool m_IsIgnoreUpForce = false;
    float m_Timer = 0;   // the move, 0..1
    float m_UpTimer = 0; // the hop, 0..2
    float m_Accelration = 0;
    Vec3 m_StartPos;
    Quat m_StartRot = kNoRotation;
    Vec3 m_StartScale;
};

} // namespace foil
