/*
 * Moves goods between the player's hand and what the camera aims at: a shelf, a delivery box, a
 * cleanser, a workbench or a bin. RunHoldItemMode refreshes the targets, the Evaluate methods
 * choose among them in a fixed order, and a Put or Take method checks the rules before an item
 * moves. An index in m_HoldItemList is also the index of the item's place in
 * m_HoldCardPackPosList, and index 0 is the item used next. RecordHand keeps the saved hand in
 * step with the list.
 */
#include "shopfloor/player/InteractionPlayerController.h"

#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/Layers.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/cleanser/InteractableAutoCleanser.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/player/Aiming.h"
#include "shopfloor/shelves/ShelfCompartment.h"
#include "shopfloor/workbench/InteractableWorkbench.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"
#include "ui/tutorial/TutorialManager.h"

// Goods in the hands: taking them, putting them down and keeping the saved hand in step.
namespace foil
{

namespace
{

using Firing = InteractButton::Firing;
using Reason = ENotEnoughResourceText;

constexpr LayerMask kHoldItemLayers{layers::kShopModel, layers::kItemCompartment, layers::kPhysics, layers::kObstacles};
constexpr float kPackVolume = 1; // the hand holds several of these, and one of anything else
constexpr float kTakePitch = 0.9f;
constexpr float kDisposeVolume = 0.5f;

void Refuse(Reason reason)
{
    NotEnoughResourceTextPopup::ShowText(reason);
}

} // namespace

void InteractionPlayerController::RunHoldItemMode()
{
    // The packs of an opening card box are already in the list but still wait for their delayed
    // move to the hand. One put on a shelf now would be pulled back by that move.
    if (m_IsOpeningCardBox)
        return;
    AimAtCarryTargets(CastRay(kHoldItemLayers, m_RayDistance));

    if (InputManager::GetKeyUpAction(EGameAction::InitiateOpenPack))
    {
        m_RightButton.IgnorePress();
        m_LeftButton.ResetTimer();
        return IsHoldingSpray() ? ReadySpray() : EvaluateOpenCardPack();
    }
    if (const Firing left = m_LeftButton.Fire(m_MouseHoldAutoFireRate); left != Firing::None)
    {
        EvaluatePutItemOnShelf();
        // The bin reacts to a release and not to repeats, so holding the button does not empty the
        // whole hand into it. The hand is looked at again because the call above may have put down
        // the last item.
        if (left == Firing::Release && m_CurrentTrashBin && !m_HoldItemList.empty())
            TrashFrontItem();
    }
    else if (m_RightButton.Fire(m_MouseHoldAutoFireRate) != Firing::None)
        EvaluateTakeItemFromShelf();
}

EItemType InteractionPlayerController::FrontItemType() const
{
    return m_HoldItemList.empty() ? EItemType::None : m_HoldItemList.front()->GetItemType();
}

// Targets are tried in order: cleanser, workbench, storage, box, shelf. With an empty hand the
// first two are passed over, yet a closed box still opens.
void InteractionPlayerController::EvaluatePutItemOnShelf()
{
    if (m_CurrentAutoCleanser && !m_HoldItemList.empty())
        return PutItemInCleanser();
    if (m_CurrentWorkbench && !m_HoldItemList.empty())
        return PutItemOnWorkbench();
    // A storage compartment takes no loose goods here, and a press that opens a closed box is used
    // up by that; the item goes in with a later one.
    if (m_CurrentStorageCompartment || OpenAimedBoxIfClosed())
        return;

    const Ref<InteractablePackagingBox_Item> box = m_CurrentRaycastedPackageBoxItem;
    const Ref<ShelfCompartment> compartment = box ? box->m_ItemCompartment : m_CurrentItemCompartment;
    if (!compartment)
        return;
    if (!compartment->m_CanPutItem)
        return Refuse(Reason::CanOnlyStoreBoxOnThisShelf);
    if (m_HoldItemList.empty())
        return Refuse(Reason::NoItemOnHand);
    return box ? PutItemInBox() : PutItemInCompartment();
}

void InteractionPlayerController::PutItemInCleanser()
{
    InteractableAutoCleanser& cleanser = *m_CurrentAutoCleanser;
    Item& item = *m_HoldItemList.front();
    if (item.GetItemType() != EItemType::Deodorant)
        return Refuse(Reason::AutoCleanserOnlyAllowCleanser);
    if (!cleanser.HasEnoughSlot())
        return Refuse(Reason::AutoCleanserNoSlot);
    SoundManager::GenericPop();
    cleanser.AddItem(item, true);
    RemoveHoldItem(item);
}

void InteractionPlayerController::PutItemOnWorkbench()
{
    InteractableWorkbench& bench = *m_CurrentWorkbench;
    Item& item = *m_HoldItemList.front();
    if (!InteractableWorkbench::IsValidItemType(item.GetItemType()))
        return Refuse(Reason::CanOnlyPutBulkBox);
    if (!bench.HasEnoughSlot())
        return Refuse(Reason::AutoCleanserNoSlot); // the same words as for a full cleanser
    SoundManager::GenericPop();
    bench.AddItem(item, true);
    RemoveHoldItem(item);
}

void InteractionPlayerController::PutItemInCompartment()
{
    ShelfCompartment& compartment = *m_CurrentItemCompartment;
    Item& item = *m_HoldItemList.front();
    const EItemType kind = compartment.CheckItemType(item.GetItemType());
    if (!compartment.HasEnoughSlot())
        return Refuse(Reason::ShelfNoSlot);
    if (kind != item.GetItemType())
        return Refuse(Reason::ShelfWrongItemType);

    // The slot is looked up before AddItem, which fills it.
    item.LerpToTransform(compartment.GetEmptySlotTransform(), compartment.GetEmptySlotParent());
    compartment.AddItem(item, false);
    RemoveHoldItem(item);
    SoundManager::GenericPop();
    TutorialManager::AddTaskValue(ETutorialTaskCondition::PutItemOnShelf, 1);
}

void InteractionPlayerController::PutItemInBox()
{
    ShelfCompartment& compartment = *m_CurrentRaycastedPackageBoxItem->m_ItemCompartment;
    Item& item = *m_HoldItemList.front();
    const EItemType kind = compartment.CheckItemType(item.GetItemType());
    m_CurrentRaycastedPackageBoxItem->SetItemType(kind);
    if (!compartment.HasEnoughSlot())
        return Refuse(Reason::BoxNoSlot);
    if (kind != item.GetItemType())
        return Refuse(Reason::BoxWrongItemType);

    // A box pairs the last empty slot with true, where a shelf pairs GetEmptySlotTransform with
    // false. The slot and the flag belong together and must be changed together.
    item.LerpToTransform(compartment.GetLastEmptySlotTransform(), compartment.GetEmptySlotParent());
    compartment.AddItem(item, true);
    compartment.SetPriceTagVisibility(false);
    RemoveHoldItem(item);
    SoundManager::GenericPop();
}

// True means that the press was spent on opening the box. No box and an open box both give false,
// so the callers carry on.
bool InteractionPlayerController::OpenAimedBoxIfClosed()
{
    if (!m_CurrentRaycastedPackageBoxItem || m_CurrentRaycastedPackageBoxItem->IsBoxOpened())
        return false;
    m_CurrentRaycastedPackageBoxItem->OnPressOpenBox();
    RemoveToolTip(EGameAction::CloseBox); // only a held box can be closed
    return true;
}

void InteractionPlayerController::EvaluateTakeItemFromShelf()
{
    // Cans never come back out of a cleanser.
    if (m_CurrentAutoCleanser && m_CurrentAutoCleanser->GetItemCount() > 0)
        return;
    if (m_CurrentWorkbench && m_CurrentWorkbench->GetItemCount() > 0)
        return TakeItemFromWorkbench();
    if (m_CurrentStorageCompartment)
        return;

    const Ref<InteractablePackagingBox_Item> box = m_CurrentRaycastedPackageBoxItem;
    // An empty box is passed over in favour of a shelf. A closed one opens on one press and gives
    // up its first item on a later one.
    if (box && box->m_ItemCompartment->GetItemCount() > 0)
    {
        if (!OpenAimedBoxIfClosed())
            TakeItemFrom(*box->m_ItemCompartment, false);
        return;
    }
    if (!m_CurrentItemCompartment || !m_CurrentItemCompartment->m_CanPutItem)
        return;
    if (m_CurrentItemCompartment->GetItemCount() <= 0)
        return Refuse(Reason::ShelfNoItem);
    TakeItemFrom(*m_CurrentItemCompartment, true);
}

void InteractionPlayerController::TakeItemFromWorkbench()
{
    if (!m_HoldItemList.empty())
        return Refuse(Reason::HandFull);
    AppendToHand(*m_CurrentWorkbench->TakeItemToHand(false), false);
    SoundManager::GenericPop(1, kTakePitch);
}

void InteractionPlayerController::TakeItemFrom(ShelfCompartment& compartment, bool takesLast)
{
    // Looks at the same end that TakeItemToHand will take from, so a refusal has nothing to undo.
    // The callers have checked that the compartment is not empty.
    if (!HasRoomInHandFor(takesLast ? *compartment.GetLastItem() : *compartment.GetFirstItem()))
        return Refuse(Reason::HandFull);
    AppendToHand(*compartment.TakeItemToHand(takesLast), false);
    SoundManager::GenericPop(1, kTakePitch);
}

// Three packs of volume 1 leave room for a fourth, as 3 < 8 and both volumes are 1; eight packs
// leave none. An item of another volume needs an empty hand and then shuts out everything else,
// which is why looking at the front item is enough.
bool InteractionPlayerController::HasRoomInHandFor(const Item& candidate) const
{
    return m_HoldItemList.empty() || (GetHoldItemCount() < kHandPlaces && candidate.GetItemVolume() == kPackVolume &&
                                      m_HoldItemList.front()->GetItemVolume() == kPackVolume);
}

void InteractionPlayerController::AppendToHand(Item& item, bool ignoreUpForce)
{
    // Read before push_back, while the size is still the new item's index: with two items held it
    // is place 2, the third. Room is not checked here, so the caller must have seen to it.
    Object& place = *m_HoldCardPackPosList.at(m_HoldItemList.size());
    m_HoldItemList.push_back(item);
    RecordHand();
    item.SmoothLerpToTransform(place, place, ignoreUpForce);
    EnterHoldItemMode();
}

void InteractionPlayerController::AddHoldItemToFront(Item& currentItem)
{
    m_HoldItemList.insert(m_HoldItemList.begin(), currentItem);
    RecordHand();
    EnterHoldItemMode();
    ArrangeHand();
}

void InteractionPlayerController::RemoveHoldItem(Item& currentItem)
{
    std::erase(m_HoldItemList, &currentItem);
    RecordHand();
    if (!m_HoldItemList.empty())
        return ArrangeHand();
    // An emptied hand falls back to the empty-handed mode. The presses are ignored so that the
    // click which put the last item down is not taken up there as well.
    m_IsHoldItemMode = false;
    DropTargets();
    SetCurrentGameState(EGameState::DefaultState);
    IgnoreBothPresses();
}

void InteractionPlayerController::TrashFrontItem()
{
    Item& item = *m_HoldItemList.front();
    RemoveHoldItem(item);
    item.DisableItem();
    SoundManager::PlayAudio("SFX_Dispose", kDisposeVolume);
}

void InteractionPlayerController::SetAllHoldItemVisibility(bool isVisible)
{
    if (const auto player = Existing())
        for (const Ref<Item>& item : player->m_HoldItemList)
            item->GetObject().SetActive(isVisible);
}

void InteractionPlayerController::EnterHoldItemMode()
{
    m_IsHoldItemMode = true;
    SetCurrentGameState(EGameState::HoldingItemState);
}

// Closes gaps: when the front of three items leaves, those at 1 and 2 move to places 0 and 1.
void InteractionPlayerController::ArrangeHand()
{
    for (int i = 0; i < GetHoldItemCount(); ++i)
        m_HoldItemList[i]->SmoothLerpToTransform(*m_HoldCardPackPosList.at(i), *m_HoldCardPackPosList.at(i), true);
}

// A readied can is saved last, where it goes when it is put away.
void InteractionPlayerController::RecordHand() const
{
    std::vector<EItemType>& saved = CPlayerData::Data().m_HoldItemTypeList;
    saved.clear();
    for (const Ref<Item>& item : m_HoldItemList)
        saved.push_back(item->GetItemType());
    if (m_CurrentHoldSprayItem)
        saved.push_back(m_CurrentHoldSprayItem->GetItemType());
}

void InteractionPlayerController::RestoreHand()
{
    // Loops over a copy, because AppendToHand calls RecordHand, which clears and refills the very
    // list being read.
    for (const EItemType kind : std::vector(CPlayerData::Data().m_HoldItemTypeList))
    {
        Object& place = *m_HoldCardPackPosList.at(m_HoldItemList.size());
        AppendToHand(ItemSpawnManager::SpawnItemAt(kind, place, place), false);
    }
}

} // namespace foil
