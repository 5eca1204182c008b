#include "shopfloor/workbench/InteractableWorkbench.h"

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
    HidePackingScene();
}

void InteractableWorkbench::OnDestroyed()
{
    ShelfManager::Instance()->RemoveWorkbench(*this);
    for (const Ref<Item>& item : std::exchange(m_StoredItemList, {}))
        item->DisableItem();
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
    m_NavMeshCutWhenManned->SetActive(true);
    OnPressEsc(); // TODO(cards): open the bulk-box screen for this bench instead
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
    m_CardSequence.Stop();
    m_JankBoxAnim->GetObject().SetActive(false);
    for (const Ref<ClipPlayer>& card : m_CardEnterBoxAnimList)
        card->GetObject().SetActive(false);
}

void InteractableWorkbench::PlayBundlingCardBoxSequence(const std::vector<CardData>& /*cards*/,
                                                        ECardExpansionType expansion)
{
    HidePackingScene();
    const ItemMeshData& look = InventoryBase::GetItemMeshData(GetBulkBoxItemType(expansion));
    m_JankBoxSkinMesh->SetMesh(LoadMesh(look.mesh));
    m_JankBoxSkinMesh->SetMaterial(LoadMaterial(look.material));
    m_JankBoxAnim->GetObject().SetActive(true);
    // TODO(cards): SetCardUI of each card on the face of its slot
    m_CardSequence = Run(PlayCardEnterAnims());
}

Sequence InteractableWorkbench::PlayCardEnterAnims()
{
    for (const Ref<ClipPlayer>& card : m_CardEnterBoxAnimList)
    {
        co_await Seconds(kCardInterval);
        card->GetObject().SetActive(true);
    }
}

void InteractableWorkbench::OnTaskCompleted(ECardExpansionType expansion)
{
    m_JankBoxAnim->GetObject().SetActive(false);
    Item& bulkBox = ItemSpawnManager::SpawnItemAt(GetBulkBoxItemType(expansion), *m_SpawnItemPos, *m_SpawnItemPos);
    InteractionPlayerController::Instance()->AddHoldItemToFront(bulkBox);
}

EItemType InteractableWorkbench::GetBulkBoxItemType(ECardExpansionType expansion)
{
    return expansion == ECardExpansionType::Destiny ? EItemType::BulkBox_BrinzoltDestiny
                                                    : EItemType::BulkBox_BrinzoltBase;
}

bool InteractableWorkbench::IsValidItemType(EItemType itemType)
{
    return itemType == EItemType::BulkBox_BrinzoltBase || itemType == EItemType::BulkBox_BrinzoltDestiny;
}

void InteractableWorkbench::AddItem(Item& item, bool addToFront)
{
    Object& slot = *m_PosList.at(GetItemCount());
    m_StoredItemList.emplace(addToFront ? m_StoredItemList.begin() : m_StoredItemList.end(), item);
    item.LerpToTransform(slot, slot, true);
}

Ref<Item> InteractableWorkbench::TakeItemToHand(bool getLastItem)
{
    const Ref<Item> item = getLastItem ? GetLastItem() : GetFirstItem();
    if (item)
        RemoveItem(*item);
    return item;
}

void InteractableWorkbench::DispenseItemFromBox(Ref<InteractablePackagingBox_Item> itemBox, bool isPlayer)
{
    if (!itemBox)
        return;
    const auto refuse = [isPlayer](ENotEnoughResourceText reason) {
        if (isPlayer)
            NotEnoughResourceTextPopup::ShowText(reason);
    };
    ShelfCompartment& inside = *itemBox->m_ItemCompartment;
    if (!IsValidItemType(inside.GetItemType()))
        return refuse(ENotEnoughResourceText::CanOnlyPutBulkBox);
    if (inside.GetItemCount() == 0)
        return refuse(ENotEnoughResourceText::BoxNoItem);
    if (!HasEnoughSlot())
        return refuse(ENotEnoughResourceText::AutoCleanserNoSlot);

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
        if (!IsValidItemType(itemType) || !HasEnoughSlot())
            continue;
        Object& slot = *m_PosList[GetItemCount()];
        Item& item = ItemSpawnManager::SpawnItemAt(itemType, slot, slot);
        AddItem(item, true);
        item.StopLerp();
    }
}

} // namespace foil
