/*
 * Runs a box of goods: it is filled once, opened and shut, and then either trades items one by one
 * with a shelf or goes into a rack bay as a whole. DispenseItem picks between the two by the kind
 * of compartment aimed at. The steps that move something first go through their refusals and
 * return a reason, or an empty Refusal once the move is done, and the caller turns that into a
 * message or a sound. m_BoxStoredCompartment ties the box to its bay, and the lid, the bay and the
 * count together decide whether the label shows.
 */
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"

#include "economy/restock/RestockManager.h"
#include "framework/sound/SoundManager.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/save/PlacedObjectSaveData.h"
#include "shopfloor/shelves/WarehouseShelf.h"
#include "shopfloor/tags/PriceTagUISpawner.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

void InteractablePackagingBox_Item::OnCreate()
{
    InteractablePackagingBox::OnCreate();
    RestockManager::InitItemPackageBox(*this);
}

void InteractablePackagingBox_Item::OnDestroyed()
{
    // The bay has to let go of the box while it still exists, or it would keep counting a box that
    // is gone.
    LeaveBay();
    RestockManager::RemoveItemPackageBox(*this);
    m_ItemCompartment->DisableAllItem();
    InteractablePackagingBox::OnDestroyed();
}

void InteractablePackagingBox_Item::FillBoxWithItem(EItemType itemType, int amount)
{
    m_Shelf_WorldUIGrp = PriceTagUISpawner::SpawnShelfWorldUIGrp(GetObject());
    PriceTagUISpawner::LabelTags(PriceTagStyle::ItemBox, *m_Shelf_WorldUIGrp, *m_ItemCompartment);
    m_ItemType = itemType;
    // A new box is shut, so its goods are hidden until SetOpenCloseBox switches the compartment
    // on.
    m_ItemCompartment->GetObject().SetActive(false);
    m_ItemCompartment->SpawnItem(itemType, amount, false);
    RefreshTagVisibility();
}

// The label lies across the flaps, so it shows only on a box that is shut, has something in it and is not on a rack.
void InteractablePackagingBox_Item::RefreshTagVisibility() const
{
    // Nothing watches these four conditions, so this has to be called again after a change to one
    // of them that could bring the label back or hide it.
    m_ItemCompartment->SetPriceTagVisibility(!m_IsBoxOpened && !m_Toggle.IsRunning() && !IsStored() &&
                                             m_ItemCompartment->GetItemCount() > 0);
}

void InteractablePackagingBox_Item::StartHoldBox(bool isPlayer, Object& holdItemPos)
{
    // The base makes the same test but cannot report it. Without this one, a refused lift would
    // still take the box out of its bay and count as a pickup for the tutorial.
    if (m_IsBeingHold)
        return;
    InteractablePackagingBox::StartHoldBox(isPlayer, holdItemPos);
    LeaveBay();
    RefreshTagVisibility();
    if (!isPlayer)
        return;
    UpdateOpenCloseToolTip();
    TutorialManager::AddTaskValue(ETutorialTaskCondition::PickupBox, 1);
}

void InteractablePackagingBox_Item::LeaveBay()
{
    // The field is cleared before RemoveBox runs, so the box no longer counts as stored during
    // that call, and leaving twice does nothing.
    if (const Ref<ShelfCompartment> bay = std::exchange(m_BoxStoredCompartment, nullptr))
        bay->RemoveBox(*this);
}

void InteractablePackagingBox_Item::UpdateOpenCloseToolTip() const
{
    // Either hint may be showing, so both go before the fitting one is added.
    InteractionPlayerController::RemoveToolTip(EGameAction::OpenBox);
    InteractionPlayerController::RemoveToolTip(EGameAction::CloseBox);
    InteractionPlayerController::AddToolTip(m_IsBoxOpened ? EGameAction::CloseBox : EGameAction::OpenBox);
}

