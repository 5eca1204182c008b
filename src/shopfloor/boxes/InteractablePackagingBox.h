#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/nav/NavBox.h"
#include "engine/physics/RigidBody.h"
#include "shopfloor/objects/InteractableObject.h"
#include "shopfloor/shelves/ShelfCompartment.h"

namespace foil
{

// A cardboard box that lies on the floor, and is carried, thrown, dropped or set down. With `isPlayer` off, an
// operation changes only the objects: no sounds, hints, toasts or change of the player's mode.
class InteractablePackagingBox : public InteractableObject
{
public:
    virtual void StartHoldBox(bool isPlayer, Object& holdItemPos);
    void ThrowBox(bool isPlayer);
    void DropBox(bool isPlayer);
    bool IsHeld() const { return m_IsBeingHold; }
    // A box that lies free falls and tumbles; once it has come to rest, people's paths go round it.
    void SetPhysicsEnabled(bool isEnable);

    // What its holder does with it. The target is the compartment aimed at, if any.
    virtual void OnPressOpenBox() = 0;
    virtual void OnHoldStateLeftMousePress(bool /*isPlayer*/, Ref<ShelfCompartment> /*target*/) {}
    virtual void OnHoldStateRightMousePress(bool /*isPlayer*/, Ref<ShelfCompartment> /*target*/) {}
    virtual bool IsBoxOpened() const { return false; }

    void OnMouseButtonUp() override; // picks it up
    void StartMoveObject() override;

    Required<ShelfCompartment> m_ItemCompartment{*this, "m_ItemCompartment"}; // a furniture box's has only tags
    Required<RigidBody> m_Rigidbody{*this, "m_Rigidbody"};
    Required<NavBox> m_FloorCutOut{*this, "m_FloorCutOut"}; // on while it lies at rest
    Vec3 m_BoxPhysicsDimension; // how far it keeps from walls (x) and floors (y) while being set down

    // At rest m_StaticMesh shows one of two meshes. A model with hinged flaps takes over for "Open" and "Close".
    Required<MeshRenderer> m_StaticMesh{*this, "m_StaticMesh"};
    MeshPtr m_ClosedBox;
    MeshPtr m_OpenBox;
    Required<ClipPlayer> m_BoxAnim{*this, "m_BoxAnim"};

    static constexpr float kToggleTime = 0.85f;

protected:
    static constexpr float kFlapVolume = 0.5f;

    void OnCreate() override;
    void ShowFlapsMoving(bool isOpening) const;
    void ShowAtRest(bool isOpen) const;

private:
    Sequence CutOutOnceAtRest();
    void StepMove() override;
    void OnPlacedMovedObject() override;
    void PlayPlaceMoveObjectSFX() override;

    Ref<Object> m_OriginalParent;
    SequenceHandle m_Settling;
};

} // namespace foil
