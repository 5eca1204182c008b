/*
 * Takes a box through its states: lying free, held, or being set down with the player steering it.
 * Each change goes through SetPhysicsEnabled, which keeps the collider, the body and the hole in
 * the walkable floor in step. StartHoldBox attaches the box to its holder and DropBox undoes that,
 * with ThrowBox adding a push. Setting down runs from StartMoveObject through StepMove to
 * OnPlacedMovedObject.
 */
#include "shopfloor/boxes/InteractablePackagingBox.h"

#include "engine/render/Camera.h"
#include "framework/sound/SoundManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "ui/tutorial/TutorialHandler.h"

namespace foil
{

namespace
{

constexpr float kThrowForce = 450;
constexpr float kHandlingVolume = 0.6f;
constexpr float kSetDownVolume = 0.3f;
constexpr float kRestingSpeed = 0.05f;     // metres a second
constexpr float kLookForRestEvery = 0.25f; // seconds

} // namespace

void InteractablePackagingBox::OnCreate()
{
    // Holding gives the box another parent, so the first one is kept for DropBox to return to.
    m_OriginalParent = GetObject().Parent();
    ShowAtRest(false);
    // This leaves the physics as they were built, but starts the wait for rest on a box that is
    // free from the beginning.
    SetPhysicsEnabled(!m_Rigidbody->IsKinematic() && m_BoxCollider->IsEnabled());
}

void InteractablePackagingBox::OnMouseButtonUp()
{
    StartHoldBox(true, *InteractionPlayerController::Instance()->m_HoldItemPos);
}

void InteractablePackagingBox::StartHoldBox(bool isPlayer, Object& holdItemPos)
{
    // The first holder keeps the box. The caller is not told of the refusal, so it has to ask
    // IsHeld beforehand if it matters.
    if (m_IsBeingHold)
        return;
    if (isPlayer)
    {
        if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding())
            tutorial->ShelfPosition();
        InteractionPlayerController::Instance()->OnEnterHoldBoxMode(*this);
        SoundManager::PlayAudio("SFX_WhipSoft", kHandlingVolume);
        m_ItemCompartment->SetIgnoreCull(true);
    }
    // A worker's lift must leave alone the hints of whatever else the player is aiming at.
    if (isPlayer || m_IsRaycasted)
        OnRaycastEnded();
    // With physics still on, gravity and collisions would work against the move to the holder's
    // hand.
    SetPhysicsEnabled(false);
    LerpToTransform(holdItemPos, holdItemPos);
    m_IsBeingHold = true;
}

void InteractablePackagingBox::ThrowBox(bool isPlayer)
{
    // The drop has to come first, because a kinematic body does not respond to forces.
    DropBox(isPlayer);
    m_Rigidbody->AddForce(GetObject().Forward() * kThrowForce);
    if (isPlayer)
        SoundManager::PlayAudio("SFX_Throw", kHandlingVolume);
}

void InteractablePackagingBox::DropBox(bool isPlayer)
{
    if (isPlayer)
        InteractionPlayerController::Instance()->OnExitHoldBoxMode();
    // A box dropped halfway to the hand would otherwise go on flying towards it.
    StopLerpToTransform();
    GetObject().SetParent(m_OriginalParent);
    GetObject().SetLocalScale(Vec3(1));
    SetPhysicsEnabled(true);
    m_IsBeingHold = false;
    m_ItemCompartment->SetIgnoreCull(false);
}

void InteractablePackagingBox::SetPhysicsEnabled(bool isEnable)
{
    m_BoxCollider->SetEnabled(isEnable);
    m_Rigidbody->SetKinematic(!isEnable);
    // The earlier wait ends and the cut-out goes off on every call, so a box picked up before it
    // settled cannot leave a hole in the walkable area, and a second release starts the wait anew.
    m_Settling.Stop();
    m_FloorCutOut->SetEnabled(false);
    if (isEnable)
        m_Settling = Run(CutOutOnceAtRest());
}

// Cutting the walkable area while the box still falls or slides would rebuild it at every step of the way.
Sequence InteractablePackagingBox::CutOutOnceAtRest()
{
    // The wait comes before the first test because a box just let go has not picked up speed yet
    // and would pass for resting. After that, 0.04 metres a second counts as rest, and 0.06 means
    // another quarter of a second.
    do
        co_await Seconds(kLookForRestEvery);
    while (glm::length(m_Rigidbody->Velocity()) > kRestingSpeed);
    m_FloorCutOut->SetEnabled(true);
}

void InteractablePackagingBox::StartMoveObject()
{
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.OnEnterMoveBoxMode(m_BoxPhysicsDimension);
    BeginMoving();
    SetPhysicsEnabled(false);
    // Zeroing the first angle drops the camera's pitch, so the box stays level: a camera tilted
    // down by 30 degrees and turned by 90 gives (0, 90, 0).
    GetObject().SetRotation(Euler(EulerAngles(player.m_Cam->GetObject().Rotation()) * Vec3(0, 1, 1)));
}

// A box follows twice as eagerly as furniture, and may be set down anywhere.
void InteractablePackagingBox::StepMove()
{
    FollowTargetPosition();
    FollowTargetPosition();
    m_IsMovingObjectValidState = true;
}

void InteractablePackagingBox::OnPlacedMovedObject()
{
    EndMoving();
    SetPhysicsEnabled(true);
}

void InteractablePackagingBox::PlayPlaceMoveObjectSFX()
{
    SoundManager::PlayAudio("SFX_Throw", kSetDownVolume);
}

void InteractablePackagingBox::ShowFlapsMoving(bool isOpening) const
{
    // One of the two models is visible at a time. The hinged one stays until ShowAtRest is called,
    // which is up to the caller once the clip is over.
    m_StaticMesh->SetEnabled(false);
    m_BoxAnim->GetObject().SetActive(true);
    m_BoxAnim->Restart(isOpening ? "Open" : "Close");
}

void InteractablePackagingBox::ShowAtRest(bool isOpen) const
{
    m_BoxAnim->GetObject().SetActive(false);
    m_StaticMesh->SetMesh(isOpen ? m_OpenBox : m_ClosedBox);
    m_StaticMesh->SetEnabled(true);
}

} // namespace foil
