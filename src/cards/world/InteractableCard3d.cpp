#include "cards/world/InteractableCard3d.h"

#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "cards/world/Card3dUIGroup.h"
#include "engine/core/Time.h"

namespace foil
{

namespace
{

constexpr float kTurnSpeed = 5;

} // namespace

void InteractableCard3d::SetCardUIFollow(Ref<Card3dUIGroup> card3dUI)
{
    m_Card3dUI = card3dUI;
    m_IsCard3dUIFollow = static_cast<bool>(card3dUI);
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
    m_IsLerpingCardRot = true;
}

void InteractableCard3d::SetEnableCollision(bool isEnable)
{
    if (m_BoxCollider)
        m_BoxCollider->SetEnabled(isEnable);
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
    if (m_Card3dUI && m_IsCard3dUIFollow)
        m_Card3dUI->DisableCard();
    SetCardUIFollow({});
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
        face.SetParent(self.Parent());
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
    if (m_Card3dUI)
        m_Card3dUI->GetObject().SetActive(false);
    GetObject().SetActive(false);
    if (m_CollectionBinderFlipAnimCtrl)
        m_CollectionBinderFlipAnimCtrl->OnCardFinishLerpHide();
}

} // namespace foil