void InteractablePackagingBox_Item::SetOpenCloseBox(bool isOpen, bool isPlayer)
{
    // A press during the 0.85 seconds of a toggle is dropped, not queued.
    if (m_Toggle.IsRunning())
        return;
    m_IsBoxOpened = isOpen;
    // The handle has to be set before RefreshTagVisibility below, which hides the label for as
    // long as the toggle runs.
    m_Toggle = RunToTheEnd(DelayEndToggle()); // even on a rack that is boxed up meanwhile
    ShowFlapsMoving(isOpen);
    RefreshTagVisibility();
    // When opening, the goods must be there as soon as the flaps part. When closing, they stay
    // until DelayEndToggle hides them behind the shut flaps.
    if (isOpen)
        m_ItemCompartment->GetObject().SetActive(true);
    if (!isPlayer)
        return;
    SoundManager::PlayAudio(isOpen ? "SFX_BoxOpen" : "SFX_BoxClose", kFlapVolume);
    UpdateOpenCloseToolTip();
}

Sequence InteractablePackagingBox_Item::DelayEndToggle()
{
    co_await Seconds(kToggleTime);
    // This sequence is still on its last steps here. Were the handle not cleared first, the
    // refresh below would take the toggle for running and keep the label of a shut box hidden.
    m_Toggle = {};
    m_ItemCompartment->GetObject().SetActive(m_IsBoxOpened);
    ShowAtRest(m_IsBoxOpened);
    RefreshTagVisibility();
}

void InteractablePackagingBox_Item::DispenseItem(bool isPlayer, Ref<ShelfCompartment> target)
{
    // A bay takes the box open or shut, but items come only out of an open one. These cases pass
    // without a message, as does a press while the box is still flying to the hand.
    if (m_IsLerpingToPos || !target || (!target->m_CanPutBox && !m_IsBoxOpened))
        return;
    const Refusal refusal = target->m_CanPutBox ? StoreIn(isPlayer, *target) : HandOutTo(isPlayer, *target);
    if (isPlayer && refusal)
        NotEnoughResourceTextPopup::ShowText(*refusal);
    else if (isPlayer)
        SoundManager::GenericPop();
}

InteractablePackagingBox_Item::Refusal InteractablePackagingBox_Item::StoreIn(bool isPlayer, ShelfCompartment& bay)
{
    // The order of the tests decides which reason is given: a small box aimed at a full bay for
    // big ones is told that there is no slot, not that the sizes differ.
    if (m_ItemCompartment->GetItemCount() == 0)
        return ENotEnoughResourceText::CannotStoreEmptyBox;
    const bool isBayForBigBoxes = bay.CheckBoxType(m_IsBigBox);
    if (!bay.HasEnoughSlot())
        return ENotEnoughResourceText::ShelfNoSlot;
    if (isBayForBigBoxes != m_IsBigBox)
        return ENotEnoughResourceText::CannotMixDifferentBoxSizes;
    if (!bay.CheckBoxItemType(m_ItemCompartment->GetItemType()))
        return ENotEnoughResourceText::ShelfWrongItemType;

    if (m_IsBoxOpened)
    {
        // SetOpenCloseBox ignores calls during a toggle, so a box opened a moment ago would go
        // onto the rack open if the toggle were not stopped first.
        m_Toggle.Stop();
        SetOpenCloseBox(false, isPlayer);
    }
    // A box moved from one bay to another must leave the first before the field is overwritten, or
    // that bay would never be told.
    LeaveBay();
    SetPhysicsEnabled(false);
    // The slot is looked up before AddBox, since the box itself fills that slot from then on.
    // Items are handled in the same order below.
    LerpToTransform(bay.GetEmptySlotTransform(), bay.GetEmptySlotParent());
    bay.AddBox(*this);
    m_BoxStoredCompartment = bay;
    // DropBox is not used here, as it would turn the physics on again and undo the new parent. So
    // the parts of it that still apply, the flag, the culling and the player's mode, are repeated.
    m_IsBeingHold = false;
    m_ItemCompartment->SetIgnoreCull(false);
    RefreshTagVisibility();
    if (isPlayer)
        InteractionPlayerController::Instance()->OnExitHoldBoxMode();
    return {};
}

void InteractablePackagingBox_Item::OnFinishLerp()
{
    // This is also reached when the box arrives in a hand, where it has no bay. The bay is
    // arranged only now, so that it does not pull at a box still on its way.
    if (IsStored())
        m_BoxStoredCompartment->ArrangeBoxItemBasedOnItemCount();
}

