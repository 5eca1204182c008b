#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "shopfloor/input/EGameAction.h"
#include "shopfloor/objects/EObjectType.h"

namespace foil
{

class InteractablePackagingBox_Shelf;
class ShelfCompartment;
class ShelfMoveStateValidArea;

// Anything in the shop that the player can aim at and use, and any piece of furniture that can be moved, boxed up and
// saved. Every reference below is optional. A resting object takes no frame steps.
class InteractableObject : public Component
{
public:
    // One-time set-up, from the start step or earlier.
    void Init();

    // What the player's controller tells the object it aims at.
    virtual void OnRaycasted();
    virtual void OnRaycastEnded();
    virtual void ShowToolTip();
    virtual void OnMouseButtonUp() {}
    virtual void OnRightMouseButtonUp() {}
    virtual void OnPressEsc() {}
    virtual void OnPressSpaceBar() {}
    // Whether empty hands can do anything with it: an object that only takes what is carried is not outlined for them.
    virtual bool TakesEmptyHands() const { return true; }

    // Flying to a pose, which may itself be moving.
    void LerpToTransform(Ref<Object> targetTransform, Ref<Object> targetParent);
    void SetHideItemAfterFinishLerp() { m_IsHideAfterFinishLerp = true; } // call it after LerpToTransform
    bool IsHidingAfterFinishLerp() const { return m_IsHideAfterFinishLerp; }
    void StopLerpToTransform();
    bool CanPickup() const { return !m_IsLerpingToPos; }

    // Move mode: the object follows a point, snaps to its neighbours and tests where it stands.
    virtual void StartMoveObject();
    void SetTargetMovePosition(Vec3 pos);
    void SetMovePositionToCamera(float distance);
    void AddObjectRotation(float rotY, float snapAmount);
    void PlaceMovedObject(); // does nothing where it may not stand
    bool GetIsMovingObject() const { return m_IsMovingObject; }
    bool IsPlacementValid() const { return m_IsMovingObjectValidState; }

    // A boxed object is switched off. It counts as boxed until it has been unpacked and placed.
    virtual void BoxUpObject(bool holdBox);
    bool GetIsBoxedUp() const { return m_IsBoxedUp; }
    Ref<InteractablePackagingBox_Shelf> GetPackagingBoxShelf() const { return m_InteractablePackagingBox_Shelf; }

    // Placed and usable: not moving, boxed or held.
    bool IsValidObject() const { return !m_IsMovingObject && !m_IsBoxedUp && !m_IsBeingHold; }

    // Takes it out of the shop, returning its goods to the pool. Use this in place of Object::Destroy.
    virtual void OnDestroyed();

    // What it is.
    EObjectType m_ObjectType = EObjectType::None;
    bool m_IsGenericObject = false; // saved by its kind and pose alone
    bool m_CanPickupMoveObject = false;
    bool m_CanBoxUpObject = false;
    bool m_CanScanByCounter = false;
    bool m_PlaceObjectInShopOnly = true;
    bool m_PlaceObjectInWarehouseOnly = false;

    // How it shows that it is aimed at.
    Ref<Visual> m_Mesh; // gets an outline
    float m_HighlightOutlineWidth = 5;
    Ref<Object> m_HighlightGameObj;
    std::vector<EGameAction> m_GameActionInputDisplayList;

    // What moving it involves.
    Ref<MeshRenderer> m_PickupObjectMesh; // shown in the colour of the placement test
    Ref<Object> m_MoveStateValidArea;     // the footprint: its scale is its size
    Ref<ShelfMoveStateValidArea> m_ShelfMoveStateValidArea;
    Ref<Collider> m_BoxCollider;
    RefList<Collider> m_BoxColliderList; // every other collider that the placing ray could hit
    Ref<Object> m_NavMeshCut;

    RefList<ShelfCompartment> m_ItemCompartmentList; // in the order they are saved

protected:
    void OnStart() override { Init(); }
    void OnFrame() override;

    // For subclasses. An override of OnFrame calls the base, and says here for how long it wants to be called.
    virtual bool HasWorkEveryFrame() const { return false; }
    void Wake() { SetWantsFrames(true); } // when that has become true again

    virtual void OnInit() {}
    virtual void OnFinishLerp() {}
    virtual void OnStartMoveObject() {}
    virtual void StepMove();
    virtual void OnPlacedMovedObject();
    virtual void PlayPlaceMoveObjectSFX();

    // The parts of moving that boxes share with furniture.
    void BeginMoving();
    void EndMoving();
    void FollowTargetPosition() const;

    Ref<Object> m_Shelf_WorldUIGrp; // its price labels, which are its children
    bool m_IsRaycasted = false;
    bool m_IsLerpingToPos = false;
    bool m_IsMovingObject = false;
    bool m_IsMovingObjectValidState = false;
    bool m_IsBeingHold = false;
    bool m_IsBoxedUp = false;
    float m_LerpPosSpeed = 3;

private:
    bool IsInGenericList() const { return m_IsGenericObject && m_ObjectType != EObjectType::None; }
    void ShowHighlight(bool isShown);
    void StepLerp();
    void SwitchColliders(bool isOn) const;
    OrientedBox Footprint() const { return OrientedBox::Of(*m_MoveStateValidArea, {}, Vec3(1)); }
    void EvaluateSnapping();
    Ref<ShelfMoveStateValidArea> FindSnapNeighbour() const;
    bool CanStandHere() const;

    bool m_HasInit = false;
    Ref<InteractablePackagingBox_Shelf> m_InteractablePackagingBox_Shelf;

    Ref<Object> m_TargetLerpTransform;
    bool m_IsHideAfterFinishLerp = false;
    float m_LerpPosTimer = 0;
    Vec3 m_StartLerpPos;
    Quat m_StartLerpRot = kNoRotation;
    Vec3 m_StartLerpScale;

    Layer m_OriginalLayer = Layer::Default;
    Vec3 m_TargetMoveObjectPosition;
    std::optional<Vec3> m_TargetSnapPos;
};

} // namespace foil
