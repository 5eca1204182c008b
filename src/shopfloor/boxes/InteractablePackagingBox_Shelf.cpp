/*
 * Packs a piece of furniture into a box and lets it out again. ExecuteBoxUpObject swaps the piece
 * for the box in the same pose and can put the box straight into the hands; OnPressOpenBox swaps
 * them back and leaves the player moving the piece. Both share one timer, m_EndOfFlaps, for what
 * has to wait until the flaps have moved, so each stops a running one before it starts its own.
 */
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"

#include "economy/restock/RestockManager.h"
#include "framework/sound/SoundManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/tags/InteractablePriceTag.h"
#include "shopfloor/tags/PriceTagUISpawner.h"

namespace foil
{

void InteractablePackagingBox_Shelf::OnCreate()
{
    InteractablePackagingBox::OnCreate();
    RestockManager::InitShelfPackageBox(*this);
}

void InteractablePackagingBox_Shelf::OnFrame()
{
    constexpr float kSinkSpeed = 1.2f;
    InteractablePackagingBox::OnFrame();
    // Scaled by the frame time, so the speed is per second: a frame of 1/60 s lowers the box by
    // 0.02.
    if (m_IsOpeningBox)
        GetObject().SetPosition(GetObject().Position() - kUp * (kSinkSpeed * Time::Delta()));
}

void InteractablePackagingBox_Shelf::OnDestroyed()
{
    // The reference is emptied before the piece is destroyed, so nothing finds a half-destroyed
    // piece through this box. After EmptyBoxShelf there is none, and the piece lives on.
    if (const Ref<InteractableObject> piece = std::exchange(m_BoxedObject, nullptr))
        piece->OnDestroyed();
    RestockManager::RemoveShelfPackageBox(*this);
    InteractablePackagingBox::OnDestroyed();
}

void InteractablePackagingBox_Shelf::StartHoldBox(bool isPlayer, Object&)
{
    if (m_IsBeingHold)
        return;
    InteractablePackagingBox::StartHoldBox(isPlayer, *InteractionPlayerController::Instance()->m_HoldBigItemPos);
    if (!isPlayer)
        return;
    for (const EGameAction action : {EGameAction::OpenBox, EGameAction::SellBoxedUpShelf})
    {
        InteractionPlayerController::RemoveToolTip(action);
        InteractionPlayerController::AddToolTip(action);
    }
}

void InteractablePackagingBox_Shelf::ExecuteBoxUpObject(InteractableObject& obj, bool holdBox)
{
    // If the box was opened a moment ago, its timer is still due to hide it, and would make the
    // freshly packed box vanish.
    m_EndOfFlaps.Stop();
    m_IsOpeningBox = false;
    m_BoxedObject = obj;
    GetObject().MatchPose(obj.GetObject());
    GetObject().SetActive(true);
    obj.GetObject().SetActive(false);
    // Has to come after m_BoxedObject is set, as the picture on the tags is chosen by the type of
    // the piece.
    SpawnPriceTag();

    ShowFlapsMoving(false);
    m_ItemCompartment->SetPriceTagVisibility(!holdBox);
    m_EndOfFlaps = CallAfter(kToggleTime, [this] {
        ShowAtRest(false);
        m_ItemCompartment->SetPriceTagVisibility(true);
    });
    if (!holdBox)
        return;
    // StartHoldBox turns away a box that is marked as held.
    m_IsBeingHold = false; // one that was opened is still in the hands
    OnMouseButtonUp();
}

void InteractablePackagingBox_Shelf::SpawnPriceTag()
{
    if (m_Shelf_WorldUIGrp)
        return;
    m_Shelf_WorldUIGrp = PriceTagUISpawner::SpawnShelfWorldUIGrp(GetObject());
    PriceTagUISpawner::LabelTags(PriceTagStyle::PackageBox, *m_Shelf_WorldUIGrp, *m_ItemCompartment);
    for (const Ref<InteractablePriceTag>& tag : m_ItemCompartment->m_InteractablePriceTagList)
        tag->m_PriceTagUI->SetObjectImage(GetBoxedObjectType());
}

void InteractablePackagingBox_Shelf::OnPressOpenBox()
{
    if (std::exchange(m_IsOpeningBox, true))
        return;
    // Comes after m_IsOpeningBox is set, because HasWorkEveryFrame answers by it; OnFrame then
    // does the sinking.
    Wake();
    m_EndOfFlaps.Stop();
    m_EndOfFlaps = CallAfter(kToggleTime, [this] {
        m_IsOpeningBox = false;
        GetObject().SetActive(false);
    });
    if (!m_BoxedObject)
        return;

    ShowFlapsMoving(true);
    m_ItemCompartment->SetPriceTagVisibility(false);
    SoundManager::PlayAudio("SFX_BoxOpen", kFlapVolume);

    InteractionPlayerController::Instance()->OnExitHoldBoxMode();
    InteractionPlayerController::SetCurrentInteractableObject(m_BoxedObject);
    m_BoxedObject->GetObject().SetPosition(GetObject().Position());
    m_BoxedObject->GetObject().SetActive(true);
    m_BoxedObject->StartMoveObject();
}

} // namespace foil
