/*
 * Runs a bench where the player bundles cards into bulk boxes, and which also stores such boxes.
 * Clicking it locks the player in place and opens the workbench screen; escape undoes that. While
 * a bundle is made, a box and a row of flying cards are shown, and on completion a real item is
 * spawned into the player's hands. Separately, stored items come in from a carried box or a save,
 * each taking the slot numbered by the current item count.
 */
#include "shopfloor/workbench/InteractableWorkbench.h"

#include "cards/ui/CardUI.h"
#include "cards/workbench/WorkbenchUIScreen.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/Card3dUISpawner.h"
#include "cards/world/InteractableCard3d.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Models.h"
#include "framework/sound/SoundManager.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/save/PlacedObjectSaveData.h"
#include "shopfloor/shelves/ShelfCompartment.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{

namespace
{

constexpr float kLookSpeed = 3;
constexpr float kCardInterval = 0.1f;

} // namespace

void InteractableWorkbench::OnCreate()
{
    ShelfManager::Instance()->InitWorkbench(*this);
    m_JankBoxAnim->GetObject().SetActive(false);
    PrepareCardFaces();
    HidePackingScene();
}

// Each flying card wears a face from the pool for as long as the bench stands.
void InteractableWorkbench::PrepareCardFaces()
{
    // Cards and flight animations are paired by index, so only as many are prepared as both lists
    // have.
    for (int i = 0; i < Count(m_CardEnterBoxAnimList) && i < Count(m_InteractableCard3dList); ++i)
    {
        const Ref<Card3dUIGroup> face = Card3dUISpawner::GetCardUI();
        // Cards left without a face here are passed over later, as each use checks for one.
        if (!face)
            return;
        InteractableCard3d& card = *m_InteractableCard3dList[i];
        face->GetObject().SetPose(card.GetObject().Position(), card.GetObject().Rotation());
        face->SetCardCountTextVisibility(false);
        card.SetCardUIFollow(face);
        face->GetObject().SetActive(false);
        m_CardEnterBoxAnimList[i]->GetObject().SetActive(false);
    }
}

void InteractableWorkbench::OnDestroyed()
{
    ShelfManager::Instance()->RemoveWorkbench(*this);
    // The list is emptied before the loop, which runs over its own copy and so is not disturbed if
    // disabling an item changes the bench's list.
    for (const Ref<Item>& item : std::exchange(m_StoredItemList, {}))
        item->DisableItem();
    // The faces go back to the pool rather than with the bench.
    for (const Ref<InteractableCard3d>& card : m_InteractableCard3dList)
        if (const Ref<Card3dUIGroup> face = card->GetCardUI())
        {
            // The link is cut first, so that this card no longer holds a face that the pool may
            // hand to another.
            card->SetCardUIFollow({});
            face->DisableCard();
        }
    InteractableObject::OnDestroyed();
}

void InteractableWorkbench::OnMouseButtonUp()
{
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.OnEnterWorkbenchMode();
    OnRaycastEnded();
    InteractionPlayerController::SetPlayerPos(m_LockPlayerPos->Position());
    player.EnterUIMode();
    player.ForceLookAt(*m_PlayerLookRot, kLookSpeed);
    // Active only while the player stands here; OnPressEsc switches it off again.
    m_NavMeshCutWhenManned->SetActive(true);
    WorkbenchUIScreen::OpenScreen(*this);
}

void InteractableWorkbench::OnRightMouseButtonUp()
{
    Log::Info("OnRightMouseButtonUp");
}

void InteractableWorkbench::OnPressEsc()
{
    InteractionPlayerController::Instance()->OnExitWorkbenchMode();
    m_NavMeshCutWhenManned->SetActive(false);
    HidePackingScene();
}

void InteractableWorkbench::HidePackingScene()
{
    // The sequence must stop before anything is hidden, or it would go on to show the remaining
    // cards. Faces are hidden separately from the flights because they come from the pool and are
    // objects of their own.
    m_CardSequence.Stop();
    m_JankBoxAnim->GetObject().SetActive(false);
    for (const Ref<InteractableCard3d>& card : m_InteractableCard3dList)
        if (const Ref<Card3dUIGroup> face = card->GetCardUI())
            face->GetObject().SetActive(false);
    for (const Ref<ClipPlayer>& card : m_CardEnterBoxAnimList)
        card->GetObject().SetActive(false);
}

void InteractableWorkbench::PlayBundlingCardBoxSequence(const std::vector<CardData>& cards,
                                                        ECardExpansionType expansion)
{
    // Clears away an earlier run, so that a new one starts with no card in view and no second
    // sequence beside it.
    HidePackingScene();
    const ItemMeshData& look = InventoryBase::GetItemMeshData(GetBulkBoxItemType(expansion));
    m_JankBoxSkinMesh->SetMesh(LoadMesh(look.mesh));
    m_JankBoxSkinMesh->SetMaterial(LoadMaterial(look.material));
    m_JankBoxAnim->GetObject().SetActive(true);
    // Faces are filled in while still hidden; the sequence shows each one along with its flight.
    // Cards beyond the available faces are not drawn.
    for (int i = 0; i < Count(cards) && i < Count(m_InteractableCard3dList); ++i)
        if (const Ref<Card3dUIGroup> face = m_InteractableCard3dList[i]->GetCardUI())
        {
            face->m_CardUI->SetCardUI(cards[i]);
            face->ShowBackOf(expansion);
        }
    // The count is capped by the animations: with 8 cards and 5 animations, 5 fly, the last of
    // them starting after about half a second.
    m_CardSequence = Run(PlayCardEnterAnims(std::min(Count(cards), Count(m_CardEnterBoxAnimList))));
}

