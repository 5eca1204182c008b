/*
 * Moves a card through the world and makes its separate face object keep up with it. While a face
 * is attached to follow, OnLateFrame copies parent and pose to it; a face set by SetCardUI is only
 * remembered. A click on a card registered for scanning passes to OnCardScanned, which tells the
 * customer and starts a flight that OnFinishLerp ends by hiding card and face.
 */
#include "cards/world/InteractableCard3d.h"

#include "shopfloor/objects/ShelfManager.h"

#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "cards/world/Card3dUIGroup.h"
#include "customers/visit/Customer.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace foil
{

namespace
{

// A share of the remaining turn per second: at 60 frames a second, about a twelfth each frame.
constexpr float kTurnSpeed = 5;

} // namespace

InteractableCard3d& InteractableCard3d::Spawn()
{
    return *ShelfManager::Instance()
                ->SpawnInteractableObject(EObjectType::Card3d)
                .GetObject()
                .Get<InteractableCard3d>();
}

void InteractableCard3d::SetCardUIFollow(Ref<Card3dUIGroup> card3dUI)
{
    m_Card3dUI = card3dUI;
    m_IsCard3dUIFollow = static_cast<bool>(card3dUI);
    // HasWorkEveryFrame answers by the flag just set, so the card is woken to start following.
    Wake();
}

void InteractableCard3d::SetCardUI(Ref<Card3dUIGroup> card3dUI)
{
    m_Card3dUI = card3dUI;
    m_IsCard3dUIFollow = false;
}

void InteractableCard3d::SetTargetRotation(Quat targetRot)
{
    m_CardTargetLerpRot = targetRot;
    // Nothing here clears this again, so the target also holds for a face attached later.
    m_IsLerpingCardRot = true;
}

void InteractableCard3d::SetEnableCollision(bool isEnable)
{
    if (m_BoxCollider)
        m_BoxCollider->SetEnabled(isEnable);
}

void InteractableCard3d::SetIsDisplayedOnShelf(bool isDisplayedOnShelf)
{
    m_IsDisplayedOnShelf = isDisplayedOnShelf;
    m_CollectionBinderFlipAnimCtrl = {};
}

void InteractableCard3d::RegisterScanCard(Customer& customer, Ref<Object> scannedItemLerpPos)
{
    m_CurrentCustomer = customer;
    m_ScannedItemLerpPos = scannedItemLerpPos;
}

void InteractableCard3d::Unregister()
{
    m_CurrentCustomer = {};
}

void InteractableCard3d::OnMouseButtonUp()
{
    if (m_CurrentCustomer)
        OnCardScanned();
}

void InteractableCard3d::OnCardScanned()
{
    if (m_Collider)
        m_Collider->SetEnabled(false);
    if (m_Rigidbody)
        m_Rigidbody->SetKinematic(true);
    const Ref<Customer> customer = std::exchange(m_CurrentCustomer, {}); // scanned, before the customer counts it
    if (customer)
        customer->OnCardScanned(*this);
    // Must come before the flight starts, because OnRaycastEnded returns early while the card is
    // moving and the aim would not be ended.
    OnRaycastEnded();
    LerpToTransform(m_ScannedItemLerpPos, m_ScannedItemLerpPos);
    SetHideItemAfterFinishLerp();
}

void InteractableCard3d::OnRaycasted()
{
    if (m_IsLerpingToPos)
        return;
    InteractableObject::OnRaycasted();
    if (m_CollectionBinderFlipAnimCtrl)
        m_CollectionBinderFlipAnimCtrl->OnCardRaycasted(*this);
}

void InteractableCard3d::OnRaycastEnded()
{
    if (m_IsLerpingToPos)
        return;
    InteractableObject::OnRaycastEnded();
    if (m_CollectionBinderFlipAnimCtrl)
        m_CollectionBinderFlipAnimCtrl->OnCardRaycastEnded();
}

void InteractableCard3d::OnDestroyed()
{
    // Only a following face is given back; one set by SetCardUI stays with its holder. The test
    // must precede SetCardUIFollow, which clears both fields.
    if (m_Card3dUI && m_IsCard3dUIFollow)
        m_Card3dUI->DisableCard();
    SetCardUIFollow({});
    m_CurrentCustomer = {};
    InteractableObject::OnDestroyed();
}

void InteractableCard3d::OnLateFrame()
{
    if (!m_Card3dUI || !m_IsCard3dUIFollow)
        return;
    const Object& self = GetObject();
    Object& face = m_Card3dUI->GetObject();
    // Under the same parent, so that a card in the hands is drawn with the hands.
    if (face.Parent() != self.Parent())
    {
        face.SetParent(self.Parent());
        m_Card3dUI->FollowLight(); // in the hands or back in the world
    }
    face.SetPose(self.Position(), self.Rotation());
    if (!m_IsLerpingCardRot)
        return;
    Object& turned = *m_Card3dUI->m_ScaleGrp;
    turned.SetLocalRotation(Lerp(turned.LocalRotation(), m_CardTargetLerpRot, Time::Delta() * kTurnSpeed));
}

void InteractableCard3d::OnFinishLerp()
{
    if (!IsHidingAfterFinishLerp())
        return;
    // The face is a sibling of the card, not its child, so hiding the card would leave it showing.
    if (m_Card3dUI)
        m_Card3dUI->GetObject().SetActive(false);
    GetObject().SetActive(false);
    if (m_CollectionBinderFlipAnimCtrl)
        m_CollectionBinderFlipAnimCtrl->OnCardFinishLerpHide();
}

} // namespace foil