InteractablePackagingBox_Item::Refusal InteractablePackagingBox_Item::HandOutTo(bool isPlayer, ShelfCompartment& target)
{
    if (!target.m_CanPutItem)
        return ENotEnoughResourceText::CanOnlyStoreBoxOnThisShelf;
    if (m_ItemCompartment->GetItemCount() == 0)
    {
        // Only a player under guidance is pointed to the bin; a worker with an empty box just gets
        // the refusal.
        if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding(); tutorial && isPlayer)
            tutorial->TrashBox();
        return ENotEnoughResourceText::BoxNoItem;
    }
    const EItemType targetType = target.CheckItemType(m_ItemType);
    if (!target.HasEnoughSlot())
        return ENotEnoughResourceText::ShelfNoSlot;
    // The shelf answers with the type it goes by. If that is another than the box's own, the goods
    // do not belong there.
    if (targetType != m_ItemType)
        return ENotEnoughResourceText::ShelfWrongItemType;

    // Nothing may fail from here on: the item has left the box and must end up on the shelf.
    // Handing out passes false to both calls; TakeBackFrom passes true to both and uses the last
    // empty slot, so change such a pair together.
    Item& item = *m_ItemCompartment->TakeItemToHand(false);
    item.LerpToTransform(target.GetEmptySlotTransform(), target.GetEmptySlotParent());
    target.AddItem(item, false);
    if (isPlayer)
        TutorialManager::AddTaskValue(ETutorialTaskCondition::PutItemOnShelf, 1);
    return {};
}

void InteractablePackagingBox_Item::RemoveItemFromShelf(bool isPlayer, Ref<ShelfCompartment> target)
{
    constexpr float kTakePitch = 0.9f;
    if (!m_IsBoxOpened || !target || !target->m_CanPutItem)
        return;
    if (const Refusal refusal = TakeBackFrom(*target))
        NotEnoughResourceTextPopup::ShowText(*refusal);
    else if (isPlayer)
        SoundManager::GenericPop(1, kTakePitch);
    RefreshTagVisibility();
}

InteractablePackagingBox_Item::Refusal InteractablePackagingBox_Item::TakeBackFrom(ShelfCompartment& target)
{
    // This has to come first, because the box may take on the shelf's type below, and an empty
    // shelf has no goods to back that type up.
    if (target.GetItemCount() == 0)
        return ENotEnoughResourceText::ShelfNoItem;
    ShelfCompartment& inside = *m_ItemCompartment;
    // The box adopts the type its compartment answers with. If that is not the shelf's type, the
    // box is already taken by other goods and refuses.
    m_ItemType = inside.CheckItemType(target.GetItemType());
    if (m_ItemType != target.GetItemType())
        return ENotEnoughResourceText::BoxWrongItemType;
    if (!inside.HasEnoughSlot())
        return ENotEnoughResourceText::BoxNoSlot;

    Item& item = *target.TakeItemToHand(true);
    item.LerpToTransform(inside.GetLastEmptySlotTransform(), inside.GetEmptySlotParent());
    inside.AddItem(item, true);
    return {};
}

void InteractablePackagingBox_Item::SaveData(PackageBoxItemaveData& record) const
{
    record.itemTypeAmount = {m_ItemCompartment->GetItemType(), m_ItemCompartment->GetItemCount()};
    record.isBigBox = m_IsBigBox;
    record.pos.SetData(GetObject().Position());
    record.rot.SetData(GetObject().Rotation());
    record.isStored = IsStored();
    // Position and rotation are written for a stored box too, but the two indices below only for a
    // stored one. A reader must look at isStored before using them.
    if (!record.isStored)
        return;
    // A rack index and a bay index together name the place, so the bay has to belong to a
    // warehouse shelf.
    record.storedWarehouseShelfIndex = m_BoxStoredCompartment->GetWarehouseShelf()->GetIndex();
    record.storageCompartmentIndex = m_BoxStoredCompartment->GetIndex();
}

} // namespace foil