// One card after another, each restarting its flight as it is shown.
Sequence InteractableWorkbench::PlayCardEnterAnims(int cardCount)
{
    for (int i = 0; i < cardCount; ++i)
    {
        co_await Seconds(kCardInterval);
        Object& flight = m_CardEnterBoxAnimList[i]->GetObject();
        flight.SetActive(false);
        flight.SetActive(true);
        // There may be more animations than cards, in which case the extra flights run without a
        // face.
        if (IsIndexOf(m_InteractableCard3dList, i))
            if (const Ref<Card3dUIGroup> face = m_InteractableCard3dList[i]->GetCardUI())
                face->GetObject().SetActive(true);
    }
}

void InteractableWorkbench::OnTaskCompleted(ECardExpansionType expansion)
{
    // The box of the animation gives way to a real item, which appears at the spawn point and goes
    // to the front of what the player holds.
    m_JankBoxAnim->GetObject().SetActive(false);
    Item& bulkBox = ItemSpawnManager::SpawnItemAt(GetBulkBoxItemType(expansion), *m_SpawnItemPos, *m_SpawnItemPos);
    InteractionPlayerController::Instance()->AddHoldItemToFront(bulkBox);
}

EItemType InteractableWorkbench::GetBulkBoxItemType(ECardExpansionType expansion)
{
    // Every expansion other than Destiny gets the base box. A new kind of box must be added here
    // and in IsValidItemType, or the bench will not store it.
    return expansion == ECardExpansionType::Destiny ? EItemType::BulkBox_BrinzoltDestiny
                                                    : EItemType::BulkBox_BrinzoltBase;
}

bool InteractableWorkbench::IsValidItemType(EItemType itemType)
{
    return itemType == EItemType::BulkBox_BrinzoltBase || itemType == EItemType::BulkBox_BrinzoltDestiny;
}

void InteractableWorkbench::AddItem(Item& item, bool addToFront)
{
    // The slot is chosen before the item joins the list: with two items stored, the third goes to
    // slot 2, whether it is listed first or last. A full bench makes at() throw, so callers check
    // HasEnoughSlot first.
    Object& slot = *m_PosList.at(GetItemCount());
    m_StoredItemList.emplace(addToFront ? m_StoredItemList.begin() : m_StoredItemList.end(), item);
    item.LerpToTransform(slot, slot, true);
}

Ref<Item> InteractableWorkbench::TakeItemToHand(bool getLastItem)
{
    // With nothing to take, the empty reference is passed on to the caller.
    const Ref<Item> item = getLastItem ? GetLastItem() : GetFirstItem();
    if (item)
        RemoveItem(*item);
    return item;
}

void InteractableWorkbench::DispenseItemFromBox(Ref<InteractablePackagingBox_Item> itemBox, bool isPlayer)
{
    if (!itemBox)
        return;
    // Only the player is told why nothing happened; for anyone else a refusal is silent.
    const auto refuse = [isPlayer](ENotEnoughResourceText reason) {
        if (isPlayer)
            NotEnoughResourceTextPopup::ShowText(reason);
    };
    ShelfCompartment& inside = *itemBox->m_ItemCompartment;
    if (!IsValidItemType(inside.GetItemType()))
        return refuse(ENotEnoughResourceText::CanOnlyPutBulkBox);
    if (inside.GetItemCount() == 0)
        return refuse(ENotEnoughResourceText::BoxNoItem);
    // All checks come before the item is taken, so a refusal leaves the box as it was.
    if (!HasEnoughSlot())
        return refuse(ENotEnoughResourceText::AutoCleanserNoSlot);

    // The count check above guarantees that there is an item to dereference.
    AddItem(*inside.TakeItemToHand(false), true);
    if (isPlayer)
        SoundManager::GenericPop();
}

void InteractableWorkbench::SaveData(WorkbenchSaveData& record) const
{
    for (const Ref<Item>& item : m_StoredItemList)
        record.itemTypeList.push_back(item->GetItemType());
}

void InteractableWorkbench::LoadData(const WorkbenchSaveData& record)
{
    for (const EItemType itemType : record.itemTypeList)
    {
        // Kinds that the bench does not take and items beyond its slots are skipped, so a record
        // that does not fit still loads as far as it can.
        if (!IsValidItemType(itemType) || !HasEnoughSlot())
            continue;
        // Read before AddItem raises the count, so both choose the same slot.
        Object& slot = *m_PosList[GetItemCount()];
        Item& item = ItemSpawnManager::SpawnItemAt(itemType, slot, slot);
        AddItem(item, true);
        // The item was spawned in its slot already, so the move that AddItem starts is not needed.
        item.StopLerp();
    }
}

} // namespace foil
