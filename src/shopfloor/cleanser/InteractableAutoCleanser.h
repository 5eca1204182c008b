#pragma once

#include "shopfloor/items/Item.h"
#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

struct AutoCleanserSaveData;
class InteractablePackagingBox_Item;
class ParticleSystem;

// Furniture that holds cans of deodorant and, while switched on, sprays them at the customers around it.
class InteractableAutoCleanser : public InteractableObject
{
public:
    enum class DispenseMethod
    {
        OnTimer,
        AtSmellyCustomer,
    };

    // A click switches it on or off. Its status shows while it is aimed at or moved.
    void OnMouseButtonUp() override;
    void OnRaycasted() override;
    void OnRaycastEnded() override;

    bool IsTurnedOn() const { return m_IsTurnedOn; }
    bool IsNeedRefill() const { return m_IsNeedRefill; }
    float GetTimer() const { return m_Timer; } // seconds of the cooldown that have passed

    // Cans. Whoever adds one has checked its kind, and that there is room.
    const RefList<Item>& GetStoredItemList() const { return m_StoredItemList; }
    int GetItemCount() const { return Count(m_StoredItemList); }
    int GetCurrentSlotAvailable() const { return Count(m_PosList) - GetItemCount(); }
    bool HasEnoughSlot() const { return GetCurrentSlotAvailable() > 0; }
    void AddItem(Item& item, bool addToFront);
    void RemoveItem(const Item& item);
    Ref<Item> TakeItemToHand(bool getLastItem = true);
    // Takes one can from the box, open or not. Only the player is told why not.
    void DispenseItemFromBox(Ref<InteractablePackagingBox_Item> itemBox, bool isPlayer);

    // Spraying uses up the emptiest can first.
    void Spray();
    bool HasEnoughSprayMeter(bool depleteItemContent);

    void SaveData(AutoCleanserSaveData& record) const;
    void LoadData(const AutoCleanserSaveData& record);
    void OnDestroyed() override;

    RefList<Object> m_PosList; // a slot for each can
    Required<ParticleSystem> m_DeodorantSprayVFX{*this, "m_DeodorantSprayVFX"};
    int m_Potency = 5; // points of smell that a spray removes
    DispenseMethod m_DispenseMethod = DispenseMethod::OnTimer;
    float m_ItemContentDepleteAmountPerSpray = 0.05f;
    float m_CleanserRange = 2.5f;
    float m_CooldownTime = 3;
    float m_UIPosYOffset = 1;

private:
    void OnCreate() override;
    void OnFrame() override;
    bool HasWorkEveryFrame() const override { return m_IsTurnedOn && !m_IsNeedRefill; }
    void OnStartMoveObject() override;
    void OnPlacedMovedObject() override;

    void StepTimer();
    void StepSensor();
    void SprayIfNear(Vec3 smellyCustomer);
    void RestartCooldown();
    void RunDry();
    void DiscardCan(Item& can);
    void ShowSwitchHint() const;

    bool m_IsTurnedOn = false;
    bool m_IsSprayOnCooldown = true;
    bool m_IsNeedRefill = true;
    float m_Timer = 0;
    RefList<Item> m_StoredItemList;
};

} // namespace foil
