/*
 * Runs the everyday life of a shop object: set-up, the outline and key tips while it is aimed at,
 * a timed flight to a target, boxing up and removal. OnFrame advances a flight first and a move
 * otherwise, and asks for further frames while either goes on or a subclass has work. Init and
 * OnDestroyed enter and remove generic objects in ShelfManager's list.
 */
#include "shopfloor/objects/InteractableObject.h"

#include "economy/restock/RestockManager.h"
#include "framework/sound/SoundManager.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/ShelfCompartment.h"

namespace foil
{

void InteractableObject::Init()
{
    // SpawnInteractableObjectInPackageBox calls Init ahead of the start step, which calls it
    // again; without the flag the object would be listed twice.
    if (std::exchange(m_HasInit, true))
        return;
    if (m_HighlightGameObj)
        m_HighlightGameObj->SetActive(false);
    m_OriginalLayer = GetObject().GetLayer();
    if (IsInGenericList())
        ShelfManager::Instance()->InitInteractableObject(*this);
    OnInit();
}

void InteractableObject::OnFrame()
{
    if (m_IsLerpingToPos)
        StepLerp();
    else if (m_IsMovingObject)
        StepMove();
    SetWantsFrames(m_IsLerpingToPos || m_IsMovingObject || HasWorkEveryFrame());
}

void InteractableObject::OnRaycasted()
{
    if (m_IsRaycasted)
        return;
    ShowHighlight(true);
    ShowToolTip();
}

void InteractableObject::OnRaycastEnded()
{
    if (m_IsRaycasted)
        ShowHighlight(false);
    for (const EGameAction action : m_GameActionInputDisplayList)
        InteractionPlayerController::RemoveToolTip(action);
}

void InteractableObject::ShowToolTip()
{
    for (const EGameAction action : m_GameActionInputDisplayList)
        InteractionPlayerController::AddToolTip(action);
}

void InteractableObject::ShowHighlight(bool isShown)
{
    m_IsRaycasted = isShown;
    if (m_HighlightGameObj)
        m_HighlightGameObj->SetActive(isShown);
    for (int slot = 0; m_Mesh && slot < Count(m_Mesh->Materials()); ++slot)
        if (m_Mesh->GetMaterial(slot) && !m_Mesh->GetMaterial(slot)->IsSeeThrough())
            m_Mesh->OwnMaterial(slot)->SetFloat("_Outline", isShown ? m_HighlightOutlineWidth : 0);
}

void InteractableObject::LerpToTransform(Ref<Object> targetTransform, Ref<Object> targetParent)
{
    Object& self = GetObject();
    // Parented first, so that the starting local scale is read under the parent that the flight
    // will use.
    self.SetParent(targetParent);
    // This clears the hide flag too, so a hide request made before the call would be lost.
    StopLerpToTransform();
    m_StartLerpPos = self.Position();
    m_StartLerpRot = self.Rotation();
    m_StartLerpScale = self.LocalScale();
    m_TargetLerpTransform = targetTransform;
    m_IsLerpingToPos = true;
    Wake();
}

void InteractableObject::StopLerpToTransform()
{
    m_LerpPosTimer = 0;
    m_IsLerpingToPos = false;
    m_IsHideAfterFinishLerp = false;
}

void InteractableObject::StepLerp()
{
    Object& self = GetObject();
    // The timer counts shares of the flight, not seconds: at a speed of 3 it reaches 1 after a
    // third of a second.
    const float t = m_LerpPosTimer += Time::Delta() * m_LerpPosSpeed;
    // If the target has vanished the object stays put, but the timer runs on and the flight still
    // finishes.
    if (const Ref<Object> target = m_TargetLerpTransform)
    {
        self.SetPose(Lerp(m_StartLerpPos, target->Position(), t), Lerp(m_StartLerpRot, target->Rotation(), t));
        self.SetLocalScale(Lerp(m_StartLerpScale, target->LocalScale(), t));
    }
    if (t < 1)
        return;

    m_LerpPosTimer = 0;
    m_IsLerpingToPos = false;
    OnFinishLerp();
    if (std::exchange(m_IsHideAfterFinishLerp, false))
        self.SetActive(false);
}

void InteractableObject::BoxUpObject(bool holdBox)
{
    constexpr float kCloseVolume = 0.5f;
    // m_IsBoxedUp still has its old value here. A piece that was unpacked but not yet placed keeps
    // its box and returns to it below; a placed one has none and gets a new one.
    OnPlacedMovedObject();
    m_IsBoxedUp = true;
    if (m_InteractablePackagingBox_Shelf)
        m_InteractablePackagingBox_Shelf->ExecuteBoxUpObject(*this, holdBox);
    else
        m_InteractablePackagingBox_Shelf = RestockManager::SpawnPackageBoxShelf(*this, holdBox);
    if (holdBox)
        SoundManager::PlayAudio("SFX_BoxClose", kCloseVolume);
}

void InteractableObject::OnDestroyed()
{
    for (const Ref<ShelfCompartment>& compartment : m_ItemCompartmentList)
        if (compartment)
            compartment->DisableAllItem();
    if (IsInGenericList())
        ShelfManager::Instance()->RemoveInteractableObject(*this);

    // It lingers until the frame ends, and must be in nobody's way meanwhile.
    GetObject().SetActive(false);
    GetObject().Destroy();
}

} // namespace foil
