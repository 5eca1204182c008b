#pragma once

#include "shopfloor/items/Item.h"
#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

struct CardData;
struct WorkbenchSaveData;
class ClipPlayer;
class InteractableCard3d;
class InteractablePackagingBox_Item;
enum class ECardExpansionType;

// Where the player bundles spare cards into bulk boxes. It also keeps a few of those, and nothing else.
class InteractableWorkbench : public InteractableObject
{
public:
    static constexpr int kPackingCards = 10;

    // A click puts the player at the bench, until its screen closes and calls OnPressEsc.
    void OnMouseButtonUp() override;
    void OnRightMouseButtonUp() override;
    void OnPressEsc() override;

    // For the screen: cards fly into a box while a task runs, and the finished box goes into the player's hands.
    void PlayBundlingCardBoxSequence(const std::vector<CardData>& cards, ECardExpansionType expansion);
    void OnTaskCompleted(ECardExpansionType expansion);
    static EItemType GetBulkBoxItemType(ECardExpansionType expansion);

    // Stored bulk boxes. Whoever adds one has checked its kind, and that there is room.
    static bool IsValidItemType(EItemType itemType);
    int GetItemCount() const { return Count(m_StoredItemList); }
    bool HasEnoughSlot() const { return GetItemCount() < Count(m_PosList); }
    Ref<Item> GetFirstItem() const { return m_StoredItemList.empty() ? Ref<Item>() : m_StoredItemList.front(); }
    Ref<Item> GetLastItem() const { return m_StoredItemList.empty() ? Ref<Item>() : m_StoredItemList.back(); }
    void AddItem(Item& item, bool addToFront);
    void RemoveItem(const Item& item) { std::erase(m_StoredItemList, &item); }
    Ref<Item> TakeItemToHand(bool getLastItem = true);
    // Takes one from the delivery box. Only the player is told why not.
    void DispenseItemFromBox(Ref<InteractablePackagingBox_Item> itemBox, bool isPlayer);

    void SaveData(WorkbenchSaveData& record) const;
    void LoadData(const WorkbenchSaveData& record);
    void OnDestroyed() override;

    Required<Object> m_LockPlayerPos{*this, "m_LockPlayerPos"};
    Required<Object> m_PlayerLookRot{*this, "m_PlayerLookRot"};
    Required<Object> m_SpawnItemPos{*this, "m_SpawnItemPos"};
    Required<Object> m_NavMeshCutWhenManned{*this, "m_NavMeshCutWhenManned"};
    RefList<Object> m_PosList; // a slot for each stored box

    // The packing scene. Each clip plays when its object is switched on.
    Required<ClipPlayer> m_JankBoxAnim{*this, "m_JankBoxAnim"};
    Required<MeshRenderer> m_JankBoxSkinMesh{*this, "m_JankBoxSkinMesh"};
    RefList<ClipPlayer> m_CardEnterBoxAnimList;
    RefList<InteractableCard3d> m_InteractableCard3dList; // the card each animation moves, wearing a pooled face

private:
    void OnCreate() override;
    void PrepareCardFaces();
    void HidePackingScene();
    Sequence PlayCardEnterAnims(int cardCount);

    SequenceHandle m_CardSequence;
    RefList<Item> m_StoredItemList; // newest first, while the slots fill from the first on
};

} // namespace foil
